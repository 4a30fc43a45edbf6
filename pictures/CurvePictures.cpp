// The diode's current–voltage characteristic, 252 × 162: axes with ticks and
// labels, the N-shaped curve, and a red mark at the operating point of each
// bias. The five pictures share everything but the mark.
//
// Scales: U has 25 px per 0.1 V with 0 V in column 53 (column = 53 + 250·U);
// I has 16 px per mA with 0 mA in row 111 (row = 111 − 16·I). The graph's
// origin is pixel (53, 111). Everything is drawn pure black, without
// smoothing, except the lettering's grey edges and the red mark.
#include "CurvePictures.h"

#include "CurveGlyphs.h"
#include "CurveStroke.h"
#include "FillRect.h"

#include <string_view>

using namespace Characteristic;

namespace {

constexpr int PictureWidth = 252;
constexpr int PictureHeight = 162;

struct Block {
    Span columns;
    Span rows;
};

// Axes 3 px thick with square ends and no arrowheads; ticks 1 px wide.
constexpr Block AxesAndTicks[] = {
    {{9, 215}, {110, 112}}, // U axis
    {{53, 55}, {12, 156}},  // I axis
    {{54, 54}, {11, 11}},   // its one-pixel tip
    // U ticks below the axis: 2 px long unlabelled (0.1, 0.3, 0.5 V),
    // 3 px long labelled (0.2, 0.4, 0.6 V).
    {{78, 78}, {113, 114}},
    {{128, 128}, {113, 114}},
    {{178, 178}, {113, 114}},
    {{103, 103}, {113, 115}},
    {{153, 153}, {113, 115}},
    {{203, 203}, {113, 115}},
    // −0.1 V, above the axis because the reverse branch passes below.
    {{28, 28}, {108, 109}},
    // I ticks left of the axis: 5, 4, 3, 2 and 1 mA, then two unlabelled
    // ones 20 px apart below the U axis.
    {{51, 52}, {31, 31}},
    {{51, 52}, {47, 47}},
    {{51, 52}, {63, 63}},
    {{51, 52}, {79, 79}},
    {{51, 52}, {95, 95}},
    {{51, 52}, {131, 131}},
    {{51, 52}, {151, 151}},
};

struct NumberLabel {
    std::string_view text;
    int left;
    int top; // the digits' top row
};

constexpr NumberLabel Labels[] = {
    // The I labels end in column 48, two columns short of their ticks.
    {"5", 44, 25},
    {"4", 43, 42},
    {"3", 44, 58},
    {"2", 44, 74},
    {"1", 45, 89},
    // The U labels have their decimal points under their ticks; "-0.1"
    // stands two rows higher than the rest, above the reverse branch.
    {"-0.1", 17, 116},
    {"0", 58, 118},
    {"0.2", 97, 118},
    {"0.4", 147, 118},
    {"0.6", 197, 118},
};

struct PlacedGlyph {
    const Glyph* glyph;
    int left;
    int top;
};

// Placed one by one: the italic letters lean into their neighbours.
constexpr PlacedGlyph QuantityNames[] = {
    // "I/mA" at the top left of the I axis.
    {&ItalicI, 15, 4},
    {&Slash, 20, 3},
    {&SmallM, 26, 7},
    {&CapitalA, 37, 4},
    // "U/V" beyond the end of the U axis, just below its level.
    {&ItalicU, 223, 115},
    {&Slash, 233, 114},
    {&ItalicV, 240, 115},
};

// The curve runs from its lower end at (27, 155) to its upper end at
// (211, 11), cut square at this box.
constexpr Span CurveColumns{27, 211};
constexpr Span CurveRows{11, 155};

constexpr double reverseBranchRow(double column)
{
    return 199.7 - 1.663 * column;
}

// The curve's centre line. Each point from a sampled column is the middle of
// the rows the line covers there; the two end points carry the straight
// branches on past the box.
constexpr CentrePoint CurveCentre[] = {
    // 1. Reverse branch, straight, to just left of the origin.
    {26, reverseBranchRow(26)},
    {52, reverseBranchRow(52)},
    // 2. Rise from the origin, about 1.6 rows up per column.
    {56, 108.5},
    {60, 102.5},
    {64, 95.5},
    {68, 89.5},
    {72, 83.0},
    // 3. Peak: the rise bends over into a flat top in rows 70–71,
    //    about 2.5 mA at 0.14 to 0.18 V.
    {76, 78.0},
    {80, 74.0},
    {84, 72.0},
    {88, 70.5},
    {98, 70.5},
    // 4. Fall: bends down, runs straight at one row per column from
    //    column 110 to column 133, then flattens into the valley.
    {100, 71.5},
    {104, 72.5},
    {108, 75.0},
    {110, 76.0},
    {133, 99.0},
    {136, 101.0},
    {140, 103.5},
    {144, 105.5},
    {148, 107.0},
    // 5. Valley: flat in rows 108–109 on the U axis, about 0.16 mA
    //    from 0.39 to 0.47 V.
    {151, 108.5},
    {171, 108.5},
    // 6. Diffusion branch: bends upwards and from column 190 on rises
    //    straight, about 3.1 rows per column, past the upper end.
    {172, 108.0},
    {174, 107.0},
    {176, 106.0},
    {178, 104.0},
    {180, 101.0},
    {182, 97.5},
    {184, 93.0},
    {186, 87.5},
    {188, 82.0},
    {190, 76.5},
    {194, 64.5},
    {198, 52.0},
    {202, 39.5},
    {206, 26.5},
    {210, 14.0},
    {212, 7.75},
};

// The operating-point mark: two 1-px red lines that read the point off both
// axes, the vertical one always across all three rows of the U axis. At 0 V
// the two form a plus over the origin instead.
struct Mark {
    Block vertical;
    Block horizontal;
};

constexpr Mark MarkM01{{{28, 28}, {110, 156}}, {{26, 55}, {152, 152}}};  // (28, 152)
constexpr Mark Mark00{{{54, 55}, {108, 113}}, {{52, 57}, {110, 111}}};   // the origin
constexpr Mark Mark02{{{103, 103}, {69, 112}}, {{53, 107}, {72, 72}}};   // (103, 72)
constexpr Mark Mark04{{{153, 153}, {106, 112}}, {{54, 155}, {109, 109}}}; // (153, 109)
constexpr Mark Mark06{{{203, 203}, {32, 112}}, {{53, 207}, {37, 37}}};   // (203, 37)

Raster characteristic(const Mark& mark)
{
    Raster picture(PictureWidth, PictureHeight);
    for (const Block& part : AxesAndTicks)
        fillRect(picture, part.columns, part.rows, Black);
    drawStroke(picture, CurveCentre, CurveColumns, CurveRows, Black);
    for (const NumberLabel& label : Labels)
        drawNumber(picture, label.text, label.left, label.top);
    for (const PlacedGlyph& placed : QuantityNames)
        drawGlyph(picture, *placed.glyph, placed.left, placed.top);
    // Last, so the mark shows over the black it crosses.
    fillRect(picture, mark.vertical.columns, mark.vertical.rows, Red);
    fillRect(picture, mark.horizontal.columns, mark.horizontal.rows, Red);
    return picture;
}

} // namespace

Raster CurveM01() { return characteristic(MarkM01); }
Raster Curve00() { return characteristic(Mark00); }
Raster Curve02() { return characteristic(Mark02); }
Raster Curve04() { return characteristic(Mark04); }
Raster Curve06() { return characteristic(Mark06); }
