// The large polarity signs: black bars on a white 39 × 39 square. The sign
// frames are opaque, so the whole square is painted; it does not show as a
// square only because the band diagram is plain white beneath it.
//
// Each bar is 27 px long and 6 px thick. The bars cross a little above and
// left of the square's centre (they reach 11 px on one side, 10 on the other),
// and the minus is the plus's horizontal bar alone.
#include "Signs.h"

#include "FillRect.h"

#include <initializer_list>
#include <string_view>

namespace {

constexpr int SignSize = 39;

struct Bar {
    std::string_view name;
    Span columns;
    Span rows;
};

constexpr Bar HorizontalBar{"horizontal bar", {6, 32}, {17, 22}};
constexpr Bar VerticalBar{"vertical bar", {17, 22}, {6, 32}};

Raster signOf(std::initializer_list<Bar> bars)
{
    Raster sign(SignSize, SignSize);
    for (const Bar& bar : bars)
        fillRect(sign, bar.columns, bar.rows, Black);
    return sign;
}

} // namespace

Raster PlusSign() { return signOf({HorizontalBar, VerticalBar}); }
Raster MinusSign() { return signOf({HorizontalBar}); }
