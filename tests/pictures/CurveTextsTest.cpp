// The characteristic's lettering: bounding boxes of the texts and their
// glyphs, solid slashes, italic quantity letters, and smoothing greys that
// stay inside the texts.
#include "CurveExpectations.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <optional>
#include <set>

using namespace CurveExpectations;

namespace {

// Black and white also have three equal channels, so they are excluded by name; what remains are
// the smoothing levels.
bool isGrey(Rgb c)
{
    return c.r == c.g && c.g == c.b && c != Black && c != White;
}

// The bounding box of the inked pixels in `area`, if any.
std::optional<Box> inkedBox(const Raster& picture, Box area)
{
    // Stays empty until the first inked pixel, so an area without ink gives no box, which the
    // tests use to check for bare columns.
    std::optional<Box> box;
    for (int y = area.rows.first; y <= area.rows.last; ++y)
        for (int x = area.columns.first; x <= area.columns.last; ++x) {
            // Anything but white is ink, so the palest smoothing grey already extends the box.
            if (picture.at(x, y) == White)
                continue;
            if (!box) {
                box = Box{{x, x}, {y, y}};
                continue;
            }
            box->columns = {std::min(box->columns.first, x), std::max(box->columns.last, x)};
            box->rows = {std::min(box->rows.first, y), std::max(box->rows.last, y)};
        }
    return box;
}

// An empty result matches no box, so a missing glyph fails the comparison.
bool sameBox(const std::optional<Box>& a, Box b)
{
    return a && a->columns.first == b.columns.first && a->columns.last == b.columns.last
        && a->rows.first == b.rows.first && a->rows.last == b.rows.last;
}

// The ink-weighted mean column of some rows of a glyph.
double meanColumn(const Raster& picture, Box glyph, Span rows)
{
    // Darkness is the weight: black counts 255, white 0 and a grey something between, so smoothed
    // edges pull the mean by their strength. One channel is enough because the glyphs are black
    // and grey. The rows must hold some ink, or the division has a zero divisor.
    double weight = 0.0;
    double sum = 0.0;
    for (int y = rows.first; y <= rows.last; ++y)
        for (int x = glyph.columns.first; x <= glyph.columns.last; ++x) {
            const double ink = 255.0 - picture.at(x, y).r;
            weight += ink;
            sum += ink * x;
        }
    return sum / weight;
}

} // namespace

TEST(CurveTexts, TextsAndGlyphsFillTheirBoundingBoxes)
{
    const Raster& picture = curve00();
    for (const Text& text : Texts) {
        SCOPED_TRACE(text.text);
        // One pixel wider on each side than the text, so ink just outside the expected box
        // enlarges the measured one and fails the comparison.
        const Box around{{text.box.columns.first - 1, text.box.columns.last + 1},
                         {text.box.rows.first - 1, text.box.rows.last + 1}};
        EXPECT_TRUE(sameBox(inkedBox(picture, around), text.box));

        // Walks from left to right across the gaps. In "0.2" the first glyph ends at column 101,
        // so column 102 must be bare before the next starts at 103. Where glyphs adjoin, as the
        // slash and the m do at columns 25 and 26, there is no gap to check.
        int column = text.box.columns.first;
        for (const Box& glyph : text.glyphs) {
            SCOPED_TRACE(glyph.columns.first);
            for (; column < glyph.columns.first; ++column)
                EXPECT_FALSE(inkedBox(picture, {{column, column}, text.box.rows}))
                    << "column " << column << " between glyphs";
            // Searches the glyph's columns over the full height of the text, so stray ink above or
            // below the glyph is found as well.
            EXPECT_TRUE(sameBox(inkedBox(picture, {glyph.columns, text.box.rows}), glyph));
            column = glyph.columns.last + 1;
        }
    }
}

// Follows each slash down its twelve rows, finding the left edge in each. The edge may move left
// by one column at a time and never back, and must go from about column 24 to exactly 20 in the
// first slash.
TEST(CurveTexts, SlashesAreSolidTwoPixelLinesLeaningRight)
{
    constexpr struct {
        Span rows;
        int topLeft;    // first column in the top row
        int bottomLeft; // first column in the bottom row
    } Slashes[] = {{{3, 14}, 24, 20}, {{114, 125}, 237, 233}};
    const Raster& picture = curve00();
    for (const auto& slash : Slashes) {
        int expectedLeft = slash.topLeft;
        for (int y = slash.rows.first; y <= slash.rows.last; ++y) {
            SCOPED_TRACE(y);
            int left = -1;
            // Covers just the slash's own columns, up to the second pixel of its top row.
            for (int x = slash.bottomLeft; x <= slash.topLeft + 1; ++x) {
                EXPECT_FALSE(isGrey(picture.at(x, y))) << x;
                if (picture.at(x, y) == Black && left < 0)
                    left = x;
            }
            // Stops the test when a row has no black pixel, as the checks below read the pixels
            // beside the left edge.
            ASSERT_GE(left, 0);
            EXPECT_EQ(picture.at(left + 1, y), Black);
            // The pixel after the pair is checked only within the slash's columns. For a row
            // starting at column 24 it would be column 26, where the m's columns begin.
            if (left + 2 <= slash.topLeft + 1) {
                EXPECT_EQ(picture.at(left + 2, y), White);
            }
            // A straight line: each row starts level with the row above or one column left.
            EXPECT_TRUE(left == expectedLeft || left == expectedLeft - 1) << left;
            expectedLeft = left;
        }
        // After the loop this holds the left edge of the bottom row.
        EXPECT_EQ(expectedLeft, slash.bottomLeft);
    }
}

TEST(CurveTexts, QuantityLettersLeanRightAndUnitsStandUpright)
{
    constexpr struct {
        std::string_view letter;
        Box box;
        bool italic;
    } Letters[] = {
        {"I", {{15, 18}, {4, 13}}, true},      {"U", {{223, 232}, {115, 124}}, true},
        {"V", {{240, 248}, {115, 124}}, true}, {"m", {{26, 35}, {7, 13}}, false},
        {"A", {{37, 45}, {4, 13}}, false},
    };
    const Raster& picture = curve00();
    for (const auto& letter : Letters) {
        SCOPED_TRACE(letter.letter);
        // Three rows at each end are compared: for the I, rows 4 to 6 against rows 11 to 13.
        const Span top{letter.box.rows.first, letter.box.rows.first + 2};
        const Span bottom{letter.box.rows.last - 2, letter.box.rows.last};
        // Positive when the top's ink lies further right than the bottom's, which is a lean to the
        // right.
        const double lean =
            meanColumn(picture, letter.box, top) - meanColumn(picture, letter.box, bottom);
        // An italic letter must lean by a whole column or more, while an upright one may be off by
        // less than half a column either way. The space between the limits keeps small smoothing
        // differences from deciding the result.
        if (letter.italic)
            EXPECT_GE(lean, 1.0);
        else
            EXPECT_LT(std::abs(lean), 0.5);
    }
}

TEST(CurveTexts, GreysSmoothTheTextsOnlyInFourteenLevels)
{
    for (std::size_t i = 0; i < std::size(Pictures); ++i) {
        SCOPED_TRACE(Pictures[i].name);
        const Raster& picture = rasters()[i];
        // Fresh for each picture, so each of the five must show the full range of greys by itself.
        std::set<int> levels;
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                const Rgb c = picture.at(x, y);
                if (c == White || c == Black || c == Red)
                    continue;
                // What is neither white, black nor red must be a neutral grey, so a mark blended
                // into its surroundings would stop the test here.
                ASSERT_TRUE(isGrey(c)) << x << "," << y;
                EXPECT_TRUE(inText(x, y)) << x << "," << y;
                // One channel identifies the level, as the assertion above has shown all three to
                // be equal.
                levels.insert(c.r);
            }
        EXPECT_EQ(levels.size(), 14u);
        // The set is sorted, so its first element is the darkest level and its last the lightest.
        EXPECT_EQ(*levels.begin(), 77);
        EXPECT_EQ(*levels.rbegin(), 240);
    }
}
