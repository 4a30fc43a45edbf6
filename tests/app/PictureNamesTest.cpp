// The names on the picture, in every state and language: each lies beside
// its own line, in white margins of the scene that no line, sign, curve,
// circuit or particle ever reaches while the state's animation runs, inside
// the scene and clear of the control panel and of every other name. Every
// expectation comes from the band tables that draw the pictures.
#include "FormFixture.h"
#include "Languages.h"
#include "PictureNames.h"

#include <array>
#include <string>
#include <vector>

namespace {

struct State {
    int position;
    BandLines (*lines)();
    void (TForm1::*tick)(Component*);  // the state's animation, if it has one
};

const State States[] = {
    {-1, BandsM01Lines, &TForm1::Timer1Timer},
    {0, Bands00Lines, nullptr},
    {1, Bands02Lines, &TForm1::Timer2Timer},
    {2, Bands04Lines, nullptr},
    {3, Bands06Lines, &TForm1::Timer3Timer},
};

// Long enough for every particle of each animation to go all its way round.
constexpr int Ticks = 200;

std::string describe(const Annotation& a)
{
    std::string text;
    for (const TextRun& run : a.runs)
        text += run.subscript ? "_" + run.text : run.text;
    return (a.disc ? std::string("disc") : "\"" + text + "\"") + " at " + std::to_string(a.box.left)
        + "," + std::to_string(a.box.top);
}

// The annotation whose text is exactly `runs` and that is aligned `align`.
const Annotation* find(const std::vector<Annotation>& all, const std::vector<TextRun>& runs, TextAlign align)
{
    for (const Annotation& a : all) {
        if (a.runs == runs && a.align == align)
            return &a;
    }
    return nullptr;
}

std::vector<TextRun> symbol(const PictureNameTexts::Symbol& s)
{
    return {{s.letter}, {s.subscript, true}};
}

// A name lies beside a line's outer end: within three rows above or below
// the line, starting at a left end or ending at a right end.
void expectBeside(const Annotation* name, const FlatLine& line, bool leftEnd, int left, int top,
                  const std::string& what)
{
    ASSERT_NE(name, nullptr) << what;
    const int first = top + line.rows.first;
    const int last = top + line.rows.last;
    const bool above = name->box.bottom() <= first && first - name->box.bottom() <= 3;
    const bool below = name->box.top > last && name->box.top - last <= 3;
    EXPECT_TRUE(above || below) << what << ": " << describe(*name) << ", line rows " << first << "-" << last;
    if (leftEnd)
        EXPECT_EQ(name->box.left, left + line.outerColumn) << what;
    else
        EXPECT_EQ(name->box.right(), left + line.outerColumn + 1) << what;
}

// Every pixel of the scene under every annotation is white.
bool expectWhiteUnder(const TForm1& f, const std::vector<Annotation>& names, const std::string& when)
{
    const Scene& scene = *f.Panel2->scene();
    bool white = true;
    for (const Annotation& a : names) {
        const Raster under = scene.render(a.box);
        int other = 0;
        for (int y = 0; y < under.height(); ++y)
            for (int x = 0; x < under.width(); ++x)
                other += !(under.at(x, y) == White);
        EXPECT_EQ(other, 0) << describe(a) << " covers drawn pixels " << when;
        white = white && other == 0;
    }
    return white;
}

} // namespace

using PictureNamesTest = FormFixture;

TEST_F(PictureNamesTest, EachNameLiesBesideItsLineInAWhiteMarginThatNothingEverCrosses)
{
    TForm1& f = form();
    ASSERT_TRUE(f.lesson().perform(Command::Labels));
    for (const ProgramTexts* texts : languages()) {
        if (f.lesson().language().code != texts->language.code) {
            ASSERT_TRUE(f.lesson().perform(Command::Language));
        }
        ASSERT_EQ(f.lesson().language().code, texts->language.code);
        const PictureNameTexts& words = texts->names;
        // Up through the states and back down, so that each state is
        // entered as a person would enter it.
        for (const State& state : States) {
            f.ScrollBar1->Position = state.position;
            const std::string where = texts->language.code + " at position " + std::to_string(state.position);
            const std::vector<Annotation> names = f.Panel2->Annotations.get();
            ASSERT_EQ(names, pictureNames(state.lines(), 8, 8, words)) << where;

            const BandLines lines = state.lines();
            const int left = f.Image2->Left;
            const int top = f.Image2->Top;
            expectBeside(find(names, symbol(words.conduction), TextAlign::Left), lines.pConduction, true, left,
                         top, where + ", P conduction");
            expectBeside(find(names, symbol(words.valence), TextAlign::Left), lines.pValence, true, left, top,
                         where + ", P valence");
            expectBeside(find(names, symbol(words.fermi), TextAlign::Left), lines.pFermi, true, left, top,
                         where + ", P Fermi");
            expectBeside(find(names, symbol(words.fermi), TextAlign::Right), lines.nFermi, false, left, top,
                         where + ", N Fermi");
            expectBeside(find(names, symbol(words.conduction), TextAlign::Right), lines.nConduction, false,
                         left, top, where + ", N conduction");
            expectBeside(find(names, symbol(words.valence), TextAlign::Right), lines.nValence, false, left,
                         top, where + ", N valence");
            const Annotation* junction = find(names, {{words.junction}}, TextAlign::Centre);
            ASSERT_NE(junction, nullptr) << where;
            EXPECT_EQ(junction->anchorX(), left + (lines.junctionColumns.first + lines.junctionColumns.last) / 2);
            EXPECT_LE(top + lines.junctionRows.first - junction->box.bottom(), 3) << where;
            EXPECT_GE(top + lines.junctionRows.first - junction->box.bottom(), 1) << where;

            // The legend: a disc of each particle's colour and of the
            // operating point's, each with its word.
            for (const Rgb colour : {ElectronOrange, HoleBlue, Red}) {
                EXPECT_TRUE(std::any_of(names.begin(), names.end(),
                                        [&](const Annotation& a) { return a.disc == colour && a.runs.empty(); }))
                    << where;
            }
            for (const std::string* word : {&words.electron, &words.hole, &words.operatingPoint})
                EXPECT_NE(find(names, {{*word}}, TextAlign::Left), nullptr) << where << ": " << *word;

            for (std::size_t i = 0; i < names.size(); ++i) {
                EXPECT_TRUE(f.Panel2->bounds().contains(names[i].box)) << where << ": " << describe(names[i]);
                EXPECT_FALSE(names[i].box.intersects(f.Panel1->bounds())) << where << ": " << describe(names[i]);
                for (std::size_t j = i + 1; j < names.size(); ++j)
                    EXPECT_FALSE(names[i].box.intersects(names[j].box))
                        << where << ": " << describe(names[i]) << " and " << describe(names[j]);
            }

            bool white = expectWhiteUnder(f, names, where);
            for (int tick = 1; state.tick && white && tick <= Ticks; ++tick) {
                (f.*state.tick)(nullptr);
                white = expectWhiteUnder(f, names, where + ", tick " + std::to_string(tick));
            }
        }
        f.ScrollBar1->Position = 0;
    }
}

TEST_F(PictureNamesTest, NamesAreShownOnlyWhenAskedForAndFollowTheStateAndTheLanguage)
{
    TForm1& f = form();
    EXPECT_TRUE(f.Panel2->Annotations.get().empty());
    f.ScrollBar1->Position = 1;
    EXPECT_TRUE(f.Panel2->Annotations.get().empty()) << "none until asked for";
    f.lesson().perform(Command::Labels);
    EXPECT_EQ(f.Panel2->Annotations.get(), pictureNames(Bands02Lines(), 8, 8, czechTexts().names));
    f.ScrollBar1->Position = 3;  // a jump: names of where it ends
    EXPECT_EQ(f.Panel2->Annotations.get(), pictureNames(Bands06Lines(), 8, 8, czechTexts().names));
    f.lesson().perform(Command::Language);
    EXPECT_EQ(f.Panel2->Annotations.get(), pictureNames(Bands06Lines(), 8, 8, englishTexts().names));
    f.lesson().perform(Command::Labels);
    EXPECT_TRUE(f.Panel2->Annotations.get().empty());
}
