// The port through which the core lays text out: how a front end's text
// renderer measures a text in a face at a size, in device pixels. The core
// decides where every piece of text goes (TextLayout); a front end only
// measures and draws.
#pragma once

#include "FontSpec.h"

#include <string_view>

struct FontMetrics {
    double ascent = 0;   // above the baseline
    double descent = 0;  // below it
};

class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // How far the pen moves for `text` (UTF-8) in `font` at `pixelSize`.
    [[nodiscard]] virtual double advance(std::string_view text, const FontSpec& font, int pixelSize) const = 0;
    [[nodiscard]] virtual FontMetrics metrics(const FontSpec& font, int pixelSize) const = 0;
};
