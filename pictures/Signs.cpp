// Placeholder signs of the right size until the real ones land.
#include "Signs.h"

Raster PlusSign() { return Raster(39, 39); }
Raster MinusSign() { return Raster(39, 39); }
