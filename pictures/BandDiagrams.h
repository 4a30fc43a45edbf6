// The five energy-band diagrams of the junction, one per bias state, 866 × 386.
#pragma once

#include "Raster.h"

[[nodiscard]] Raster BandsM01();
[[nodiscard]] Raster Bands00();
[[nodiscard]] Raster Bands02();
[[nodiscard]] Raster Bands04();
[[nodiscard]] Raster Bands06();
