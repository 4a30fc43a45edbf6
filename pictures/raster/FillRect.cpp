// Inclusive-range block fill, clipped to the raster.
#include "FillRect.h"

#include <algorithm>

// Clips both inclusive ranges to the raster and fills what is left row by row; a run is the same
// fill with a single row as its range.
void fillRect(Raster& raster, Span columns, Span rows, Rgb colour)
{
    const int x0 = std::max(columns.first, 0);
    const int x1 = std::min(columns.last, raster.width() - 1);
    const int y0 = std::max(rows.first, 0);
    const int y1 = std::min(rows.last, raster.height() - 1);
    // With no column left, std::fill would get a reversed range; empty rows merely skip the loop.
    if (x0 > x1)
        return;
    for (int y = y0; y <= y1; ++y)
        std::fill(raster.scanline(y) + x0, raster.scanline(y) + x1 + 1, colour);
}

void fillRun(Raster& raster, const RowRun& run, Rgb colour)
{
    fillRect(raster, run.columns, {run.row, run.row}, colour);
}
