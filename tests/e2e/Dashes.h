// Which way the current dashes crawled between two pictures of the scene,
// read along the circuit's top wire.
#pragma once

#include "Raster.h"

// The row along the top wire that the dashes are read in.
inline constexpr int DashRow = 342;

// 0 the dashes moved that way (forward: clockwise, rightwards along the top
// wire), 1 they did not or show no regular dashes (the reason on stdout),
// 3 the two pictures show the same phase: take another. Each picture is the
// scene or, one pixel high, just its row DashRow.
int checkDashes(const Raster& earlier, const Raster& later, bool forward);
