// The large polarity signs at the outer ends of the band diagram, 39 × 39.
#pragma once

#include "Raster.h"

[[nodiscard]] Raster PlusSign();
[[nodiscard]] Raster MinusSign();
