// The particle sprites: a black ring round a blue or orange disc with the
// particle's sign, on white see-through corners.
#include "FillRect.h"
#include "Sprites.h"

#include <gtest/gtest.h>

namespace {

struct Cells {
    Span columns;
    Span rows;
    // Both ends count, so {3, 8} by {5, 6} is 6 × 2 cells. Coordinates off the sprite are simply
    // not contained, which lets callers ask about a neighbour at -1 or 12.
    [[nodiscard]] bool contains(int x, int y) const
    {
        return x >= columns.first && x <= columns.last && y >= rows.first && y <= rows.last;
    }
};

constexpr Cells SignBar{{3, 8}, {5, 6}};       // the minus, and the plus's crossbar
constexpr Cells PlusUpright{{5, 6}, {3, 8}};
constexpr int OddRingCellX = 8;                // black in the hole, filling in the electron
constexpr int OddRingCellY = 2;

struct SpriteCase {
    const char* name;
    Raster (*make)();
    Rgb filling;
    std::size_t black;
    std::size_t filled;
    bool plus;
};

// Each row adds up with the 28 white cells to 144: 83 + 33 and 74 + 42 are both 116. The nine
// cells between the two are the upright's 12 less the 4 it shares with the crossbar, plus the odd
// ring cell. The hole must stay first, as a test below takes it by index.
const SpriteCase Sprites[] = {
    {"hole", HoleSprite, HoleBlue, 83, 33, true},
    {"electron", ElectronSprite, ElectronOrange, 74, 42, false},
};

bool isSign(const SpriteCase& sprite, int x, int y)
{
    return SignBar.contains(x, y) || (sprite.plus && PlusUpright.contains(x, y));
}

} // namespace

TEST(Sprites, AreTwelveSquareInBlackFillingAndWhiteOnly)
{
    for (const SpriteCase& c : Sprites) {
        SCOPED_TRACE(c.name);
        const Raster sprite = c.make();
        // A wrong size ends the test here, before pixels are read at fixed coordinates.
        ASSERT_EQ(sprite.width(), 12);
        ASSERT_EQ(sprite.height(), 12);
        EXPECT_EQ(sprite.count(Black), c.black);
        EXPECT_EQ(sprite.count(c.filling), c.filled);
        EXPECT_EQ(sprite.count(White), 28u);
        EXPECT_EQ(sprite.count(Black) + sprite.count(c.filling) + sprite.count(White), 144u);
        // The frame's key colour: white corners are see-through, nothing else.
        EXPECT_EQ(sprite.at(0, 11), White);
    }
}

TEST(Sprites, WhiteCellsAreTheFourCutCornersOfTheDisc)
{
    for (const SpriteCase& c : Sprites) {
        SCOPED_TRACE(c.name);
        const Raster sprite = c.make();
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                const bool white = sprite.at(x, y) == White;
                // Symmetric both ways, and none in the middle rows or columns.
                EXPECT_EQ(white, sprite.at(11 - x, y) == White) << x << "," << y;
                // Together the two mirrors make all four corners alike, so the 28 white cells are
                // seven to a corner.
                EXPECT_EQ(white, sprite.at(x, 11 - y) == White) << x << "," << y;
                if ((x >= 4 && x <= 7) || (y >= 4 && y <= 7)) {
                    EXPECT_FALSE(white) << x << "," << y;
                }
            }
        // The cut is not the same both ways: it takes three cells along the top edge but four down
        // the left one. The mirrors carry this to the other corners.
        EXPECT_EQ(sprite.at(3, 0), Black);
        EXPECT_EQ(sprite.at(2, 0), White);
        EXPECT_EQ(sprite.at(0, 3), White);
        EXPECT_EQ(sprite.at(0, 4), Black);
    }
}

TEST(Sprites, SignIsBlackAndSetOffFromTheRingByFilling)
{
    for (const SpriteCase& c : Sprites) {
        SCOPED_TRACE(c.name);
        const Raster sprite = c.make();
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x) {
                if (isSign(c, x, y)) {
                    EXPECT_EQ(sprite.at(x, y), Black) << x << "," << y;
                    // Sign cells touch one another, so without this skip (4, 5) would be asked to
                    // be filling because (3, 5) is sign.
                    continue;
                }
                // Only the four side neighbours count; a cell that meets the sign just at a corner
                // is not checked.
                const bool touchesSign = isSign(c, x - 1, y) || isSign(c, x + 1, y)
                    || isSign(c, x, y - 1) || isSign(c, x, y + 1);
                if (touchesSign) {
                    EXPECT_EQ(sprite.at(x, y), c.filling) << x << "," << y;
                }
            }
    }
}

TEST(Sprites, DifferOnlyInFillingSignAndOneRingCell)
{
    const Raster hole = HoleSprite();
    const Raster electron = ElectronSprite();
    const SpriteCase& holeCase = Sprites[0];
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) {
            // Read the hole as an electron: orange for blue, and no upright.
            Rgb expected = hole.at(x, y) == HoleBlue ? ElectronOrange : hole.at(x, y);
            // The upright's ends, such as (5, 3), are black in the hole but filling in the
            // electron; the middle it shares with the crossbar, such as (5, 5), stays black in
            // both.
            if (isSign(holeCase, x, y) && !SignBar.contains(x, y))
                expected = ElectronOrange;
            // Checked by itself and skipped, since the hole's black here would make black the
            // expected colour.
            if (x == OddRingCellX && y == OddRingCellY) {
                EXPECT_EQ(hole.at(x, y), Black);
                EXPECT_EQ(electron.at(x, y), ElectronOrange);
                continue;
            }
            EXPECT_EQ(electron.at(x, y), expected) << x << "," << y;
        }
}
