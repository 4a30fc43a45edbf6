// Placeholder characteristics of the right size until the real drawings land.
#include "CurvePictures.h"

Raster CurveM01() { return Raster(252, 162); }
Raster Curve00() { return Raster(252, 162); }
Raster Curve02() { return Raster(252, 162); }
Raster Curve04() { return Raster(252, 162); }
Raster Curve06() { return Raster(252, 162); }
