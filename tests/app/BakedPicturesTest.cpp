// The pictures built into the program are, pixel for pixel, what the
// pictures' drawing code draws, key colours included.
#include "BakedPictures.h"
#include "Pictures.h"

#include <gtest/gtest.h>

// Each row pairs a baked picture with the function that draws it; the loop decodes the one, runs
// the other and compares the two rasters as wholes before it looks at the key colour.
TEST(BakedPictures, AreWhatTheDrawingCodeDraws)
{
    const struct {
        const Picture::Data& baked;
        Raster (*draw)();
    } all[] = {
        {baked::BandsM01, BandsM01}, {baked::Bands00, Bands00}, {baked::Bands02, Bands02},
        {baked::Bands04, Bands04}, {baked::Bands06, Bands06}, {baked::CurveM01, CurveM01},
        {baked::Curve00, Curve00}, {baked::Curve02, Curve02}, {baked::Curve04, Curve04},
        {baked::Curve06, Curve06}, {baked::CircuitPicture, CircuitPicture},
        {baked::ReversedBattery, ReversedBattery}, {baked::HoleSprite, HoleSprite},
        {baked::ElectronSprite, ElectronSprite}, {baked::PlusSign, PlusSign},
        {baked::MinusSign, MinusSign}, {baked::DashStripH, DashStripH},
        {baked::DashStripV, DashStripV},
    };
    for (const auto& [data, draw] : all) {
        const Raster drawn = draw();
        const Picture picture(data);
        // A mismatch ends the test here, so the rows after it are not compared in that run.
        ASSERT_EQ(picture.decode(), drawn);
        // The key colour is the one in the bottom left pixel: column 0, row height - 1.
        EXPECT_EQ(picture.keyColour(), drawn.at(0, drawn.height() - 1));
    }
}
