// Where each name goes. A line's name sits at the line's outer end, just
// above or below it: on the side away from the particles' row (the holes
// travel between the P side's valence-band edge and Fermi level, the
// electrons between the N side's Fermi level and conduction-band edge), and
// alone in the band gap on either side. The legend fills the white band
// between the letters and the junction line.
#include "PictureNames.h"

#include <cassert>
#include <string>
#include <utility>

namespace {

constexpr int NameWidth = 28;   // room for a letter and its subscript
constexpr int TextHeight = 15;  // a line of annotation text
constexpr int LineGap = 2;      // white rows between a line and its name
constexpr int JunctionNameWidth = 121;

// The legend: two rows of entries, centred on the junction line, level
// with the letters P and N and well above the junction's name.
constexpr int LegendTop = 15;
constexpr int LegendRowStep = 20;
constexpr int LegendGap = 24;    // between entries
constexpr int DiscTextGap = 4;
constexpr int ParticleDisc = 12;  // as large as the particles
constexpr int PointDisc = 8;
constexpr int ParticleWordWidth = 80;
constexpr int PointWordWidth = 120;
constexpr int MeaningWidth = 190;

enum class Side { Above, Below };
enum class End { Left, Right };

std::vector<TextRun> symbolRuns(const PictureNameTexts::Symbol& symbol)
{
    return {{symbol.letter}, {symbol.subscript, true}};
}

class Names {
public:
    Names(int left, int top)
        : m_left(left)
        , m_top(top)
    {
    }

    void line(const FlatLine& line, End end, Side side, const PictureNameTexts::Symbol& symbol)
    {
        const int top = side == Side::Above ? m_top + line.rows.first - LineGap - TextHeight
                                            : m_top + line.rows.last + 1 + LineGap;
        // The text starts at a left end and ends at a right end.
        const int left = end == End::Left ? m_left + line.outerColumn
                                          : m_left + line.outerColumn + 1 - NameWidth;
        m_all.push_back({symbolRuns(symbol), std::nullopt,
                         end == End::Left ? TextAlign::Left : TextAlign::Right,
                         {left, top, NameWidth, TextHeight}});
    }

    void junction(const BandLines& lines, const std::string& name)
    {
        const int centre = m_left + (lines.junctionColumns.first + lines.junctionColumns.last) / 2;
        const int top = m_top + lines.junctionRows.first - LineGap - TextHeight;
        m_all.push_back({{{name}}, std::nullopt, TextAlign::Centre,
                         {centre - JunctionNameWidth / 2, top, JunctionNameWidth, TextHeight}});
    }

    // One row of the legend: each entry a disc or none, then its words.
    struct Entry {
        std::optional<Rgb> disc;
        int discSize = 0;
        std::vector<TextRun> words;
        int width = 0;
    };
    void legendRow(int row, int centre, const std::vector<Entry>& entries)
    {
        int width = -LegendGap;
        for (const Entry& entry : entries)
            width += LegendGap + (entry.disc ? ParticleDisc + DiscTextGap : 0) + entry.width;
        int x = centre - width / 2;
        const int top = m_top + LegendTop + row * LegendRowStep;
        for (const Entry& entry : entries) {
            if (entry.disc) {
                // Centred in a particle's room, so the words line up.
                const int inset = (ParticleDisc - entry.discSize) / 2;
                const int discTop = top + (TextHeight - ParticleDisc) / 2 + inset;
                m_all.push_back({{}, entry.disc, TextAlign::Left,
                                 {x + inset, discTop, entry.discSize, entry.discSize}});
                x += ParticleDisc + DiscTextGap;
            }
            m_all.push_back({entry.words, std::nullopt, TextAlign::Left, {x, top, entry.width, TextHeight}});
            x += entry.width + LegendGap;
        }
    }

    std::vector<Annotation> take() { return std::move(m_all); }

private:
    int m_left;
    int m_top;
    std::vector<Annotation> m_all;
};

} // namespace

std::vector<Annotation> pictureNames(const BandLines& lines, int left, int top,
                                     const PictureNameTexts& words)
{
    Names names(left, top);
    names.line(lines.pConduction, End::Left, Side::Above, words.conduction);
    names.line(lines.pValence, End::Left, Side::Above, words.valence);
    names.line(lines.pFermi, End::Left, Side::Below, words.fermi);
    names.line(lines.nFermi, End::Right, Side::Above, words.fermi);
    names.line(lines.nConduction, End::Right, Side::Below, words.conduction);
    names.line(lines.nValence, End::Right, Side::Below, words.valence);
    names.junction(lines, words.junction);

    const int centre = left + (lines.junctionColumns.first + lines.junctionColumns.last) / 2;
    names.legendRow(0, centre,
                    {{ElectronOrange, ParticleDisc, {{words.electron}}, ParticleWordWidth},
                     {HoleBlue, ParticleDisc, {{words.hole}}, ParticleWordWidth},
                     {Red, PointDisc, {{words.operatingPoint}}, PointWordWidth}});
    std::vector<Names::Entry> symbols;
    for (const auto* symbol : {&words.conduction, &words.valence, &words.fermi}) {
        auto runs = symbolRuns(*symbol);
        runs.push_back({" " + symbol->meaning});
        symbols.push_back({std::nullopt, 0, std::move(runs), MeaningWidth});
    }
    names.legendRow(1, centre, symbols);
    return names.take();
}
