// The five bias states, one step at a time: what each state sets and, just
// as much, what it leaves alone. Everything a state may not touch is first
// set to a marker value, once true and once false, and must keep it.
#include "AnimationFixture.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Frame = PictureFrame* TForm1::*;
// Untouched means the dash frames must still stand at the places the test itself gave them.
enum class Dashes { Untouched, Forward, Reverse };

struct StateRow {
    int position;
    // Has to be one step away, so that the change under test passes through no other state.
    int enteredFrom;  // a neighbouring position
    std::string caption;
    Frame bandDiagram;
    Frame characteristic;
    // In these optionals a value is what the state must set, whatever stood there before; an empty
    // one means the marker must survive.
    std::optional<bool> reverseSigns;     // Image5, Image6; nullopt: left alone
    std::optional<bool> forwardSigns;     // Image33, Image34
    std::optional<bool> reversedBattery;  // Image38
    Dashes placement;
    bool dashesShown;
    int electronTop;
    int holeTop;
    // True for the states without an animation, 0 and 2: every Left returns to HomeLeft. In the
    // others the particles keep the Left they had.
    bool goesHome;
    // A state sets its own timer or stops those of its neighbours. State 0 leaves timer3 alone,
    // since single steps from 3 pass through 2, which has already stopped it.
    std::optional<bool> timer1, timer2, timer3;
};

// Positions 0, 1 and 2 appear twice, once from each side, with equal expectations: the result must
// not depend on the direction of entry.
const StateRow States[] = {
    {-1, 0, "Napětí: -0,1V", &TForm1::Image1, &TForm1::Image36, true, std::nullopt, true,
     Dashes::Reverse, true, 218, 175, false, true, std::nullopt, std::nullopt},
    {0, -1, "Napětí:  0V", &TForm1::Image2, &TForm1::Image29, false, false, std::nullopt,
     Dashes::Untouched, false, 208, 184, true, false, false, std::nullopt},
    {0, 1, "Napětí:  0V", &TForm1::Image2, &TForm1::Image29, false, false, std::nullopt,
     Dashes::Untouched, false, 208, 184, true, false, false, std::nullopt},
    {1, 0, "Napětí: 0,2V", &TForm1::Image3, &TForm1::Image30, std::nullopt, true, false,
     Dashes::Forward, true, 195, 196, false, std::nullopt, true, std::nullopt},
    {1, 2, "Napětí: 0,2V", &TForm1::Image3, &TForm1::Image30, std::nullopt, true, false,
     Dashes::Forward, true, 195, 196, false, std::nullopt, true, std::nullopt},
    {2, 1, "Napětí: 0,4V", &TForm1::Image4, &TForm1::Image32, std::nullopt, std::nullopt,
     std::nullopt, Dashes::Untouched, false, 182, 208, true, std::nullopt, false, false},
    {2, 3, "Napětí: 0,4V", &TForm1::Image4, &TForm1::Image32, std::nullopt, std::nullopt,
     std::nullopt, Dashes::Untouched, false, 182, 208, true, std::nullopt, false, false},
    {3, 2, "Napětí: 0,6V", &TForm1::Image31, &TForm1::Image35, std::nullopt, std::nullopt,
     std::nullopt, Dashes::Forward, true, 168, 222, false, std::nullopt, std::nullopt, true},
};

const Frame BandDiagrams[] = {&TForm1::Image1, &TForm1::Image2, &TForm1::Image3,
                              &TForm1::Image4, &TForm1::Image31};
const Frame Characteristics[] = {&TForm1::Image29, &TForm1::Image30, &TForm1::Image32,
                                 &TForm1::Image35, &TForm1::Image36};
const Frame DashFrames[] = {&TForm1::Image39, &TForm1::Image40, &TForm1::Image41,
                            &TForm1::Image42, &TForm1::Image43, &TForm1::Image44};

// Where the six dash frames stand at Phase 7, as (Left, Top), or at their
// marker places when nothing places them.
std::vector<std::pair<int, int>> expectedDashes(Dashes placement)
{
    // Each frame moves along one axis only: Top for the first two, Left for the other four. The
    // second coordinate is the same in all three results.
    switch (placement) {
    case Dashes::Forward:
        return {{246, 344}, {406, 356}, {260, 341}, {352, 341}, {248, 459}, {338, 459}};
    case Dashes::Reverse:
        // Not an exact mirror of the forward row: Image42 stands at 352 there, while Image44
        // stands at 350 here, so neither row can be computed from the other.
        return {{246, 356}, {406, 344}, {248, 341}, {338, 341}, {260, 459}, {350, 459}};
    case Dashes::Untouched:
        break;
    }
    // The -60 and -50 repeat the marker values that the test writes before the change; alter them
    // together.
    return {{246, -60}, {406, -60}, {-50, 341}, {-50, 341}, {-50, 459}, {-50, 459}};
}

struct StateCase {
    StateRow row;
    bool marker;
    friend std::ostream& operator<<(std::ostream& out, const StateCase& c)
    {
        return out << c.row.enteredFrom << " to " << c.row.position << ", markers "
                   << std::boolalpha << c.marker;
    }
};

// Test names may not contain a minus sign, so -1 is spelled m1: entering 0 from -1 with true
// markers gives to0fromm1_markedTrue.
std::string caseName(const testing::TestParamInfo<StateCase>& info)
{
    const StateRow& r = info.param.row;
    auto pos = [](int p) { return p < 0 ? "m" + std::to_string(-p) : std::to_string(p); };
    return "to" + pos(r.position) + "from" + pos(r.enteredFrom)
        + (info.param.marker ? "_markedTrue" : "_markedFalse");
}

// One marker value would not do: a state that wrongly sets a flag to true goes unnoticed while the
// marker is true, and shows up when it is false.
std::vector<StateCase> stateCases()
{
    std::vector<StateCase> cases;
    for (const StateRow& row : States) {
        cases.push_back({row, true});
        cases.push_back({row, false});
    }
    return cases;
}

class BiasStateTest : public AnimationFixture, public testing::WithParamInterface<StateCase> {};

// Touches only flags with no expected value; the others keep the opposite of the marker, which the
// test assigns first.
void setIfLeftAlone(const std::optional<bool>& expected, bool marker,
                    std::initializer_list<Property<bool, PictureFrame>*> flags)
{
    if (!expected)
        for (auto* flag : flags)
            *flag = marker;
}

void expectFlag(const std::optional<bool>& expected, bool marker, bool actual, const char* what)
{
    EXPECT_EQ(actual, expected.value_or(marker)) << what;
}

} // namespace

TEST_P(BiasStateTest, SetsItsItemsAndLeavesTheRestAlone)
{
    const StateRow& row = GetParam().row;
    const bool marker = GetParam().marker;
    TForm1& f = form();
    // Must come before the markers, because the handlers run on the way would overwrite them.
    stepTo(row.enteredFrom);

    // Markers everywhere the state may leave things as they were, and values
    // it must overwrite everywhere else.
    Phase = 7;
    // Matches no state's caption, so a handler that forgets the label fails.
    f.Label1->Caption = "?";
    for (Frame frame : BandDiagrams)
        (f.*frame)->Visible = marker;
    for (Frame frame : Characteristics)
        (f.*frame)->Visible = marker;
    // Starts from the opposite of the expected value, so the state has to write the flag in both
    // marker cases.
    for (Frame frame : DashFrames)
        (f.*frame)->Visible = !row.dashesShown;
    f.Image39->Top = -60;
    f.Image40->Top = -60;
    for (PictureFrame* frame : {f.Image41, f.Image42, f.Image43, f.Image44})
        frame->Left = -50;
    // All five get the opposite of the marker first, and the three calls below then put the marker
    // on those the state must leave alone. Swapping the order would wipe the markers.
    for (auto* sign : {f.Image5, f.Image6, f.Image33, f.Image34, f.Image38})
        sign->Visible = !marker;
    setIfLeftAlone(row.reverseSigns, marker, {&f.Image5->Visible, &f.Image6->Visible});
    setIfLeftAlone(row.forwardSigns, marker, {&f.Image33->Visible, &f.Image34->Visible});
    setIfLeftAlone(row.reversedBattery, marker, {&f.Image38->Visible});
    // The 3 px shift tells a particle sent home from one left in place, a Top of 1 is on no
    // expected row, and hiding every third particle shows whether the state disturbs visibility.
    for (int i = FirstElectron; i <= LastHole; ++i) {
        f.Particles[i]->Left = f.HomeLeft[i] + 3;
        f.Particles[i]->Top = 1;
        f.Particles[i]->Visible = i % 3 != 0;
    }
    for (Timer* timer : {f.Timer1, f.Timer2, f.Timer3})
        timer->Enabled = marker;

    select(row.position);

    EXPECT_EQ(f.Label1->Caption.get(), row.caption);
    // Exactly one diagram may remain: with true markers the state must hide the other four, with
    // false ones it must show its own.
    for (Frame frame : BandDiagrams)
        EXPECT_EQ((f.*frame)->Visible, frame == row.bandDiagram);
    for (Frame frame : Characteristics)
        EXPECT_EQ((f.*frame)->Visible, frame == row.characteristic);
    expectFlag(row.reverseSigns, marker, f.Image5->Visible, "Image5");
    expectFlag(row.reverseSigns, marker, f.Image6->Visible, "Image6");
    expectFlag(row.forwardSigns, marker, f.Image33->Visible, "Image33");
    expectFlag(row.forwardSigns, marker, f.Image34->Visible, "Image34");
    expectFlag(row.reversedBattery, marker, f.Image38->Visible, "Image38");

    const auto dashes = expectedDashes(row.placement);
    for (std::size_t k = 0; k < dashes.size(); ++k) {
        const PictureFrame& frame = *(f.*DashFrames[k]);
        EXPECT_EQ(frame.Left, dashes[k].first) << "dash frame " << k;
        EXPECT_EQ(frame.Top, dashes[k].second) << "dash frame " << k;
        EXPECT_EQ(frame.Visible, row.dashesShown) << "dash frame " << k;
    }

    for (int i = FirstElectron; i <= LastHole; ++i) {
        const bool electron = i <= LastElectron;
        int top = electron ? row.electronTop : row.holeTop;
        // At 0 V particles 1 and 12 stand off the common rows, so their heights replace the value
        // chosen above.
        if (row.position == 0 && i == 1)
            top = 204;
        if (row.position == 0 && i == 12)
            top = 188;
        EXPECT_EQ(f.Particles[i]->Top, top) << "particle " << i;
        EXPECT_EQ(f.Particles[i]->Left, f.HomeLeft[i] + (row.goesHome ? 0 : 3)) << "particle " << i;
        EXPECT_EQ(f.Particles[i]->Visible, i % 3 != 0) << "particle " << i;
    }

    expectFlag(row.timer1, marker, f.Timer1->Enabled, "Timer1");
    expectFlag(row.timer2, marker, f.Timer2->Enabled, "Timer2");
    expectFlag(row.timer3, marker, f.Timer3->Enabled, "Timer3");
    // Changing the bias places the dashes for the current Phase but must not advance it.
    EXPECT_EQ(Phase, 7);
    // Image37 got no marker and belongs to no state, so it must be in place and visible after
    // every change. The parentheses keep the commas in the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(frameState(*f.Image37), (FrameState{232, 312, true}));
}

INSTANTIATE_TEST_SUITE_P(EveryState, BiasStateTest, testing::ValuesIn(stateCases()), caseName);

// What the user sees of the polarity after single steps: states 2 and 3
// keep the forward signs of 0.2 V, and 0 V keeps the reversed battery of
// -0.1 V until 0.2 V is reached.
TEST(BiasSignsTest, SignsAndBatteryFollowTheStepsTaken)
{
    struct Case {
        std::vector<int> steps;
        bool reverseSigns, forwardSigns, reversedBattery;
    };
    const Case cases[] = {
        {{}, false, false, false},
        {{-1}, true, false, true},
        {{-1, 0}, false, false, true},
        {{-1, 0, 1}, false, true, false},
        {{1, 2}, false, true, false},
        {{1, 2, 3}, false, true, false},
        {{1, 2, 3, 2, 1, 0}, false, false, false},
    };
    for (const Case& c : cases) {
        // A new window for each case, so no sign carries over from the previous road. Without the
        // fixture, Form1 is set by hand before create and cleared before the window goes out of
        // scope.
        TForm1 f;
        Form1 = &f;
        f.create();
        for (int position : c.steps)
            f.ScrollBar1->Position = position;
        std::string road;
        for (int position : c.steps)
            road += std::to_string(position) + ' ';
        SCOPED_TRACE("steps: " + road);
        EXPECT_EQ(f.Image5->Visible, c.reverseSigns);
        EXPECT_EQ(f.Image6->Visible, c.reverseSigns);
        EXPECT_EQ(f.Image33->Visible, c.forwardSigns);
        EXPECT_EQ(f.Image34->Visible, c.forwardSigns);
        EXPECT_EQ(f.Image38->Visible, c.reversedBattery);
        Form1 = nullptr;
    }
}

using BiasSelectorTest = AnimationFixture;

TEST_F(BiasSelectorTest, LeavingAnAnimatedStateStopsItsTimerAndSendsEveryoneHome)
{
    struct Case {
        int animated, timerIndex, leaveTo, ticks;
    };
    // The 0.6 V case leaves with some particles hidden; they stay hidden.
    const Case cases[] = {{-1, 1, 0, 30}, {1, 2, 0, 30}, {1, 2, 2, 30}, {3, 3, 2, 40}};
    for (const Case& c : cases) {
        SCOPED_TRACE("from " + std::to_string(c.animated) + " to " + std::to_string(c.leaveTo));
        TForm1& f = form();
        stepTo(c.animated);
        Timer* timer = c.timerIndex == 1 ? f.Timer1 : c.timerIndex == 2 ? f.Timer2 : f.Timer3;
        for (int tick = 0; tick < c.ticks; ++tick)
            timer->tick();
        // Recorded after the ticks and before leaving, so the comparison isolates what the step
        // itself does to visibility.
        std::vector<bool> shown;
        for (int i = FirstElectron; i <= LastHole; ++i)
            shown.push_back(f.Particles[i]->Visible);
        stepTo(c.leaveTo);
        EXPECT_FALSE(f.Timer1->Enabled || f.Timer2->Enabled || f.Timer3->Enabled);
        for (int i = FirstElectron; i <= LastHole; ++i) {
            EXPECT_EQ(f.Particles[i]->Left, f.HomeLeft[i]) << "particle " << i;
            // The list starts at 0 with the first electron, hence i - 1, which relies on
            // FirstElectron being 1.
            EXPECT_EQ(f.Particles[i]->Visible, shown[static_cast<std::size_t>(i - 1)])
                << "particle " << i;
        }
        // The cases share one window, so each hands it back at 0 V for the next to step from.
        stepTo(0);
    }
}
