// The test circuit (wire loop, diode, battery) and the reversed-battery overlay.
#pragma once

#include "Raster.h"

[[nodiscard]] Raster CircuitPicture();   // 190 × 176
[[nodiscard]] Raster ReversedBattery();  // 47 × 52
