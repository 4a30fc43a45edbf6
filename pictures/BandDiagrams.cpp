// The five energy-band diagrams of the junction, drawn from their
// descriptions below once, at build time (app/BakePictures.cpp). Each holds
// the letters "P" and "N", the junction line, the conduction- and
// valence-band edges (solid, 3 px) and the Fermi level (dashed, 2 px).
// Every line runs flat on both sides of the junction; where the two sides'
// levels differ, an S-shaped cubic bend centred on the junction joins them,
// leaving and meeting the flat parts horizontally.
#include "BandDiagrams.h"

#include "Bezier.h"
#include "FillRect.h"

#include <cassert>
#include <optional>
#include <span>

namespace {

constexpr int PictureWidth = 866;
constexpr int PictureHeight = 386;

constexpr double BandEdgePen = 3.0;
constexpr double FermiLevelPen = 2.0;
[[maybe_unused]] constexpr int BandEdgeRows = 3;    // checked by assertions
[[maybe_unused]] constexpr int FermiLevelRows = 2;
constexpr int DashLength = 8;
constexpr int DashGap = 6;
constexpr int DashPeriod = DashLength + DashGap;

// ---------------------------------------------------------------------------
// Common to all five pictures

// Upright sans-serif capitals, 23 px tall with 4-px strokes.
constexpr RowRun LetterP[] = {
    {15, {27, 40}},
    {16, {27, 42}},
    {17, {27, 43}},
    {18, {27, 30}}, {18, {39, 43}},
    {19, {27, 30}}, {19, {40, 44}},
    {20, {27, 30}}, {20, {41, 44}},
    {21, {27, 30}}, {21, {41, 44}},
    {22, {27, 30}}, {22, {41, 44}},
    {23, {27, 30}}, {23, {41, 44}},
    {24, {27, 30}}, {24, {40, 44}},
    {25, {27, 30}}, {25, {39, 43}},
    {26, {27, 43}},
    {27, {27, 42}},
    {28, {27, 40}},
    {29, {27, 30}},
    {30, {27, 30}},
    {31, {27, 30}},
    {32, {27, 30}},
    {33, {27, 30}},
    {34, {27, 30}},
    {35, {27, 30}},
    {36, {27, 30}},
    {37, {27, 30}},
};

constexpr RowRun LetterN[] = {
    {15, {810, 814}}, {15, {826, 829}},
    {16, {810, 815}}, {16, {826, 829}},
    {17, {810, 815}}, {17, {826, 829}},
    {18, {810, 816}}, {18, {826, 829}},
    {19, {810, 817}}, {19, {826, 829}},
    {20, {810, 817}}, {20, {826, 829}},
    {21, {810, 818}}, {21, {826, 829}},
    {22, {810, 813}}, {22, {815, 819}}, {22, {826, 829}},
    {23, {810, 813}}, {23, {816, 819}}, {23, {826, 829}},
    {24, {810, 813}}, {24, {816, 820}}, {24, {826, 829}},
    {25, {810, 813}}, {25, {817, 821}}, {25, {826, 829}},
    {26, {810, 813}}, {26, {818, 821}}, {26, {826, 829}},
    {27, {810, 813}}, {27, {818, 822}}, {27, {826, 829}},
    {28, {810, 813}}, {28, {819, 823}}, {28, {826, 829}},
    {29, {810, 813}}, {29, {820, 823}}, {29, {826, 829}},
    {30, {810, 813}}, {30, {820, 824}}, {30, {826, 829}},
    {31, {810, 813}}, {31, {821, 829}},
    {32, {810, 813}}, {32, {822, 829}},
    {33, {810, 813}}, {33, {822, 829}},
    {34, {810, 813}}, {34, {823, 829}},
    {35, {810, 813}}, {35, {824, 829}},
    {36, {810, 813}}, {36, {824, 829}},
    {37, {810, 813}}, {37, {825, 829}},
};

constexpr Span JunctionColumns{433, 435};
constexpr Span JunctionRows{104, 275};

// ---------------------------------------------------------------------------
// What differs between the pictures

// The rows each flat part covers; P side left of the junction, N side right.
struct Levels {
    Span pConduction;
    Span pValence;
    Span pFermi;
    Span nFermi;
    Span nConduction;
    Span nValence;
};

// The outer end columns of a line; its inner ends meet the bend.
using Extent = Span;

// An S-shaped bend from column S (`start`) on the P-side level to column E
// (`end`) on the N-side level. Its control points lie A px right of S on the
// P-side level and B px left of E on the N-side level, so that the curve
// leaves and meets the flat parts horizontally.
struct Bend {
    int start = 0;
    int end = 0;
    int startHandle = 0;
    int endHandle = 0;
};

// Flat dashes of the Fermi level: a dash, repeated every 14 px up to the one
// that starts at column `lastStart`.
struct DashRun {
    Span dash;
    int lastStart = 0;

    [[nodiscard]] constexpr int lastEnd() const { return lastStart + dash.last - dash.first; }
};

constexpr DashRun dash(int first, int last)
{
    return {{first, last}, first};
}

constexpr DashRun dashesEvery14Px(int firstStart, int lastStart)
{
    return {{firstStart, firstStart + DashLength - 1}, lastStart};
}

struct BandDiagram {
    Levels levels;
    Extent bandEdges;
    Extent fermiLevel;
    std::optional<Bend> bandEdgeBend; // none: both band edges straight
    std::optional<Bend> fermiLevelBend; // none: one straight Fermi level
    std::span<const DashRun> pSideDashes;
    std::span<const DashRun> nSideDashes;
};

// The dashes that lie on a Fermi level's bend are not listed: they are laid
// along the curve, between the last flat dash before it and the first after.

constexpr DashRun ReverseBiasPDashes[] = {dash(90, 95), dashesEvery14Px(102, 396), dash(410, 416)};
constexpr DashRun ReverseBiasNDashes[] = {dash(456, 463), dash(470, 476), dashesEvery14Px(483, 763)};

constexpr DashRun ZeroBiasPDashes[] = {dash(90, 95), dashesEvery14Px(102, 410), dash(425, 432)};
constexpr DashRun ZeroBiasNDashes[] = {
    dash(441, 449), dash(456, 463), dash(470, 476), dashesEvery14Px(483, 763)};

constexpr DashRun PeakBiasPDashes[] = {dash(91, 96), dashesEvery14Px(103, 383), dash(397, 402)};
constexpr DashRun PeakBiasNDashes[] = {dash(462, 467), dashesEvery14Px(474, 754), dash(768, 773)};

constexpr DashRun ValleyBiasPDashes[] = {dash(93, 98), dashesEvery14Px(105, 385)};
constexpr DashRun ValleyBiasNDashes[] = {dashesEvery14Px(471, 751), dash(765, 770)};

constexpr DashRun FlatBandPDashes[] = {dash(94, 99), dashesEvery14Px(106, 386)};
constexpr DashRun FlatBandNDashes[] = {dashesEvery14Px(473, 753), dash(767, 772)};

// −0.1 V: the Fermi level splits, the N side 19 px lower; the step grows to 97 px.
constexpr BandDiagram ReverseBias{
    .levels = {{126, 128}, {163, 165}, {184, 185}, {203, 204}, {223, 225}, {260, 262}},
    .bandEdges = {91, 771},
    .fermiLevel = {90, 770},
    .bandEdgeBend = Bend{405, 463, 23, 16},
    .fermiLevelBend = Bend{422, 458, 12, 20},
    .pSideDashes = ReverseBiasPDashes,
    .nSideDashes = ReverseBiasNDashes,
};

// 0 V: one straight Fermi level; the N side's bands lie 78 px lower.
constexpr BandDiagram ZeroBias{
    .levels = {{135, 137}, {172, 174}, {193, 194}, {193, 194}, {213, 215}, {250, 252}},
    .bandEdges = {91, 771},
    .fermiLevel = {90, 770},
    .bandEdgeBend = Bend{401, 467, 32, 30},
    .fermiLevelBend = std::nullopt,
    .pSideDashes = ZeroBiasPDashes,
    .nSideDashes = ZeroBiasNDashes,
};

// 0.2 V: filled conduction-band states on the N side face empty valence-band
// states on the P side; the step is 53 px.
constexpr BandDiagram PeakBias{
    .levels = {{147, 149}, {184, 186}, {204, 205}, {182, 183}, {200, 202}, {237, 239}},
    .bandEdges = {91, 772},
    .fermiLevel = {91, 773},
    .bandEdgeBend = Bend{409, 459, 24, 18},
    .fermiLevelBend = Bend{408, 465, 17, 26},
    .pSideDashes = PeakBiasPDashes,
    .nSideDashes = PeakBiasNDashes,
};

// 0.4 V: the N-side conduction-band edge lies 9 px above the P-side
// valence-band edge, so no such states face each other; the step is 28 px.
constexpr BandDiagram ValleyBias{
    .levels = {{159, 161}, {196, 198}, {215, 216}, {169, 170}, {187, 189}, {224, 226}},
    .bandEdges = {92, 771},
    .fermiLevel = {93, 770},
    .bandEdgeBend = Bend{400, 469, 30, 30},
    .fermiLevelBend = Bend{398, 466, 22, 20},
    .pSideDashes = ValleyBiasPDashes,
    .nSideDashes = ValleyBiasNDashes,
};

// 0.6 V: the bands are flat; only the Fermi level bends.
constexpr BandDiagram FlatBand{
    .levels = {{173, 175}, {210, 212}, {229, 230}, {155, 156}, {173, 175}, {210, 212}},
    .bandEdges = {93, 773},
    .fermiLevel = {94, 772},
    .bandEdgeBend = std::nullopt,
    .fermiLevelBend = Bend{401, 466, 20, 17},
    .pSideDashes = FlatBandPDashes,
    .nSideDashes = FlatBandNDashes,
};

// ---------------------------------------------------------------------------
// Drawing

// A pixel's centre is its (x, y), so a flat line's centre lies half-way
// between its outer rows.
double centreOf(Span rows)
{
    return (rows.first + rows.last) / 2.0;
}

[[maybe_unused]] int rowCount(Span rows)
{
    return rows.last - rows.first + 1;
}

CubicBezier bendCurve(const Bend& bend, Span pSideRows, Span nSideRows)
{
    const double pSide = centreOf(pSideRows);
    const double nSide = centreOf(nSideRows);
    return {
        {static_cast<double>(bend.start), pSide},
        {static_cast<double>(bend.start + bend.startHandle), pSide},
        {static_cast<double>(bend.end - bend.endHandle), nSide},
        {static_cast<double>(bend.end), nSide},
    };
}

void drawRuns(Raster& raster, std::span<const RowRun> runs)
{
    for (const RowRun& run : runs)
        fillRun(raster, run, Black);
}

void drawBandEdge(Raster& raster, Span pSideRows, Span nSideRows, Extent extent,
    const std::optional<Bend>& bend)
{
    assert(rowCount(pSideRows) == BandEdgeRows && rowCount(nSideRows) == BandEdgeRows);
    if (!bend) {
        assert(pSideRows.first == nSideRows.first);
        fillRect(raster, extent, pSideRows, Black);
        return;
    }
    fillRect(raster, {extent.first, bend->start}, pSideRows, Black);
    fillRect(raster, {bend->end, extent.last}, nSideRows, Black);
    strokeBezier(raster, bendCurve(*bend, pSideRows, nSideRows), BandEdgePen, Black);
}

void drawFlatDashes(Raster& raster, std::span<const DashRun> runs, Span rows)
{
    for (const DashRun& run : runs) {
        for (int start = run.dash.first; start <= run.lastStart; start += DashPeriod)
            fillRect(raster, {start, start + run.dash.last - run.dash.first}, rows, Black);
    }
}

void drawFermiLevel(Raster& raster, const BandDiagram& picture)
{
    const Levels& levels = picture.levels;
    assert(rowCount(levels.pFermi) == FermiLevelRows && rowCount(levels.nFermi) == FermiLevelRows);
    assert(!picture.pSideDashes.empty() && !picture.nSideDashes.empty());
    drawFlatDashes(raster, picture.pSideDashes, levels.pFermi);
    drawFlatDashes(raster, picture.nSideDashes, levels.nFermi);
    if (!picture.fermiLevelBend)
        return;

    // The bend's dashes fill the stretch of line between the last flat dash
    // before it and the first after it, measured along the line from S: flat
    // up to S, along the curve to E, flat again beyond. A flat dash over
    // columns a to b covers the line from a − 0.5 to b + 0.5. The gaps at
    // both ends come out as near 6 px as whole dashes allow.
    const Bend& bend = *picture.fermiLevelBend;
    const CubicBezier curve = bendCurve(bend, levels.pFermi, levels.nFermi);
    const double gapStart = picture.pSideDashes.back().lastEnd() + 0.5 - bend.start;
    const double gapEnd = arcLength(curve) + (picture.nSideDashes.front().dash.first - 0.5 - bend.end);
    const DashPattern dashes = dashesCentredBetween(gapStart, gapEnd, DashLength, DashGap);
    strokeBezier(raster, curve, FermiLevelPen, dashes, Black);
}

Raster draw(const BandDiagram& picture)
{
    Raster raster(PictureWidth, PictureHeight, White);
    drawRuns(raster, LetterP);
    drawRuns(raster, LetterN);
    fillRect(raster, JunctionColumns, JunctionRows, Black);
    const Levels& levels = picture.levels;
    drawBandEdge(raster, levels.pConduction, levels.nConduction, picture.bandEdges,
        picture.bandEdgeBend);
    drawBandEdge(raster, levels.pValence, levels.nValence, picture.bandEdges,
        picture.bandEdgeBend);
    drawFermiLevel(raster, picture);
    return raster;
}

} // namespace

Raster BandsM01()
{
    return draw(ReverseBias);
}

Raster Bands00()
{
    return draw(ZeroBias);
}

Raster Bands02()
{
    return draw(PeakBias);
}

Raster Bands04()
{
    return draw(ValleyBias);
}

Raster Bands06()
{
    return draw(FlatBand);
}

namespace {

BandLines linesOf(const BandDiagram& picture)
{
    const Levels& l = picture.levels;
    const int pBands = picture.bandEdges.first;
    const int nBands = picture.bandEdges.last;
    return {
        .pConduction = {l.pConduction, pBands},
        .pValence = {l.pValence, pBands},
        .pFermi = {l.pFermi, picture.fermiLevel.first},
        .nFermi = {l.nFermi, picture.fermiLevel.last},
        .nConduction = {l.nConduction, nBands},
        .nValence = {l.nValence, nBands},
        .junctionColumns = JunctionColumns,
        .junctionRows = JunctionRows,
    };
}

} // namespace

BandLines BandsM01Lines()
{
    return linesOf(ReverseBias);
}

BandLines Bands00Lines()
{
    return linesOf(ZeroBias);
}

BandLines Bands02Lines()
{
    return linesOf(PeakBias);
}

BandLines Bands04Lines()
{
    return linesOf(ValleyBias);
}

BandLines Bands06Lines()
{
    return linesOf(FlatBand);
}
