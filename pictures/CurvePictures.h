// The diode's current–voltage characteristic, one picture per bias state,
// 252 × 162, differing only in the red operating-point mark.
#pragma once

#include "Raster.h"

[[nodiscard]] Raster CurveM01();
[[nodiscard]] Raster Curve00();
[[nodiscard]] Raster Curve02();
[[nodiscard]] Raster Curve04();
[[nodiscard]] Raster Curve06();
