// The 2-px pen of the characteristic's curve: one pass down the columns for
// the flat stretches and one along the rows for the steep ones. A pixel
// either pass reaches is inked, so bends between the two need no special case.
#include "CurveStroke.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace Characteristic {

namespace {

// Half the pen: a pixel is inked when its centre lies within this of the
// line's centre, so a level line at row 70.5 covers rows 70–71.
constexpr double HalfPen = 1.0;

[[maybe_unused]] bool columnsIncrease(std::span<const CentrePoint> centre)
{
    return std::adjacent_find(centre.begin(), centre.end(),
                              [](const CentrePoint& a, const CentrePoint& b) {
                                  return b.column <= a.column;
                              })
        == centre.end();
}

// The centre's row at `column`, which lies within the polyline's columns.
double rowAt(std::span<const CentrePoint> centre, double column)
{
    const auto after = std::upper_bound(
        centre.begin(), centre.end(), column,
        [](double c, const CentrePoint& p) { return c < p.column; });
    if (after == centre.end())
        return centre.back().row;
    const CentrePoint& b = *after;
    const CentrePoint& a = *(after - 1);
    return a.row + (b.row - a.row) * (column - a.column) / (b.column - a.column);
}

// The pixels whose centres lie in [low, high), within `box`. Half-open, so a
// pen 2 px across covers exactly 2 pixels wherever the centre falls.
Span pixelsFrom(double low, double high, Span box)
{
    return {std::max(static_cast<int>(std::ceil(low)), box.first),
            std::min(static_cast<int>(std::ceil(high)) - 1, box.last)};
}

void inkColumn(Raster& raster, int column, Span rows, Rgb colour)
{
    for (int y = rows.first; y <= rows.last; ++y)
        raster.set(column, y, colour);
}

void inkRow(Raster& raster, int row, Span columns, Rgb colour)
{
    for (int x = columns.first; x <= columns.last; ++x)
        raster.set(x, row, colour);
}

// Flat stretches: each column takes the rows within half the pen of the
// centre anywhere across the column's width, so a slope adds to the 2 rows.
void strokeColumns(Raster& raster, std::span<const CentrePoint> centre, Span columns,
                   Span rows, Rgb colour)
{
    for (int x = columns.first; x <= columns.last; ++x) {
        const double left = std::max(x - 0.5, centre.front().column);
        const double right = std::min(x + 0.5, centre.back().column);
        if (left > right)
            continue;
        const double atLeft = rowAt(centre, left);
        const double atRight = rowAt(centre, right);
        double low = std::min(atLeft, atRight);
        double high = std::max(atLeft, atRight);
        for (const CentrePoint& p : centre) {
            if (p.column > left && p.column < right) {
                low = std::min(low, p.row);
                high = std::max(high, p.row);
            }
        }
        inkColumn(raster, x, pixelsFrom(low - HalfPen, high + HalfPen, rows), colour);
    }
}

// Steep stretches: each row takes the columns within half the pen of where
// the centre crosses that row.
void strokeRows(Raster& raster, std::span<const CentrePoint> centre, Span columns, Span rows,
                Rgb colour)
{
    for (std::size_t i = 1; i < centre.size(); ++i) {
        const CentrePoint& a = centre[i - 1];
        const CentrePoint& b = centre[i];
        if (a.row == b.row)
            continue;
        const int top = std::max(static_cast<int>(std::ceil(std::min(a.row, b.row))), rows.first);
        const int bottom =
            std::min(static_cast<int>(std::floor(std::max(a.row, b.row))), rows.last);
        for (int y = top; y <= bottom; ++y) {
            const double x = a.column + (b.column - a.column) * (y - a.row) / (b.row - a.row);
            inkRow(raster, y, pixelsFrom(x - HalfPen, x + HalfPen, columns), colour);
        }
    }
}

} // namespace

void drawStroke(Raster& raster, std::span<const CentrePoint> centre, Span columns, Span rows,
                Rgb colour)
{
    assert(centre.size() >= 2 && columnsIncrease(centre));
    const Span inside{std::max(columns.first, 0), std::min(columns.last, raster.width() - 1)};
    const Span within{std::max(rows.first, 0), std::min(rows.last, raster.height() - 1)};
    strokeColumns(raster, centre, inside, within, colour);
    strokeRows(raster, centre, inside, within, colour);
}

} // namespace Characteristic
