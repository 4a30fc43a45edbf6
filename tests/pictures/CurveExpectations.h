// What the characteristic pictures must show, written out independently of
// the drawing code: the five pictures with their marks, the axes and ticks,
// and the bounding boxes of the texts and their glyphs.
#pragma once

#include "CurvePictures.h"
#include "FillRect.h"

#include <cstddef>
#include <string_view>
#include <vector>

namespace CurveExpectations {

// The tests loop up to these limits instead of asking each raster, so a change of picture size
// must be made here too.
inline constexpr int Width = 252;
inline constexpr int Height = 162;

// Both ends count as inside: columns {28, 28} with rows {110, 156} is a line one pixel wide and 47
// long.
struct Box {
    Span columns;
    Span rows;

    [[nodiscard]] constexpr bool contains(int x, int y) const
    {
        return x >= columns.first && x <= columns.last && y >= rows.first && y <= rows.last;
    }
};

// One picture's expected marks. The two red boxes cross, and a pixel in either one counts as
// marked.
struct CurvePicture {
    std::string_view name;
    // A function pointer, so the table itself draws nothing; rasters() calls it when the pictures
    // are first needed.
    Raster (*make)();
    Box verticalRed;
    Box horizontalRed;
    // The sum of both boxes less their overlap, which must not be counted twice. For Curve00 that
    // is 2 × 6 + 6 × 2 - 4 = 20, for CurveM01 47 + 30 - 1 = 76.
    std::size_t redPixels;

    [[nodiscard]] bool inMark(int x, int y) const
    {
        return verticalRed.contains(x, y) || horizontalRed.contains(x, y);
    }
};

// The order matters: rasters() keeps the same indices, and curve00() and the valley floor test
// pick their pictures by number.
inline const CurvePicture Pictures[] = {
    {"CurveM01", CurveM01, {{28, 28}, {110, 156}}, {{26, 55}, {152, 152}}, 76},
    {"Curve00", Curve00, {{54, 55}, {108, 113}}, {{52, 57}, {110, 111}}, 20},
    {"Curve02", Curve02, {{103, 103}, {69, 112}}, {{53, 107}, {72, 72}}, 98},
    {"Curve04", Curve04, {{153, 153}, {106, 112}}, {{54, 155}, {109, 109}}, 108},
    {"Curve06", Curve06, {{203, 203}, {32, 112}}, {{53, 207}, {37, 37}}, 235},
};

// Built once: the tests look at the same five rasters many times.
inline const std::vector<Raster>& rasters()
{
    // Filled on the first call and kept until the program ends, so references into it stay valid.
    // Tests must treat the rasters as read-only, which the const return type enforces.
    static const std::vector<Raster> all = [] {
        std::vector<Raster> made;
        for (const CurvePicture& picture : Pictures)
            made.push_back(picture.make());
        return made;
    }();
    return all;
}

inline const Raster& curve00() { return rasters()[1]; }

// Ticks start right beside their axis: those below begin at row 113, after axis rows 110 to 112,
// and those on the left end at column 52, before axis columns 53 to 55. A red mark may cover some
// of these pixels, so tests on marked pictures must allow for that.
inline constexpr Box AxesAndTicks[] = {
    {{9, 215}, {110, 112}},   {{53, 55}, {12, 156}},    {{54, 54}, {11, 11}},
    {{78, 78}, {113, 114}},   {{128, 128}, {113, 114}}, {{178, 178}, {113, 114}},
    {{103, 103}, {113, 115}}, {{153, 153}, {113, 115}}, {{203, 203}, {113, 115}},
    {{28, 28}, {108, 109}},   {{51, 52}, {31, 31}},     {{51, 52}, {47, 47}},
    {{51, 52}, {63, 63}},     {{51, 52}, {79, 79}},     {{51, 52}, {95, 95}},
    {{51, 52}, {131, 131}},   {{51, 52}, {151, 151}},
};

inline bool onAxisOrTick(int x, int y)
{
    for (const Box& part : AxesAndTicks)
        if (part.contains(x, y))
            return true;
    return false;
}

// The box encloses all the glyphs, while each glyph keeps its own rows: the minus sign of "-0.1"
// fills row 121 alone within rows 116 to 123.
struct Text {
    std::string_view text;
    Box box;
    std::vector<Box> glyphs; // left to right; the columns between them are bare
};

inline const Text Texts[] = {
    {"I/mA",
     {{15, 45}, {3, 14}},
     {{{15, 18}, {4, 13}}, {{20, 25}, {3, 14}}, {{26, 35}, {7, 13}}, {{37, 45}, {4, 13}}}},
    {"U/V",
     {{223, 248}, {114, 125}},
     {{{223, 232}, {115, 124}}, {{233, 238}, {114, 125}}, {{240, 248}, {115, 124}}}},
    {"5", {{44, 48}, {25, 32}}, {{{44, 48}, {25, 32}}}},
    {"4", {{43, 48}, {42, 49}}, {{{43, 48}, {42, 49}}}},
    {"3", {{44, 48}, {58, 65}}, {{{44, 48}, {58, 65}}}},
    {"2", {{44, 48}, {74, 81}}, {{{44, 48}, {74, 81}}}},
    {"1", {{45, 48}, {89, 96}}, {{{45, 48}, {89, 96}}}},
    {"-0.1",
     {{17, 33}, {116, 123}},
     {{{17, 19}, {121, 121}}, {{21, 25}, {116, 123}}, {{27, 28}, {122, 123}},
      {{30, 33}, {116, 123}}}},
    {"0", {{58, 62}, {118, 125}}, {{{58, 62}, {118, 125}}}},
    {"0.2",
     {{97, 110}, {118, 125}},
     {{{97, 101}, {118, 125}}, {{103, 104}, {124, 125}}, {{106, 110}, {118, 125}}}},
    {"0.4",
     {{147, 161}, {118, 125}},
     {{{147, 151}, {118, 125}}, {{153, 154}, {124, 125}}, {{156, 161}, {118, 125}}}},
    {"0.6",
     {{197, 210}, {118, 125}},
     {{{197, 201}, {118, 125}}, {{203, 204}, {124, 125}}, {{206, 210}, {118, 125}}}},
};

// Goes by the whole text box, so the bare pixels between and around the glyphs count as text too.
inline bool inText(int x, int y)
{
    for (const Text& text : Texts)
        if (text.box.contains(x, y))
            return true;
    return false;
}

} // namespace CurveExpectations
