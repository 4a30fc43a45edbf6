// The characteristic's glyph masks, drawn by hand at their final size: stems
// 2 px wide and black, curves and diagonals smoothed in greys. The digits are
// those of the axis labels (0 to 6), the letters those of "I/mA" and "U/V".
#include "CurveGlyphs.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <iterator>

namespace Characteristic {

namespace {

// The fourteen greys, from the faintest edge ('1') to the darkest ('E').
constexpr std::array<std::uint8_t, 14> Greys{240, 227, 215, 202, 190, 177, 165,
                                             152, 140, 127, 115, 102, 90, 77};
constexpr std::string_view GreyMarks = "123456789ABCDE";

constexpr bool isMaskCharacter(char c)
{
    return c == '#' || c == '.' || GreyMarks.find(c) != std::string_view::npos;
}

// A mask is a rectangle of mask characters with ink on all four edges.
constexpr bool isTightMask(std::span<const std::string_view> rows)
{
    if (rows.empty() || rows.front().empty())
        return false;
    const std::size_t width = rows.front().size();
    bool leftInked = false;
    bool rightInked = false;
    for (std::string_view row : rows) {
        if (row.size() != width)
            return false;
        for (char c : row)
            if (!isMaskCharacter(c))
                return false;
        leftInked = leftInked || row.front() != '.';
        rightInked = rightInked || row.back() != '.';
    }
    const auto inked = [](std::string_view row) { return row.find_first_not_of('.') != row.npos; };
    return leftInked && rightInked && inked(rows.front()) && inked(rows.back());
}

// Digits, 8 rows tall.
constexpr std::string_view Zero[] = {
    "3###3",
    "##6##",
    "##.##",
    "##.##",
    "##.##",
    "##.##",
    "##6##",
    "3###3",
};
constexpr std::string_view One[] = {
    "..##",
    ".###",
    "#B##",
    "5.##",
    "..##",
    "..##",
    "..##",
    "..##",
};
constexpr std::string_view Two[] = {
    "4###4",
    "##6##",
    "...##",
    "..##9",
    ".##C.",
    "##C..",
    "##...",
    "#####",
};
constexpr std::string_view Three[] = {
    "4###4",
    "##6##",
    "...##",
    ".###6",
    "...##",
    "##.##",
    "##6##",
    "4###4",
};
constexpr std::string_view Four[] = {
    "...##.",
    "..###.",
    ".9###.",
    ".#8##.",
    "#A.##.",
    "######",
    "...##.",
    "...##.",
};
constexpr std::string_view Five[] = {
    ".####",
    ".##..",
    ".##..",
    "####5",
    "...##",
    "##.##",
    "##6##",
    "4###4",
};
constexpr std::string_view Six[] = {
    "4###4",
    "##6##",
    "##...",
    "####5",
    "##6##",
    "##.##",
    "##6##",
    "4###4",
};
constexpr std::string_view Minus[] = {
    "###",
};
constexpr std::string_view Point[] = {
    "##",
    "##",
};

// Quantity names, capitals 10 rows tall.
constexpr std::string_view ItalicIRows[] = {
    ".3##",
    ".9#E",
    ".E#E",
    ".##8",
    ".##2",
    "2##.",
    "8##.",
    "E#E.",
    "E#9.",
    "##3.",
};
constexpr std::string_view ItalicURows[] = {
    ".##5...4##",
    "1##....B#E",
    "6##....E#D",
    "C#E....##7",
    "E#C....##1",
    "##6...4##.",
    "##2...B#E.",
    "##6...##9.",
    "E##EE###..",
    ".C####D...",
};
constexpr std::string_view ItalicVRows[] = {
    "##2...8##",
    "##5...##5",
    "E#9..7#E.",
    "C#D..##4.",
    "7#E.6#E..",
    "3#E.##3..",
    ".##5#E...",
    ".##E#2...",
    ".E##E....",
    ".E##1....",
};
constexpr std::string_view SmallMRows[] = {
    "#EC##6C##7",
    "##EE##ED##",
    "##..##..##",
    "##..##..##",
    "##..##..##",
    "##..##..##",
    "##..##..##",
};
constexpr std::string_view CapitalARows[] = {
    "...###...",
    "..2###2..",
    "..D#C#D..",
    "..##.##..",
    ".3#E.E#3.",
    ".D#A2A#D.",
    ".#######.",
    "3##CCC##3",
    "D#A...A#D",
    "##1...1##",
};
// Solid black, no smoothing: 2 px in every row, four columns of lean over 12 rows.
constexpr std::string_view SlashRows[] = {
    "....##",
    "....##",
    "...##.",
    "...##.",
    "...##.",
    "..##..",
    "..##..",
    ".##...",
    ".##...",
    ".##...",
    "##....",
    "##....",
};

static_assert(isTightMask(Zero) && isTightMask(One) && isTightMask(Two) && isTightMask(Three)
              && isTightMask(Four) && isTightMask(Five) && isTightMask(Six)
              && isTightMask(Minus) && isTightMask(Point));
static_assert(isTightMask(ItalicIRows) && isTightMask(ItalicURows) && isTightMask(ItalicVRows)
              && isTightMask(SmallMRows) && isTightMask(CapitalARows) && isTightMask(SlashRows));

// The minus sits at half the height of a small letter, the point on the baseline.
constexpr int MinusDrop = 5;
constexpr int PointDrop = 6;

constexpr Glyph Digits[] = {{Zero}, {One}, {Two}, {Three}, {Four}, {Five}, {Six}};
constexpr Glyph MinusGlyph{Minus, MinusDrop};
constexpr Glyph PointGlyph{Point, PointDrop};

bool isInk(char mask)
{
    return mask != '.';
}

// Masks hold only mask characters; the static_asserts above see to that.
Rgb inkColour(char mask)
{
    if (mask == '#')
        return Black;
    const std::uint8_t grey = Greys[GreyMarks.find(mask)];
    return {grey, grey, grey};
}

const Glyph& numberGlyph(char c)
{
    if (c == '-')
        return MinusGlyph;
    if (c == '.')
        return PointGlyph;
    assert(c >= '0' && c < '0' + static_cast<int>(std::size(Digits)));
    return Digits[c - '0'];
}

} // namespace

constexpr Glyph ItalicI{ItalicIRows};
constexpr Glyph ItalicU{ItalicURows};
constexpr Glyph ItalicV{ItalicVRows};
constexpr Glyph SmallM{SmallMRows};
constexpr Glyph CapitalA{CapitalARows};
constexpr Glyph Slash{SlashRows};

void drawGlyph(Raster& raster, const Glyph& glyph, int left, int top)
{
    for (int y = 0; y < glyph.height(); ++y) {
        const std::string_view row = glyph.rows[static_cast<std::size_t>(y)];
        for (int x = 0; x < glyph.width(); ++x) {
            const char mask = row[static_cast<std::size_t>(x)];
            if (isInk(mask))
                raster.set(left + x, top + y, inkColour(mask));
        }
    }
}

void drawNumber(Raster& raster, std::string_view text, int left, int top)
{
    for (char c : text) {
        const Glyph& glyph = numberGlyph(c);
        drawGlyph(raster, glyph, left, top + glyph.drop);
        left += glyph.width() + 1;
    }
}

} // namespace Characteristic
