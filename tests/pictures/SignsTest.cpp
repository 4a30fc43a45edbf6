// The polarity signs: 27 × 6 black bars on an opaque white 39 × 39 square.
#include "FillRect.h"
#include "Signs.h"

#include <gtest/gtest.h>

namespace {

struct Block {
    Span columns;
    Span rows;
    [[nodiscard]] bool contains(int x, int y) const
    {
        return x >= columns.first && x <= columns.last && y >= rows.first && y <= rows.last;
    }
};

// 11 px of the crossbar lie left of the upright and 10 right of it; likewise
// above and below.
constexpr Block Crossbar{{6, 32}, {17, 22}};
constexpr Block Upright{{17, 22}, {6, 32}};

struct SignCase {
    const char* name;
    Raster (*make)();
    bool hasUpright;
    std::size_t black;
};

const SignCase Signs[] = {
    {"plus", PlusSign, true, 288},
    {"minus", MinusSign, false, 162},
};

} // namespace

TEST(Signs, AreBlackBarsOnAWhiteSquareAndNothingElse)
{
    for (const SignCase& c : Signs) {
        SCOPED_TRACE(c.name);
        const Raster sign = c.make();
        ASSERT_EQ(sign.width(), 39);
        ASSERT_EQ(sign.height(), 39);
        EXPECT_EQ(sign.count(Black), c.black);
        EXPECT_EQ(sign.count(White), 39u * 39u - c.black);
        for (int y = 0; y < 39; ++y)
            for (int x = 0; x < 39; ++x) {
                const bool bar = Crossbar.contains(x, y) || (c.hasUpright && Upright.contains(x, y));
                EXPECT_EQ(sign.at(x, y), bar ? Black : White) << x << "," << y;
            }
    }
}
