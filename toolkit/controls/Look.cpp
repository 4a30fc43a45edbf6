// 3-D edges of the controls.
#include "Look.h"

#include "FillRect.h"

#include <cassert>

// Frames an area with four overlapping one-pixel fills, whose order settles the corners.
void drawEdge(Raster& raster, const Rect& area, Rgb topLeft, Rgb bottomRight)
{
    assert(area.width >= 2 && area.height >= 2);
    // Both ends are inclusive: left 0 and width 10 give 0..9.
    const Span columns{area.left, area.right() - 1};
    const Span rows{area.top, area.bottom() - 1};
    fillRect(raster, columns, {rows.first, rows.first}, topLeft);
    fillRect(raster, {columns.first, columns.first}, rows, topLeft);
    // After the top and left, to win the shared corners.
    fillRect(raster, columns, {rows.last, rows.last}, bottomRight);
    fillRect(raster, {columns.last, columns.last}, rows, bottomRight);
}
