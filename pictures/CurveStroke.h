// The pen of the characteristic's curve: a line 2 px thick, without smoothing,
// drawn through a polyline of centre points and cut square at a box.
//
// The pen is 2 px across the line's run: where the line runs flat it covers
// the rows within 1 px of the centre anywhere across a column (2 rows when
// level, 3 at one row per column); where it runs steep it covers the columns
// within 1 px of the centre in each row, so a column holds about twice the
// rise per column (6 rows at a rise of 3 per column).
#pragma once

#include "FillRect.h"
#include "Raster.h"

#include <span>

namespace Characteristic {

// A point of the line's centre, in pixel coordinates: column 40, row 133.0
// is the centre of pixel (40, 133); row 70.5 lies between rows 70 and 71.
struct CentrePoint {
    double column = 0.0;
    double row = 0.0;
};

// Draws the line through `centre` (columns strictly increasing), leaving out
// everything outside `columns` × `rows`. Points may lie beyond that box, so
// the line runs on to where the box cuts it.
void drawStroke(Raster& raster, std::span<const CentrePoint> centre, Span columns, Span rows,
                Rgb colour);

} // namespace Characteristic
