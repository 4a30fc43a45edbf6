// The eighteen pictures as the build drew them (bake_pictures): rows of runs
// in the program's read-only data.
#pragma once

#include "Picture.h"

namespace baked {

extern const Picture::Data BandsM01, Bands00, Bands02, Bands04, Bands06;
extern const Picture::Data CurveM01, Curve00, Curve02, Curve04, Curve06;
extern const Picture::Data CircuitPicture, ReversedBattery;
extern const Picture::Data HoleSprite, ElectronSprite, PlusSign, MinusSign, DashStripH, DashStripV;

} // namespace baked
