// Placeholder circuit pictures of the right size until the real drawings land.
#include "CircuitPictures.h"

Raster CircuitPicture() { return Raster(190, 176); }
Raster ReversedBattery() { return Raster(47, 52); }
