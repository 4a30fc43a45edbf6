// The red-and-white strips behind the current dashes. A dash frame shows only
// its strip's top-left corner (57 × 3 or 3 × 105) and moves it 2 px a step
// over one 16-px period, so only the first few dashes ever show. The strips
// are still kept at their full sizes: a transparent frame takes the colour of
// the picture's bottom-left pixel as its key, and that pixel must be white for
// the dashes, not the gaps, to be drawn.
#include "DashStrips.h"

#include "FillRect.h"

namespace {

// Red runs along the strip, one every period, starting at its first pixel;
// white between them and after the last one.
struct DashRuns {
    int period;
    int length;
    int count;
};

constexpr DashRuns Dashes{16, 8, 97};
constexpr int StripThickness = 15;
constexpr int HorizontalLength = 3000;
constexpr int VerticalLength = 1552;

constexpr int lastDashPixel = Dashes.period * (Dashes.count - 1) + Dashes.length - 1;
static_assert(lastDashPixel < HorizontalLength);
// The vertical strip's bottom rows lie past its last dash, so its bottom-left
// pixel is white without further ado.
static_assert(lastDashPixel < VerticalLength - 1);

constexpr Span dash(int k) { return {k * Dashes.period, k * Dashes.period + Dashes.length - 1}; }
constexpr Span WholeThickness{0, StripThickness - 1};

} // namespace

Raster DashStripH()
{
    Raster strip(HorizontalLength, StripThickness);
    for (int k = 0; k < Dashes.count; ++k)
        fillRect(strip, dash(k), WholeThickness, Red);
    // The first dash reaches the bottom-left corner here; whitening that one
    // pixel makes white the key colour. The frames never show row 14.
    strip.set(0, StripThickness - 1, White);
    return strip;
}

Raster DashStripV()
{
    Raster strip(StripThickness, VerticalLength);
    for (int k = 0; k < Dashes.count; ++k)
        fillRect(strip, WholeThickness, dash(k), Red);
    return strip;
}
