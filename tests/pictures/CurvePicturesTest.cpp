// The characteristic pictures' geometry: the red marks, the axes and ticks,
// the curve against its sampled columns, and that the five pictures differ
// only in their marks.
#include "CurveExpectations.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iterator>
#include <optional>

using namespace CurveExpectations;

namespace {

struct Sample {
    int column;
    int firstRow;
    int lastRow;
};

// Rows the curve covers in sampled columns; 110 and 133 are the ends of the
// fall's straight stretch.
constexpr Sample Samples[] = {
    {27, 154, 155},  {28, 152, 154},  {32, 145, 148},  {36, 139, 141},  {40, 132, 134},
    {44, 125, 128},  {48, 119, 121},  {52, 113, 114},  {56, 108, 109},  {60, 101, 104},
    {64, 94, 97},    {68, 88, 91},    {72, 82, 84},    {76, 77, 79},    {80, 73, 75},
    {84, 71, 73},    {88, 70, 71},    {98, 70, 71},    {100, 71, 72},   {104, 72, 73},
    {108, 74, 76},   {110, 75, 77},   {112, 77, 79},   {120, 85, 87},   {128, 93, 95},
    {132, 97, 99},   {133, 98, 100},  {136, 100, 102}, {140, 103, 104}, {144, 105, 106},
    {148, 106, 108}, {151, 108, 109}, {171, 108, 109}, {172, 107, 109}, {174, 106, 108},
    {176, 105, 107}, {178, 103, 105}, {180, 100, 102}, {182, 96, 99},   {184, 91, 95},
    {186, 85, 90},   {188, 80, 84},   {190, 74, 79},   {194, 62, 67},   {198, 49, 55},
    {202, 37, 42},   {206, 24, 29},   {210, 11, 17},   {211, 11, 14},
};

constexpr Box CurveBox{{27, 211}, {11, 155}};

// The curve's black rows in a column, leaving out the axes and ticks it
// crosses or touches; nothing when the column holds none or more than one run.
std::optional<Span> curveRows(const Raster& picture, int x)
{
    std::optional<Span> run;
    for (int y = 0; y < picture.height(); ++y) {
        if (picture.at(x, y) != Black || onAxisOrTick(x, y) || inText(x, y))
            continue;
        if (run && y != run->last + 1)
            return std::nullopt;
        run = run ? Span{run->first, y} : Span{y, y};
    }
    return run;
}

} // namespace

TEST(CurvePictures, MarksAreRedExactlyOnTheirTwoLines)
{
    for (std::size_t i = 0; i < std::size(Pictures); ++i) {
        const CurvePicture& expected = Pictures[i];
        const Raster& picture = rasters()[i];
        SCOPED_TRACE(expected.name);
        ASSERT_EQ(picture.width(), Width);
        ASSERT_EQ(picture.height(), Height);
        EXPECT_EQ(picture.count(Red), expected.redPixels);
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x)
                EXPECT_EQ(picture.at(x, y) == Red, expected.inMark(x, y)) << x << "," << y;
    }
}

TEST(CurvePictures, DifferOnlyWhereTheirMarksLie)
{
    for (std::size_t i = 0; i < std::size(Pictures); ++i)
        for (std::size_t j = i + 1; j < std::size(Pictures); ++j)
            for (int y = 0; y < Height; ++y)
                for (int x = 0; x < Width; ++x) {
                    if (Pictures[i].inMark(x, y) || Pictures[j].inMark(x, y))
                        continue;
                    ASSERT_EQ(rasters()[i].at(x, y), rasters()[j].at(x, y))
                        << Pictures[i].name << " and " << Pictures[j].name << " at " << x << ","
                        << y;
                }
}

TEST(CurvePictures, AxesAndTicksAreBlackToThePixel)
{
    // Just beyond the ends of the axes and the ticks, clear of the curve.
    constexpr struct {
        int x;
        int y;
    } Bare[] = {{8, 110},   {8, 112},   {216, 110}, {216, 112}, {54, 10},  {53, 11},
                {55, 11},   {53, 157},  {55, 157},  {52, 156},  {78, 115}, {128, 115},
                {178, 115}, {103, 116}, {153, 116}, {203, 116}, {77, 113}, {79, 114},
                {28, 107},  {27, 108},  {29, 109},  {50, 31},   {51, 30},  {52, 32},
                {50, 95},   {50, 131},  {50, 151},  {51, 150},  {52, 152}};
    for (std::size_t i = 0; i < std::size(Pictures); ++i) {
        SCOPED_TRACE(Pictures[i].name);
        const Raster& picture = rasters()[i];
        for (const Box& part : AxesAndTicks)
            for (int y = part.rows.first; y <= part.rows.last; ++y)
                for (int x = part.columns.first; x <= part.columns.last; ++x)
                    EXPECT_EQ(picture.at(x, y), Pictures[i].inMark(x, y) ? Red : Black)
                        << x << "," << y;
        for (const auto& p : Bare) {
            if (!Pictures[i].inMark(p.x, p.y)) {
                EXPECT_EQ(picture.at(p.x, p.y), White) << p.x << "," << p.y;
            }
        }
    }
}

TEST(CurveLine, CoversEverySampledColumnToWithinAPixel)
{
    const Raster& picture = curve00();
    for (const Sample& sample : Samples) {
        SCOPED_TRACE(sample.column);
        const std::optional<Span> rows = curveRows(picture, sample.column);
        ASSERT_TRUE(rows);
        EXPECT_LE(std::abs(rows->first - sample.firstRow), 1) << "first row " << rows->first;
        EXPECT_LE(std::abs(rows->last - sample.lastRow), 1) << "last row " << rows->last;
    }
}

TEST(CurveLine, IsOneUnbrokenLineAtLeastTwoPixelsThickWithinItsEnds)
{
    const Raster& picture = curve00();
    std::optional<Span> previous;
    for (int x = CurveBox.columns.first; x <= CurveBox.columns.last; ++x) {
        if (x >= 53 && x <= 55) { // inside the I axis, where the curve crosses the origin
            previous.reset();
            continue;
        }
        SCOPED_TRACE(x);
        const std::optional<Span> rows = curveRows(picture, x);
        ASSERT_TRUE(rows) << "no single run of curve";
        EXPECT_GE(rows->last - rows->first, 1);
        if (previous) {
            EXPECT_LE(rows->first, previous->last + 1);
            EXPECT_GE(rows->last, previous->first - 1);
        }
        previous = rows;
    }
    EXPECT_EQ(picture.at(27, 155), Black);
    EXPECT_EQ(picture.at(211, 11), Black);

    // Black belongs to the axes and ticks, the texts, or the curve inside its ends.
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            if (picture.at(x, y) == Black) {
                EXPECT_TRUE(onAxisOrTick(x, y) || inText(x, y) || CurveBox.contains(x, y))
                    << x << "," << y;
            }
        }
    }
}

TEST(CurveLine, ValleyFloorShowsRedThenBlackUnderTheMarkAt04V)
{
    // The curve's lower valley row is row 109, just above the U axis, from
    // column 150 to 172; at 0.4 V the horizontal red line runs along it.
    const Raster& curve04 = rasters()[3];
    for (int x = 140; x <= 180; ++x) {
        SCOPED_TRACE(x);
        const bool onCurve = x >= 150 && x <= 172;
        EXPECT_EQ(curve00().at(x, 109), onCurve ? Black : White);
        EXPECT_EQ(curve04.at(x, 109), x <= 155 ? Red : onCurve ? Black : White);
    }
}
