// The particle sprites: a hole (blue disc, plus sign) and an electron
// (orange disc, minus bar), 12 × 12 each, white where see-through.
#pragma once

#include "Raster.h"

[[nodiscard]] Raster HoleSprite();
[[nodiscard]] Raster ElectronSprite();
