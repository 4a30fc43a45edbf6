// The current indicator: the phase counter and the two placements of the six
// dash frames, on their own and as the first and last thing of every tick.
#include "AnimationFixture.h"

#include <vector>

namespace {

using Placement = void (*)();

struct DashFrame {
    const char* name;
    PictureFrame* TForm1::*frame;
    bool vertical;  // moved by Top, else by Left
    int fixed;      // the other coordinate, which never changes
};

const DashFrame DashFrames[] = {
    {"Image39", &TForm1::Image39, true, 246},  {"Image40", &TForm1::Image40, true, 406},
    {"Image41", &TForm1::Image41, false, 341}, {"Image42", &TForm1::Image42, false, 341},
    {"Image43", &TForm1::Image43, false, 459}, {"Image44", &TForm1::Image44, false, 459},
};

int movedCoordinate(TForm1& f, const DashFrame& d)
{
    const PictureFrame& frame = *(f.*d.frame);
    return d.vertical ? frame.Top : frame.Left;
}

std::vector<int> dashPositions(TForm1& f)
{
    std::vector<int> positions;
    for (const DashFrame& d : DashFrames)
        positions.push_back(movedCoordinate(f, d));
    return positions;
}

struct PlacementCase {
    const char* name;
    Placement place;
    // In the order of DashFrames.
    std::vector<int> atPhase0;
    std::vector<int> atPhase7;
    // Screen direction of each frame's dashes: +1 right or down, -1 left or up.
    std::vector<int> direction;
};

const PlacementCase Placements[] = {
    // Clockwise: up the left wire, right along the top, down the right wire,
    // left along the bottom.
    {"forward", PlaceDashesForward,
     {358, 342, 246, 338, 262, 352}, {344, 356, 260, 352, 248, 338},
     {-1, +1, +1, +1, -1, -1}},
    {"reverse", PlaceDashesReverse,
     {342, 358, 262, 352, 246, 336}, {356, 344, 248, 338, 260, 350},
     {+1, -1, -1, -1, +1, +1}},
};

} // namespace

using CurrentIndicatorTest = AnimationFixture;

TEST_F(CurrentIndicatorTest, PhaseCountsZeroToSevenAndWraps)
{
    std::vector<int> seen;
    for (int tick = 0; tick < 17; ++tick) {
        StepPhase();
        seen.push_back(Phase);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 0, 1, 2, 3, 4, 5, 6, 7, 0, 1}));
}

TEST_F(CurrentIndicatorTest, PlacementsSpanTheirRangesOverEightPhases)
{
    for (const PlacementCase& c : Placements) {
        SCOPED_TRACE(c.name);
        Phase = 0;
        c.place();
        EXPECT_EQ(dashPositions(form()), c.atPhase0);
        Phase = 7;
        c.place();
        EXPECT_EQ(dashPositions(form()), c.atPhase7);
    }
}

// Each strip repeats every 16 px, so a frame falling back 14 px on the wrap
// is the same as 2 px further on: the dashes must advance 2 px in their
// direction on every step of the phase, the wrap included.
TEST_F(CurrentIndicatorTest, DashesCrawlTwoPixelsPerPhaseInTheCurrentsDirection)
{
    for (const PlacementCase& c : Placements) {
        for (int p = 0; p < 8; ++p) {
            Phase = p;
            c.place();
            const std::vector<int> before = dashPositions(form());
            StepPhase();
            c.place();
            const std::vector<int> after = dashPositions(form());
            for (std::size_t k = 0; k < before.size(); ++k) {
                const int advance = ((after[k] - before[k]) * c.direction[k] % 16 + 16) % 16;
                EXPECT_EQ(advance, 2) << c.name << ' ' << DashFrames[k].name << " phase " << p;
            }
        }
    }
}

TEST_F(CurrentIndicatorTest, PlacementsMoveNothingElse)
{
    TForm1& f = form();
    for (const DashFrame& d : DashFrames)
        (f.*d.frame)->Visible = d.vertical;  // some shown, some hidden
    for (const PlacementCase& c : Placements) {
        SCOPED_TRACE(c.name);
        Phase = 5;
        SceneState expected = sceneState(f);
        c.place();
        EXPECT_EQ(Phase, 5);
        // Only the moved coordinate of each dash frame may differ.
        for (const DashFrame& d : DashFrames) {
            PictureFrame* frame = f.*d.frame;
            EXPECT_EQ(d.vertical ? frame->Left : frame->Top, d.fixed) << d.name;
            const auto& frames = f.Panel2->scene()->frames();
            for (std::size_t k = 0; k < frames.size(); ++k) {
                if (frames[k].get() == frame)
                    expected.frames[k] = frameState(*frame);
            }
        }
        EXPECT_EQ(sceneState(f), expected);
    }
}

// Every tick steps Phase once, first, and places the dashes last, in its
// own direction, whatever the bias state and whichever timer is enabled.
TEST_F(CurrentIndicatorTest, EveryTickStepsPhaseThenPlacesItsDashes)
{
    struct Case {
        const char* name;
        void (TForm1::*tick)(Component*);
        Placement place;
    };
    const Case cases[] = {
        {"Timer1Timer", &TForm1::Timer1Timer, PlaceDashesReverse},
        {"Timer2Timer", &TForm1::Timer2Timer, PlaceDashesForward},
        {"Timer3Timer", &TForm1::Timer3Timer, PlaceDashesForward},
    };
    TForm1& f = form();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int start : {3, 7}) {
            Phase = start;
            (f.*c.tick)(nullptr);
            const int stepped = (start + 1) % 8;
            EXPECT_EQ(Phase, stepped);
            const std::vector<int> placedByTick = dashPositions(f);
            c.place();
            EXPECT_EQ(placedByTick, dashPositions(f));
        }
    }
}

TEST_F(CurrentIndicatorTest, FirstPlacementAfterStartUsesPhaseZero)
{
    select(1);
    EXPECT_EQ(form().Image41->Left, 246);
    form().Timer2Timer(form().Timer2);
    EXPECT_EQ(form().Image41->Left, 248);
}

TEST_F(CurrentIndicatorTest, PhaseOutlivesBiasChanges)
{
    TForm1& f = form();
    select(1);
    for (int tick = 0; tick < 3; ++tick)
        f.Timer2Timer(f.Timer2);
    select(0);
    select(2);
    select(3);
    EXPECT_EQ(Phase, 3);  // the selector never steps it
    select(2);
    select(1);
    EXPECT_EQ(dashPositions(f), (std::vector<int>{352, 348, 252, 344, 256, 346}));
}

using CurrentIndicatorDeathTest = AnimationFixture;

TEST_F(CurrentIndicatorDeathTest, PhaseOutsideItsRangeIsCaught)
{
    const int saved = Phase;
    Phase = 8;
    // The assertions carry no message: glibc prints their expressions.
    EXPECT_DEATH(StepPhase(), "Assertion `phaseInRange\\(\\)' failed");
    Phase = -1;
    EXPECT_DEATH(PlaceDashesForward(), "Assertion `Form1 && phaseInRange\\(\\)' failed");
    Phase = saved;
}
