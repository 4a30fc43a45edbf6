// The lettering of the characteristic: hand-drawn glyphs of a bold sans-serif
// face, digits 8 px tall and quantity names 10 px tall, black with smoothed
// edges in fourteen greys. They are stored here as masks, so the pictures look
// the same whatever fonts the machine has.
#pragma once

#include "Raster.h"

#include <span>
#include <string_view>

namespace Characteristic {

// A glyph as rows of ink: '#' is black, '.' bare paper, and '1' (faintest)
// to '9', then 'A' to 'E' (darkest), are the fourteen greys of the smoothed
// edges. Every mask has ink in its first and last row and column, so the
// mask's size is the glyph's bounding box.
struct Glyph {
    std::span<const std::string_view> rows;
    // Where the glyph starts below the top of a line of digits: the minus
    // sign and the decimal point sit low.
    int drop = 0;

    [[nodiscard]] int width() const { return static_cast<int>(rows.front().size()); }
    [[nodiscard]] int height() const { return static_cast<int>(rows.size()); }
};

// The quantity names: italic I, U and V, upright m and A, and the solid slash
// between quantity and unit.
extern const Glyph ItalicI;
extern const Glyph ItalicU;
extern const Glyph ItalicV;
extern const Glyph SmallM;
extern const Glyph CapitalA;
extern const Glyph Slash;

void drawGlyph(Raster& raster, const Glyph& glyph, int left, int top);

// Sets a number such as "-0.1" from `left`, with the tops of its digits in row
// `top` and one bare column between glyphs. Digits 0–6, '-' and '.' only.
void drawNumber(Raster& raster, std::string_view text, int left, int top);

} // namespace Characteristic
