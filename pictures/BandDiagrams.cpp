// Placeholder band diagrams of the right size until the real drawings land.
#include "BandDiagrams.h"

Raster BandsM01() { return Raster(866, 386); }
Raster Bands00() { return Raster(866, 386); }
Raster Bands02() { return Raster(866, 386); }
Raster Bands04() { return Raster(866, 386); }
Raster Bands06() { return Raster(866, 386); }
