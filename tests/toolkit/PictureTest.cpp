// Pictures as runs: what goes in comes out, pixel for pixel, with the key
// colour where a transparent frame needs it.
#include "Picture.h"

#include <gtest/gtest.h>

namespace {

constexpr Rgb Grey{128, 128, 128};

Raster stripes()
{
    Raster r(7, 3);
    r.set(0, 0, Black);  // a run of one at the left edge
    r.set(6, 0, Red);    // and at the right edge
    for (int x = 0; x < 7; ++x)
        r.set(x, 1, x % 2 ? Grey : Black);  // runs of one all along
    r.set(0, 2, Red);    // the bottom-left pixel: the key
    return r;
}

} // namespace

TEST(Picture, RowsOfRunsGiveBackEveryPixel)
{
    const Raster raster = stripes();
    const Picture picture = Picture::encode(raster);
    EXPECT_EQ(picture.width(), 7);
    EXPECT_EQ(picture.height(), 3);
    EXPECT_EQ(picture.decode(), raster);
    for (int y = 0; y < 3; ++y) {
        EXPECT_EQ(picture.row(y).back().end, 7) << "row " << y;
        for (int x = 0; x < 7; ++x)
            EXPECT_EQ(picture.at(x, y), raster.at(x, y)) << x << "," << y;
    }
    EXPECT_EQ(picture.row(0).size(), 3u);
    EXPECT_EQ(picture.row(1).size(), 7u);
    EXPECT_EQ(picture.row(2).size(), 2u);
    EXPECT_EQ(picture.rowFrom(0, 3).size(), 2u);  // the white run from 1 to 6, then the red one
    EXPECT_EQ(picture.rowFrom(0, 6).size(), 1u);
    EXPECT_EQ(picture.rowFrom(1, 6).front().end, 7);
    EXPECT_EQ(picture.keyColour(), Red);
    EXPECT_EQ(picture.palette()[picture.keyIndex()], Red);
}

TEST(Picture, AViewOfRunsKeptElsewhereReadsTheSame)
{
    const Picture owner = Picture::encode(stripes());
    const Picture view(owner.data());
    EXPECT_EQ(view.decode(), stripes());
    EXPECT_EQ(view.keyIndex(), owner.keyIndex());

    Picture moved = Picture::encode(stripes());
    const Picture target = std::move(moved);  // its runs move with it
    EXPECT_EQ(target.decode(), stripes());
}

// Runs kept elsewhere are checked one by one: the compositor reads them
// without looking, so a bad one must stop the program, not read past an end.
TEST(PictureDeathTest, RunsOutsideThePaletteOrTheRowAreRefused)
{
    const Rgb palette[] = {White};
    const std::uint32_t rowStarts[] = {0, 1};
    const Picture::Run pastThePalette[] = {{4, 1}};
    const Picture::Run pastTheRow[] = {{5, 0}};
    EXPECT_DEATH(Picture({4, 1, palette, rowStarts, pastThePalette}), "a run's colour is in the palette");
    EXPECT_DEATH(Picture({4, 1, palette, rowStarts, pastTheRow}), "runs go rightwards within the row");
}
