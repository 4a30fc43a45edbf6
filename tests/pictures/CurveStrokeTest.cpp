// The curve's 2-px pen on small rasters: how many rows it covers at each
// slope, and that the box cuts it square. Every pixel is checked.
#include "CurveStroke.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string_view>
#include <vector>

using Characteristic::CentrePoint;
using Characteristic::drawStroke;

namespace {

// The centre line is given by points whose ends lie beyond the raster, so the pen's ends never
// show in the result. Columns and rows are the clipping box, with both limits included.
struct StrokeCase {
    std::string_view name;
    std::vector<CentrePoint> centre;
    Span columns;
    Span rows;
    std::function<bool(int x, int y)> inked;
};

} // namespace

TEST(CurveStroke, CoversTheRowsItsSlopeCallsFor)
{
    // The expected rows lie evenly about the centre line. In the steep case it is y = 3x + 0.5, so
    // column x holds rows 3x - 2 to 3x + 3; in the one-row case it is y = x + 1, giving rows x to
    // x + 2.
    const StrokeCase Cases[] = {
        {"level: two rows", {{-5, 4.5}, {20, 4.5}}, {0, 11}, {0, 13},
         [](int, int y) { return y == 4 || y == 5; }},
        {"one row per column: three rows", {{-5, -4.0}, {20, 21.0}}, {0, 11}, {0, 13},
         [](int x, int y) { return y >= x && y <= x + 2; }},
        // Two columns in every row, so twice the rise in every column.
        {"three rows per column: six rows", {{-3, -8.5}, {6, 18.5}}, {0, 11}, {0, 13},
         [](int x, int y) { return y >= 3 * x - 2 && y <= 3 * x + 3; }},
        {"cut square by its box", {{-5, -4.0}, {20, 21.0}}, {2, 8}, {3, 7},
         [](int x, int y) { return x >= 2 && x <= 8 && y >= 3 && y <= 7 && y >= x && y <= x + 2; }},
        {"a bend from level to one row per column", {{-5, 2.5}, {4, 2.5}, {20, 18.5}}, {0, 11},
         {0, 13},
         [](int x, int y) {
             // The pieces join without a gap: column 4 has rows 2 and 3, and column 5 has rows 2
             // to 4.
             const Span rows = x <= 4 ? Span{2, 3} : Span{x - 3, x - 1};
             return y >= rows.first && y <= rows.last;
         }},
    };
    for (const StrokeCase& c : Cases) {
        SCOPED_TRACE(c.name);
        // Twelve columns by fourteen rows match the box {0, 11}, {0, 13}, so just the case with
        // the smaller box is cut by it.
        Raster raster(12, 14);
        drawStroke(raster, c.centre, c.columns, c.rows, Black);
        for (int y = 0; y < raster.height(); ++y)
            for (int x = 0; x < raster.width(); ++x)
                EXPECT_EQ(raster.at(x, y), c.inked(x, y) ? Black : White) << x << "," << y;
    }
}

TEST(CurveStroke, StaysInsideARasterSmallerThanItsBox)
{
    // The box reaches far past the raster on each side, so here the raster's own edges must do the
    // clipping. The centre line is y = x, which covers rows x - 1 to x + 1.
    Raster raster(5, 4);
    drawStroke(raster, std::vector<CentrePoint>{{-10, -10.0}, {20, 20.0}}, {-50, 50}, {-50, 50},
               Black);
    for (int y = 0; y < raster.height(); ++y)
        for (int x = 0; x < raster.width(); ++x)
            EXPECT_EQ(raster.at(x, y), std::abs(x - y) <= 1 ? Black : White) << x << "," << y;
}
