// The page's measures of text, for the core's layout: a canvas's, in the
// same CSS fonts the page draws with.
#pragma once

#include "TextMeasure.h"

[[nodiscard]] const TextMeasure& canvasTextMeasure();
