// Produces every picture once per process.
#include "PictureSet.h"

#include "Pictures.h"

namespace {

PictureSet::Picture share(const Raster& raster)
{
    return std::make_shared<const Picture>(Picture::encode(raster));
}

} // namespace

const PictureSet& pictures()
{
    static const PictureSet set{
        share(BandsM01()), share(Bands00()), share(Bands02()), share(Bands04()), share(Bands06()),
        share(CurveM01()), share(Curve00()), share(Curve02()), share(Curve04()), share(Curve06()),
        share(CircuitPicture()), share(ReversedBattery()),
        share(HoleSprite()), share(ElectronSprite()), share(PlusSign()), share(MinusSign()),
        share(DashStripH()), share(DashStripV()),
    };
    return set;
}
