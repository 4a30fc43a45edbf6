// The pictures the build baked into the program, each shared by every frame
// that shows it.
#include "PictureSet.h"

#include "BakedPictures.h"

namespace {

PictureSet::Picture share(const Picture::Data& data)
{
    return std::make_shared<const Picture>(data);
}

} // namespace

const PictureSet& pictures()
{
    static const PictureSet set{
        share(baked::BandsM01), share(baked::Bands00), share(baked::Bands02),
        share(baked::Bands04), share(baked::Bands06), share(baked::CurveM01),
        share(baked::Curve00), share(baked::Curve02), share(baked::Curve04),
        share(baked::Curve06), share(baked::CircuitPicture), share(baked::ReversedBattery),
        share(baked::HoleSprite), share(baked::ElectronSprite), share(baked::PlusSign),
        share(baked::MinusSign), share(baked::DashStripH), share(baked::DashStripV),
    };
    return set;
}
