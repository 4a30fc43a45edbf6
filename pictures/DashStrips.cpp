// Placeholder strips of the right size until the real ones land.
#include "DashStrips.h"

Raster DashStripH() { return Raster(3000, 15); }
Raster DashStripV() { return Raster(15, 1552); }
