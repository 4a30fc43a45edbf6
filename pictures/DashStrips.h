// The red-and-white strips whose top-left corners the current dashes show.
#pragma once

#include "Raster.h"

[[nodiscard]] Raster DashStripH();  // 3000 × 15
[[nodiscard]] Raster DashStripV();  // 15 × 1552
