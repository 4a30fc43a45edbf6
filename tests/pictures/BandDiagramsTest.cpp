// The five band diagrams: letters, junction line, flat levels and their
// dashes to the pixel; bends within a pixel of the curves their end points
// and handles describe; and the rows and columns the particles rely on.
#include "BandDiagrams.h"
#include "FillRect.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

namespace {

// Holds five drawn pictures to hand-entered tables of rows, columns and bends. The table in
// diagrams() feeds all the tests, which first pin down size, colours and permitted areas, then the
// letters, the junction line and the flat runs pixel by pixel. Bends are checked against a
// computed curve instead: centreLine() turns a Bend into a chain of short chords, and distanceTo()
// decides whether a pixel belongs to it. The checkpoint test ties that same curve to separately
// listed rows, so the helpers are themselves tested. The last two tests use the rows and columns
// of the sprites. Tests pick pictures by index, so the order of the table matters.
constexpr int Width = 866;
constexpr int Height = 386;
constexpr Span JunctionColumns{433, 435};
constexpr Span JunctionRows{104, 275};

// Both ends belong to the span, so {433, 435} is three columns wide. The tables and loops here
// count the same way.
bool contains(Span s, int v)
{
    return v >= s.first && v <= s.last;
}

// Bend from S to E with handles A and B, as the pictures' descriptions give it.
struct Bend {
    // s and e are the columns where the bend leaves one flat run and joins the other. The handles
    // are horizontal: a reaches right from s and b reaches left from e, so the control points lie
    // at columns s + a and e - b. The rows are not kept here, since both band edges share one
    // Bend.
    int s = 0;
    int e = 0;
    int a = 0;
    int b = 0;
};

using Dashes = std::vector<Span>;

Dashes one(int first, int last)
{
    return {{first, last}};
}

// Dashes of 8 px with 6-px gaps. lastStart is itself a start if it lies a multiple of 14 from
// firstStart: every14Px(102, 396) gives 22 dashes, the last covering 396–403.
Dashes every14Px(int firstStart, int lastStart)
{
    Dashes dashes;
    for (int start = firstStart; start <= lastStart; start += 14)
        dashes.push_back({start, start + 7});
    return dashes;
}

// Takes the left side by value and appends to that copy, so a chain of terms in the table reads
// from left to right and leaves its operands unchanged.
Dashes operator+(Dashes left, const Dashes& right)
{
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

bool inAny(const Dashes& dashes, int column)
{
    return std::any_of(dashes.begin(), dashes.end(), [&](Span d) { return contains(d, column); });
}

// What one picture should show. The table fills it by position, so a new field or a changed order
// must be carried through all five entries.
struct Diagram {
    const char* name;
    Raster picture;
    // Rows of each flat line, top and bottom included: three rows for a band edge, two for a Fermi
    // level. The tests assert these thicknesses before relying on them.
    Span pCb, pVb, pEf, nEf, nCb, nVb;
    // Outermost columns of the lines, from the left end on the P side to the right end on the N
    // side.
    Span bandEdges;
    Span fermiLevel;
    // Empty where the line runs level across the whole picture; its P and N rows are then equal,
    // as in Bands06 for the band edges.
    std::optional<Bend> bandBend;
    std::optional<Bend> fermiBend;
    // Flat dashes only; those said to lie on a bend are the bend's own.
    Dashes pDashes;
    Dashes nDashes;
    // Tops are reference rows for a sprite, not its highest row, which lies 8 rows above.
    int electronTop;
    int holeTop;
};

const std::vector<Diagram>& diagrams()
{
    // Built on the first call and kept for the whole run, so references into it stay valid and the
    // pictures are drawn once for all the tests.
    static const std::vector<Diagram> all{
        {"BandsM01", BandsM01(),
            {126, 128}, {163, 165}, {184, 185}, {203, 204}, {223, 225}, {260, 262},
            {91, 771}, {90, 770}, Bend{405, 463, 23, 16}, Bend{422, 458, 12, 20},
            one(90, 95) + every14Px(102, 396) + one(410, 416),
            one(456, 463) + one(470, 476) + every14Px(483, 763),
            218, 175},
        {"Bands00", Bands00(),
            {135, 137}, {172, 174}, {193, 194}, {193, 194}, {213, 215}, {250, 252},
            {91, 771}, {90, 770}, Bend{401, 467, 32, 30}, std::nullopt,
            one(90, 95) + every14Px(102, 410) + one(425, 432),
            one(441, 449) + one(456, 463) + one(470, 476) + every14Px(483, 763),
            208, 184},
        {"Bands02", Bands02(),
            {147, 149}, {184, 186}, {204, 205}, {182, 183}, {200, 202}, {237, 239},
            {91, 772}, {91, 773}, Bend{409, 459, 24, 18}, Bend{408, 465, 17, 26},
            one(91, 96) + every14Px(103, 383) + one(397, 402),
            one(462, 467) + every14Px(474, 754) + one(768, 773),
            195, 196},
        {"Bands04", Bands04(),
            {159, 161}, {196, 198}, {215, 216}, {169, 170}, {187, 189}, {224, 226},
            {92, 771}, {93, 770}, Bend{400, 469, 30, 30}, Bend{398, 466, 22, 20},
            one(93, 98) + every14Px(105, 385),
            every14Px(471, 751) + one(765, 770),
            182, 208},
        {"Bands06", Bands06(),
            {173, 175}, {210, 212}, {229, 230}, {155, 156}, {173, 175}, {210, 212},
            {93, 773}, {94, 772}, std::nullopt, Bend{401, 466, 20, 17},
            one(94, 99) + every14Px(106, 386),
            every14Px(473, 753) + one(767, 772),
            168, 222},
    };
    return all;
}

bool isBlack(const Raster& r, int x, int y)
{
    return r.at(x, y) == Black;
}

// Halving as a double keeps the half row of a two-row line: rows 184–185 have their centre at
// 184.5, rows 126–128 at 127.
double centreOf(Span rows)
{
    return (rows.first + rows.last) / 2.0;
}

// A line's centre as the description draws it: flat from its outer end to S,
// the Bézier bend to E, flat again to its other end; x never decreases.
struct CentreLine {
    // Must stay sorted by x, because distanceTo() searches it by bisection.
    std::vector<std::array<double, 2>> points;

    // Shortest distance from a pixel centre to the chords near it. If no chord starts within reach
    // the result stays at 1e9, which counts as far from the line.
    double distanceTo(double x, double y) const
    {
        // Chords are short except the two flat runs, so start one point left
        // of the first point within reach and stop past the last.
        constexpr double Reach = 2.0;
        auto it = std::lower_bound(points.begin(), points.end(), x - Reach,
            [](const std::array<double, 2>& p, double v) { return p[0] < v; });
        // The step back catches a long chord that starts far to the left but passes the pixel.
        // With points at columns 91 and 405 and x = 200, the search lands on 405, and only the
        // step back brings in the flat run from 91.
        std::size_t i = it == points.begin() ? 0 : std::size_t(it - points.begin()) - 1;
        double best = 1e9;
        for (; i + 1 < points.size() && points[i][0] <= x + Reach; ++i) {
            const auto& [ax, ay] = points[i];
            const auto& [bx, by] = points[i + 1];
            const double dx = bx - ax;
            const double dy = by - ay;
            const double len2 = dx * dx + dy * dy;
            // t is the foot of the perpendicular on the chord, clamped so that beyond an end the
            // distance is to that end point. A chord of no length takes t = 0, which avoids
            // dividing by zero.
            const double t = len2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / len2, 0.0, 1.0) : 0.0;
            best = std::min(best, std::hypot(x - ax - t * dx, y - ay - t * dy));
        }
        return best;
    }
};

std::array<double, 2> bendPoint(const Bend& bend, double p, double n, double t)
{
    const double u = 1 - t;
    const double x = u * u * u * bend.s + 3 * u * u * t * (bend.s + bend.a)
        + 3 * u * t * t * (bend.e - bend.b) + t * t * t * bend.e;
    // The first two control points share row p and the last two row n, so the weights collect into
    // two terms and the bend leaves and joins the flat runs without a kink.
    const double y = (u * u * u + 3 * u * u * t) * p + (3 * u * t * t + t * t * t) * n;
    return {x, y};
}

CentreLine centreLine(Span extent, Span pRows, Span nRows, const std::optional<Bend>& bend)
{
    const double p = centreOf(pRows);
    const double n = centreOf(nRows);
    // Without a bend a single chord does, level because both sides have the same rows.
    if (!bend)
        return {{{double(extent.first), p}, {double(extent.last), n}}};
    CentreLine line{{{double(extent.first), p}}};
    constexpr int Samples = 1000;
    // Both ends are sampled, so the flat chords added before and after meet the bend exactly at S
    // and E.
    for (int i = 0; i <= Samples; ++i)
        line.points.push_back(bendPoint(*bend, p, n, double(i) / Samples));
    line.points.push_back({double(extent.last), n});
    return line;
}

// The centre row of a bend at column x.
double bendRowAt(const Bend& bend, double p, double n, double x)
{
    // Bisection on the parameter, which works because x grows with t along these bends. Sixty
    // halvings narrow the interval far below what the tests can tell apart.
    double low = 0.0;
    double high = 1.0;
    for (int i = 0; i < 60; ++i) {
        const double mid = (low + high) / 2;
        if (bendPoint(bend, p, n, mid)[0] < x)
            low = mid;
        else
            high = mid;
    }
    return bendPoint(bend, p, n, low)[1];
}

} // namespace

TEST(BandDiagrams, AreTwoColourPicturesOfTheFixedSize)
{
    for (const Diagram& d : diagrams()) {
        EXPECT_EQ(d.picture.width(), Width) << d.name;
        EXPECT_EQ(d.picture.height(), Height) << d.name;
        // Black and white together must account for every pixel, which rules out a third colour
        // such as a grey from smoothing.
        EXPECT_EQ(d.picture.count(White) + d.picture.count(Black), std::size_t(Width) * Height)
            << d.name;
    }
}

TEST(BandDiagrams, DrawNothingButTheLettersOutsideTheDiagramArea)
{
    // Also keeps columns 830–865 and rows 276–385 white, and the polarity
    // signs (columns 24–62 and 792–830, rows 112–150) over white only.
    const auto allowed = [](int x, int y) {
        const bool letters = y >= 15 && y <= 37 && ((x >= 27 && x <= 44) || (x >= 810 && x <= 829));
        const bool diagram = x >= 90 && x <= 773 && y >= 104 && y <= 275;
        return letters || diagram;
    };
    for (const Diagram& d : diagrams()) {
        // Strays are added up and checked once, so a misplaced line gives one failure per picture
        // with its pixel count.
        int strays = 0;
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < Width; ++x)
                strays += isBlack(d.picture, x, y) && !allowed(x, y);
        }
        EXPECT_EQ(strays, 0) << d.name;
    }
}

TEST(BandDiagrams, LettersAndJunctionLineAreExactAndTheSameInAll)
{
    struct LetterRow {
        int row;
        std::vector<Span> p;
        std::vector<Span> n;
    };
    // Spans of black columns in each letter row. The whole width is compared, so the gaps inside
    // and between the letters must be white too.
    const LetterRow letters[] = {
        {15, {{27, 40}}, {{810, 814}, {826, 829}}},
        {16, {{27, 42}}, {{810, 815}, {826, 829}}},
        {17, {{27, 43}}, {{810, 815}, {826, 829}}},
        {18, {{27, 30}, {39, 43}}, {{810, 816}, {826, 829}}},
        {19, {{27, 30}, {40, 44}}, {{810, 817}, {826, 829}}},
        {20, {{27, 30}, {41, 44}}, {{810, 817}, {826, 829}}},
        {21, {{27, 30}, {41, 44}}, {{810, 818}, {826, 829}}},
        {22, {{27, 30}, {41, 44}}, {{810, 813}, {815, 819}, {826, 829}}},
        {23, {{27, 30}, {41, 44}}, {{810, 813}, {816, 819}, {826, 829}}},
        {24, {{27, 30}, {40, 44}}, {{810, 813}, {816, 820}, {826, 829}}},
        {25, {{27, 30}, {39, 43}}, {{810, 813}, {817, 821}, {826, 829}}},
        {26, {{27, 43}}, {{810, 813}, {818, 821}, {826, 829}}},
        {27, {{27, 42}}, {{810, 813}, {818, 822}, {826, 829}}},
        {28, {{27, 40}}, {{810, 813}, {819, 823}, {826, 829}}},
        {29, {{27, 30}}, {{810, 813}, {820, 823}, {826, 829}}},
        {30, {{27, 30}}, {{810, 813}, {820, 824}, {826, 829}}},
        {31, {{27, 30}}, {{810, 813}, {821, 829}}},
        {32, {{27, 30}}, {{810, 813}, {822, 829}}},
        {33, {{27, 30}}, {{810, 813}, {822, 829}}},
        {34, {{27, 30}}, {{810, 813}, {823, 829}}},
        {35, {{27, 30}}, {{810, 813}, {824, 829}}},
        {36, {{27, 30}}, {{810, 813}, {824, 829}}},
        {37, {{27, 30}}, {{810, 813}, {825, 829}}},
    };
    // The tables are held against this one picture; the row comparison further down carries the
    // result over to the others.
    const Raster& first = diagrams().front().picture;
    for (const LetterRow& row : letters) {
        for (int x = 0; x < Width; ++x) {
            const bool black = inAny(row.p, x) || inAny(row.n, x);
            EXPECT_EQ(isBlack(first, x, row.row), black) << "letter row " << row.row << ", column " << x;
        }
    }
    for (int x = JunctionColumns.first; x <= JunctionColumns.last; ++x) {
        for (int y = JunctionRows.first; y <= JunctionRows.last; ++y)
            EXPECT_TRUE(isBlack(first, x, y)) << x << "," << y;
        // The rows just outside the line, 103 and 276, must be white, which fixes its length at
        // both ends.
        EXPECT_FALSE(isBlack(first, x, JunctionRows.first - 1));
        EXPECT_FALSE(isBlack(first, x, JunctionRows.last + 1));
    }

    // Rows 0–103 hold the letters and nothing else; the junction line is
    // covered by no gap of any line.
    for (const Diagram& d : diagrams()) {
        for (int y = 0; y < JunctionRows.first; ++y) {
            EXPECT_TRUE(std::equal(first.scanline(y), first.scanline(y) + Width, d.picture.scanline(y)))
                << d.name << ", row " << y;
        }
        for (int x = JunctionColumns.first; x <= JunctionColumns.last; ++x) {
            // ASSERT ends the test at the first gap, where EXPECT would report each missing pixel.
            for (int y = JunctionRows.first; y <= JunctionRows.last; ++y)
                ASSERT_TRUE(isBlack(d.picture, x, y)) << d.name << " " << x << "," << y;
        }
    }
}

TEST(BandDiagrams, FlatBandEdgesCoverExactlyTheirThreeRowsWithSquareEnds)
{
    for (const Diagram& d : diagrams()) {
        // The flat run includes the bend's own end column. Without a bend both sides span the full
        // width, so the same rows are simply checked twice.
        const Span pSide{d.bandEdges.first, d.bandBend ? d.bandBend->s : d.bandEdges.last};
        const Span nSide{d.bandBend ? d.bandBend->e : d.bandEdges.first, d.bandEdges.last};
        // Where other lines may cross the rows just above and below.
        const auto crossed = [&](int x) {
            return contains(JunctionColumns, x)
                || (d.fermiBend && x >= d.fermiBend->s - 2 && x <= d.fermiBend->e + 2);
        };
        const struct {
            const char* name;
            Span rows;
            Span columns;
            int beyondOuterEnd;
        } flats[] = {
            {"P CB", d.pCb, pSide, d.bandEdges.first - 1},
            {"P VB", d.pVb, pSide, d.bandEdges.first - 1},
            {"N CB", d.nCb, nSide, d.bandEdges.last + 1},
            {"N VB", d.nVb, nSide, d.bandEdges.last + 1},
        };
        for (const auto& flat : flats) {
            const std::string line = std::string(d.name) + " " + flat.name;
            // Three rows, as the span counts both ends. A mistyped table entry stops the test
            // here.
            ASSERT_EQ(flat.rows.last - flat.rows.first, 2) << line;
            for (int x = flat.columns.first; x <= flat.columns.last; ++x) {
                for (int y = flat.rows.first; y <= flat.rows.last; ++y)
                    EXPECT_TRUE(isBlack(d.picture, x, y)) << line << " " << x << "," << y;
                if (!crossed(x)) {
                    EXPECT_FALSE(isBlack(d.picture, x, flat.rows.first - 1)) << line << " " << x;
                    EXPECT_FALSE(isBlack(d.picture, x, flat.rows.last + 1)) << line << " " << x;
                }
            }
            // The column just past the outer end must be white over five rows, so a round cap
            // sticking out would fail.
            for (int y = flat.rows.first - 1; y <= flat.rows.last + 1; ++y)
                EXPECT_FALSE(isBlack(d.picture, flat.beyondOuterEnd, y)) << line;
        }
    }
}

TEST(BandDiagrams, FlatFermiLevelDashesMatchTheirTables)
{
    for (const Diagram& d : diagrams()) {
        ASSERT_EQ(d.pEf.last - d.pEf.first, 1) << d.name;
        ASSERT_EQ(d.nEf.last - d.nEf.first, 1) << d.name;
        // One straight line in Bands00: both tables run along the same rows.
        const Dashes pDashes = d.fermiBend ? d.pDashes : d.pDashes + d.nDashes;
        const Dashes nDashes = d.fermiBend ? d.nDashes : d.pDashes + d.nDashes;
        const struct {
            const char* name;
            Span rows;
            Span columns;
            const Dashes& dashes;
        } sides[] = {
            {"P", d.pEf, {d.fermiLevel.first, d.fermiBend ? d.fermiBend->s - 1 : d.fermiLevel.last}, pDashes},
            {"N", d.nEf, {d.fermiBend ? d.fermiBend->e + 1 : d.fermiLevel.first, d.fermiLevel.last}, nDashes},
        };
        // Where a band edge's bend or the junction line may cross the level.
        const auto crossed = [&](int x) {
            return contains(JunctionColumns, x)
                || (d.bandBend && x >= d.bandBend->s - 2 && x <= d.bandBend->e + 2);
        };
        for (const auto& side : sides) {
            const std::string level = std::string(d.name) + " " + side.name;
            // Dash pixels must be black even where another line crosses, so this pass skips no
            // columns. Gaps can be judged only away from the crossings, which is left to the next
            // loop.
            for (const Span dash : side.dashes) {
                for (int x = dash.first; x <= dash.last; ++x) {
                    for (int y = side.rows.first; y <= side.rows.last; ++y)
                        EXPECT_TRUE(isBlack(d.picture, x, y)) << level << " dash " << x << "," << y;
                }
            }
            for (int x = side.columns.first; x <= side.columns.last; ++x) {
                if (crossed(x))
                    continue;
                const bool dash = inAny(side.dashes, x);
                for (int y = side.rows.first; y <= side.rows.last; ++y)
                    EXPECT_EQ(isBlack(d.picture, x, y), dash) << level << " " << x << "," << y;
                EXPECT_FALSE(isBlack(d.picture, x, side.rows.first - 1)) << level << " " << x;
                EXPECT_FALSE(isBlack(d.picture, x, side.rows.last + 1)) << level << " " << x;
            }
        }
        // The outer ends are cut square as well: the column before the first dash and the one
        // after the last stay white.
        for (int y = d.pEf.first - 1; y <= d.pEf.last + 1; ++y)
            EXPECT_FALSE(isBlack(d.picture, d.fermiLevel.first - 1, y)) << d.name;
        for (int y = d.nEf.first - 1; y <= d.nEf.last + 1; ++y)
            EXPECT_FALSE(isBlack(d.picture, d.fermiLevel.last + 1, y)) << d.name;
    }
}

TEST(BandDiagrams, BendsPassThroughTheirCheckpoints)
{
    enum Line { CB, VB, EF };
    constexpr int Columns[] = {410, 420, 427, 434, 441, 448, 455, 462};
    // Centre rows at the eight columns, to one decimal. A picture may have an entry only for a
    // line that bends in it, as the optional bend is dereferenced unchecked below.
    const struct {
        int picture;
        Line line;
        std::array<double, 8> rows;
    } checkpoints[] = {
        {0, CB, {128.5, 139.6, 152.8, 169.0, 186.6, 203.6, 217.2, 223.9}},
        {0, VB, {165.5, 176.6, 189.8, 206.0, 223.6, 240.6, 254.2, 260.9}},
        {0, EF, {184.5, 184.5, 185.7, 191.1, 197.5, 201.6, 203.4, 203.5}},
        {1, CB, {138.3, 147.4, 158.7, 173.3, 188.6, 201.0, 209.2, 213.2}},
        {1, VB, {175.3, 184.4, 195.7, 210.3, 225.6, 238.0, 246.2, 250.2}},
        {2, CB, {148.0, 152.1, 159.5, 170.5, 183.2, 194.1, 200.1, 201.0}},
        {2, VB, {185.0, 189.1, 196.5, 207.5, 220.2, 231.1, 237.1, 238.0}},
        {2, EF, {204.4, 201.3, 197.3, 193.0, 188.9, 185.7, 183.6, 182.6}},
        {3, CB, {161.1, 164.8, 168.8, 173.6, 178.6, 182.7, 185.7, 187.5}},
        {3, VB, {198.1, 201.8, 205.8, 210.6, 215.6, 219.7, 222.7, 224.5}},
        {3, EF, {211.7, 204.4, 198.1, 191.3, 184.5, 178.3, 173.2, 170.1}},
        {4, EF, {225.4, 214.4, 204.4, 193.5, 182.4, 171.8, 162.8, 156.7}},
    };
    for (const auto& c : checkpoints) {
        const Diagram& d = diagrams()[std::size_t(c.picture)];
        const Bend& bend = c.line == EF ? *d.fermiBend : *d.bandBend;
        const Span p = c.line == CB ? d.pCb : c.line == VB ? d.pVb : d.pEf;
        const Span n = c.line == CB ? d.nCb : c.line == VB ? d.nVb : d.nEf;
        for (std::size_t i = 0; i < 8; ++i) {
            const int x = Columns[i];
            const double row = c.rows[i];
            // The curve the next test holds the pictures to.
            const double centre = x <= bend.s ? centreOf(p)
                : x >= bend.e                 ? centreOf(n)
                                              : bendRowAt(bend, centreOf(p), centreOf(n), x);
            // The tolerance is the rounding of a row listed to one decimal.
            EXPECT_NEAR(centre, row, 0.05) << d.name << " line " << c.line << " column " << x;
            // A 3-px band edge blackens every row within 1 px of its centre.
            if (c.line != EF && !contains(JunctionColumns, x)) {
                // For a centre at 128.5 this checks rows 128 and 129; for one at 148.0, rows 147
                // to 149.
                for (int y = int(std::ceil(row - 1.0)); y <= int(std::floor(row + 1.0)); ++y)
                    EXPECT_TRUE(isBlack(d.picture, x, y)) << d.name << " line " << c.line << " " << x
                                                          << "," << y;
            }
        }
    }
}

TEST(BandDiagrams, BendsFollowTheirCurvesWithinAPixel)
{
    // Pixels decided by a hair's breadth either way are not judged.
    constexpr double Slack = 0.02;
    for (const Diagram& d : diagrams()) {
        const CentreLine cb = centreLine(d.bandEdges, d.pCb, d.nCb, d.bandBend);
        const CentreLine vb = centreLine(d.bandEdges, d.pVb, d.nVb, d.bandBend);
        const CentreLine ef = centreLine(d.fermiLevel, d.pEf, d.nEf, d.fermiBend);
        // Starts as an empty range, which the loop widens to cover whichever bends exist plus 3
        // columns each side. BandsM01, with bends 405–463 and 422–458, gives columns 402 to 466.
        int firstColumn = Width;
        int lastColumn = 0;
        for (const auto& bend : {d.bandBend, d.fermiBend}) {
            if (bend) {
                firstColumn = std::min(firstColumn, bend->s - 3);
                lastColumn = std::max(lastColumn, bend->e + 3);
            }
        }
        std::vector<std::string> unexplained;
        std::vector<std::string> missing;
        int fermiBendPixels = 0;
        int fermiBendBlack = 0;
        for (int y = JunctionRows.first; y <= JunctionRows.last; ++y) {
            for (int x = firstColumn; x <= lastColumn; ++x) {
                const bool black = isBlack(d.picture, x, y);
                const double toCb = cb.distanceTo(x, y);
                const double toVb = vb.distanceTo(x, y);
                const double toEf = ef.distanceTo(x, y);
                // Half of a 3-px pen is 1.5 px; the 2-px Fermi level accordingly reaches 1.0 px.
                // Slack widens the limits when asking whether black is allowed and narrows them
                // when asking whether it is required.
                const bool nearBandEdge = toCb <= 1.5 + Slack || toVb <= 1.5 + Slack;
                const bool junction = contains(JunctionColumns, x);
                const std::string at = std::to_string(x) + "," + std::to_string(y);
                // Gaps between dashes need no say here: this only asks whether a black pixel has
                // some line to account for it.
                if (black && !junction && !nearBandEdge && toEf > 1.0 + Slack)
                    unexplained.push_back(at);
                if (d.bandBend && x >= d.bandBend->s && x <= d.bandBend->e
                    && (toCb < 1.5 - Slack || toVb < 1.5 - Slack) && !black)
                    missing.push_back(at);
                // Pixels also covered by a band edge or the junction line are black in any case
                // and would push the dash share up, so they are not counted.
                if (d.fermiBend && x > d.fermiBend->s && x < d.fermiBend->e && toEf < 1.0 - Slack
                    && !junction && !nearBandEdge) {
                    ++fermiBendPixels;
                    fermiBendBlack += black;
                }
            }
        }
        // Comparing with an empty list makes a failure print the positions themselves.
        EXPECT_EQ(unexplained, std::vector<std::string>{}) << d.name << ": black pixels off every line";
        EXPECT_EQ(missing, std::vector<std::string>{}) << d.name << ": white pixels on a band edge's bend";
        // The bend is dashed, 8 px on and 6 off, where no other line covers it.
        if (d.fermiBend) {
            // Makes sure there are enough pixels for a share to mean something, and none to divide
            // by otherwise.
            ASSERT_GT(fermiBendPixels, 20) << d.name;
            // The tolerance is wide because a short bend holds only a few dashes and may cut one
            // at either end; shares from about 0.42 to 0.72 pass.
            EXPECT_NEAR(double(fermiBendBlack) / fermiBendPixels, 8.0 / 14.0, 0.15) << d.name;
        }
    }
}

TEST(BandDiagrams, ParticleRowsKeepOneWhiteRowFromTheirBand)
{
    // Electron Top = top row of the N-side conduction-band edge − 5; hole
    // Top = top row of the P-side valence-band edge + 12. A sprite at Top t
    // covers rows t − 8 to t + 3; columns 600 and 200 lie on the flat parts.
    for (const Diagram& d : diagrams()) {
        // For Top 218 rows 210 to 222 must be white: twelve for the sprite and row 222 as the gap.
        // Row 223 is then the first of the band edge.
        const int e = d.electronTop;
        for (int y = e - 8; y <= e + 4; ++y)
            EXPECT_FALSE(isBlack(d.picture, 600, y)) << d.name << " electron row " << y;
        EXPECT_TRUE(isBlack(d.picture, 600, e + 5)) << d.name;
        EXPECT_EQ(e + 5, d.nCb.first) << d.name;

        const int h = d.holeTop;
        // The hole hangs below its band, so the white row is above the sprite: for Top 175 that is
        // row 166, under a band edge on rows 163–165.
        for (int y = h - 9; y <= h + 3; ++y)
            EXPECT_FALSE(isBlack(d.picture, 200, y)) << d.name << " hole row " << y;
        EXPECT_TRUE(isBlack(d.picture, 200, h - 10)) << d.name;
        EXPECT_EQ(h - 12, d.pVb.first) << d.name;
    }
}

TEST(BandDiagrams, ParticlesAtHomeTouchOnlyTheBendsNextToTheJunction)
{
    // The sprites' disc: its first and last column in each of its 12 rows.
    constexpr Span Disc[12] = {{3, 8}, {2, 9}, {1, 10}, {1, 10}, {0, 11}, {0, 11},
        {0, 11}, {0, 11}, {1, 10}, {1, 10}, {2, 9}, {3, 8}};
    // Counts the black pixels under the disc. left and top refer to a point 8 px in from the
    // sprite's corner, so left = 464 covers columns 456 to 467.
    const auto touched = [&](const Raster& picture, int left, int top) {
        int black = 0;
        for (int row = 0; row < 12; ++row) {
            for (int column = Disc[row].first; column <= Disc[row].last; ++column)
                black += isBlack(picture, left - 8 + column, top - 8 + row);
        }
        return black;
    };
    constexpr int ElectronHome[] = {464, 488, 512, 544, 569, 595, 627, 659, 691, 723, 755};
    constexpr int HoleHome[] = {410, 392, 360, 328, 302, 282, 251, 219, 187, 155, 123};
    // Index of Bands00 in the table, not a voltage.
    constexpr int ZeroBias = 1;
    for (std::size_t i = 0; i < diagrams().size(); ++i) {
        const Diagram& d = diagrams()[i];
        const bool zeroBias = i == ZeroBias;
        for (const int left : ElectronHome) {
            // At 0 V the electron nearest the junction stands 4 px higher.
            const int top = zeroBias && left == 464 ? d.electronTop - 4 : d.electronTop;
            // The one electron exempted: BandsM01's bend runs to column 463, inside that sprite's
            // columns. The conversion to std::string compares the text; two plain char pointers
            // would compare addresses.
            const bool mayTouch = d.name == std::string("BandsM01") && left == 464;
            if (!mayTouch) {
                EXPECT_EQ(touched(d.picture, left, top), 0) << d.name << " electron at " << left;
            }
        }
        for (const int left : HoleHome) {
            // At 0 V the hole nearest the junction stands 4 px lower.
            const int top = zeroBias && left == 410 ? d.holeTop + 4 : d.holeTop;
            // The innermost hole is exempt except in Bands00, where it is moved clear, and in
            // Bands02, where the common row already keeps it clear.
            const bool mayTouch = left == 410 && !zeroBias && d.name != std::string("Bands02");
            if (!mayTouch) {
                EXPECT_EQ(touched(d.picture, left, top), 0) << d.name << " hole at " << left;
            }
        }
    }
    // Where they stand off the common rows, those rows would touch the bends.
    const Diagram& reverse = diagrams()[0];
    // Shows that the exemptions for BandsM01 are needed, and that touched() does find black when a
    // disc overlaps a bend.
    EXPECT_GT(touched(reverse.picture, 464, reverse.electronTop), 0);
    EXPECT_GT(touched(reverse.picture, 410, reverse.holeTop), 0);
    const Diagram& zero = diagrams()[ZeroBias];
    // The same two places as in the loop but without the 4-px shift, so the shift is shown to be
    // what keeps them clear.
    EXPECT_GT(touched(zero.picture, 464, zero.electronTop), 0);
    EXPECT_GT(touched(zero.picture, 410, zero.holeTop), 0);
}
