// All eighteen pictures that the scene's frames show.
#pragma once

#include "BandDiagrams.h"
#include "CircuitPictures.h"
#include "CurvePictures.h"
#include "DashStrips.h"
#include "Signs.h"
#include "Sprites.h"
