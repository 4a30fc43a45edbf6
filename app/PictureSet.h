// The eighteen pictures, made once and shared by every frame that shows one.
#pragma once

#include "Picture.h"

#include <memory>

struct PictureSet {
    using Picture = std::shared_ptr<const ::Picture>;
    Picture BandsM01, Bands00, Bands02, Bands04, Bands06;
    Picture CurveM01, Curve00, Curve02, Curve04, Curve06;
    Picture CircuitPicture, ReversedBattery;
    Picture HoleSprite, ElectronSprite, PlusSign, MinusSign, DashStripH, DashStripV;
};

// Built on first use; the pictures never change afterwards.
[[nodiscard]] const PictureSet& pictures();
