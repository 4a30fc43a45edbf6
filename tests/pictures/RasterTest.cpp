// The raster type and the block fill every picture is built from.
#include "FillRect.h"
#include "Raster.h"

#include <gtest/gtest.h>

TEST(Raster, StartsInItsFillColourAndCounts)
{
    Raster r(4, 3, Red);
    EXPECT_EQ(r.width(), 4);
    EXPECT_EQ(r.height(), 3);
    EXPECT_EQ(r.count(Red), 12u);
    // The far corner, written through set() and read back both by at() and by scanline(), so the
    // two ways of addressing a pixel must agree.
    r.set(3, 2, Black);
    EXPECT_EQ(r.at(3, 2), Black);
    EXPECT_EQ(r.scanline(2)[3], Black);
    EXPECT_EQ(r.count(Red), 11u);
}

TEST(FillRect, FillsInclusiveRangesAndNothingAround)
{
    Raster r(6, 5);
    fillRect(r, {1, 3}, {2, 3}, Black);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 6; ++x) {
            const bool inside = x >= 1 && x <= 3 && y >= 2 && y <= 3;
            EXPECT_EQ(r.at(x, y), inside ? Black : White) << x << "," << y;
        }
}

TEST(FillRect, ClipsToTheRasterAndIgnoresEmptyRanges)
{
    Raster r(3, 3);
    // Of these ranges only column 0 and row 2 lie on the 3 × 3 raster, which leaves one cell.
    fillRect(r, {-5, 0}, {2, 9}, Black);
    EXPECT_EQ(r.count(Black), 1u);
    EXPECT_EQ(r.at(0, 2), Black);
    // A range whose first is past its last is empty, and columns 5 to 9 lie wholly off the raster.
    fillRect(r, {2, 1}, {0, 2}, Black);
    fillRect(r, {5, 9}, {0, 2}, Black);
    EXPECT_EQ(r.count(Black), 1u);
}
