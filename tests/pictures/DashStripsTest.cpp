// The current-dash strips: red runs of 8 every 16 px along the strip, of which
// a dash frame shows only the top-left corner, with white as the key colour.
#include "DashStrips.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

constexpr int Thickness = 15;

struct StripCase {
    const char* name;
    Raster (*make)();
    bool horizontal;
    int length;
    std::size_t red;
    std::size_t white;
    int frameLength;   // how far along the strip a dash frame reaches
    int frameDashes;
};

const StripCase Strips[] = {
    {"horizontal", DashStripH, true, 3000, 11639, 33361, 57, 4},
    {"vertical", DashStripV, false, 1552, 11640, 11640, 105, 7},
};

// The strip read along its length, `across` counting from its top or left side.
Rgb along(const StripCase& c, const Raster& strip, int at, int across)
{
    return c.horizontal ? strip.at(at, across) : strip.at(across, at);
}

// Red runs of one line along the strip, as inclusive (first, last) pairs.
std::vector<std::pair<int, int>> redRuns(const StripCase& c, const Raster& strip, int across, int length)
{
    std::vector<std::pair<int, int>> runs;
    for (int at = 0; at < length; ++at) {
        if (along(c, strip, at, across) != Red)
            continue;
        if (!runs.empty() && runs.back().second == at - 1)
            runs.back().second = at;
        else
            runs.emplace_back(at, at);
    }
    return runs;
}

std::vector<std::pair<int, int>> everySixteenth(int count)
{
    std::vector<std::pair<int, int>> runs;
    for (int k = 0; k < count; ++k)
        runs.emplace_back(16 * k, 16 * k + 7);
    return runs;
}

} // namespace

TEST(DashStrips, KeepTheirFullSizesTotalsAndWhiteKey)
{
    for (const StripCase& c : Strips) {
        SCOPED_TRACE(c.name);
        const Raster strip = c.make();
        EXPECT_EQ(c.horizontal ? strip.width() : strip.height(), c.length);
        EXPECT_EQ(c.horizontal ? strip.height() : strip.width(), Thickness);
        EXPECT_EQ(strip.count(Red), c.red);
        EXPECT_EQ(strip.count(White), c.white);
        EXPECT_EQ(strip.count(Red) + strip.count(White), std::size_t(c.length) * Thickness);
        // The transparent frames take this pixel's colour as their key.
        EXPECT_EQ(strip.at(0, strip.height() - 1), White);
    }
}

TEST(DashStrips, EveryLineRunsNinetySevenDashesThenWhite)
{
    for (const StripCase& c : Strips) {
        const Raster strip = c.make();
        for (int across = 0; across < Thickness; ++across) {
            SCOPED_TRACE(testing::Message() << c.name << " line " << across);
            auto expected = everySixteenth(97);
            // Only the horizontal strip's bottom-left pixel is whitened for the key.
            if (c.horizontal && across == Thickness - 1)
                expected.front().first = 1;
            EXPECT_EQ(redRuns(c, strip, across, c.length), expected);
        }
    }
}

TEST(DashStrips, FrameCornerShowsWholeDashesFromItsEdge)
{
    for (const StripCase& c : Strips) {
        SCOPED_TRACE(c.name);
        const Raster strip = c.make();
        for (int across = 0; across < 3; ++across) {
            EXPECT_EQ(redRuns(c, strip, across, c.frameLength), everySixteenth(c.frameDashes));
            // The frame's last column or row is see-through.
            EXPECT_EQ(along(c, strip, c.frameLength - 1, across), White);
        }
    }
}
