// Placeholder sprites of the right size until the real grids land.
#include "Sprites.h"

Raster HoleSprite() { return Raster(12, 12); }
Raster ElectronSprite() { return Raster(12, 12); }
