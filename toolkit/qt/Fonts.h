// The core's faces (FontSpec) as Qt has them installed, and the measure
// the core lays text out with (TextLayout): one face for the same spec and
// size wherever Qt draws or measures text.
#pragma once

#include "FontSpec.h"
#include "TextMeasure.h"

#include <QFont>

// The first of the spec's families that is installed; where none is, Qt's
// face for the spec's generic family. Picked here, a family that is missing
// costs Qt a query of every installed font for the nearest one.
[[nodiscard]] QFont fontOf(const FontSpec& spec, int pixelSize);

// Qt's own measures of text, for the core's layout.
[[nodiscard]] const TextMeasure& qtTextMeasure();
