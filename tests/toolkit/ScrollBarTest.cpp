// What the scroll bar does with keys, clicks, drags and the wheel, driven
// directly: the repeat timer is ticked by hand, as a windowing layer would.
// The bar is the program's: 121 x 17 over -1..3, arrows and thumb 17 px.
#include "ScrollBar.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

using Part = ScrollBar::Part;
using BarKey = NavigationKey;

class Bar : public ::testing::Test {
protected:
    Bar()
    {
        bar.OnChange = [this](Component*) { changes.push_back(bar.Position); };
    }
    // Points inside each part at the bar's middle row.
    static constexpr int Row = 8;
    static constexpr int LeftArrow = 8;
    static constexpr int RightArrow = 112;

    ScrollBar bar{nullptr, {32, 72, 121, 17}, -1, 3, 0};
    std::vector<int> changes;
};

} // namespace

TEST_F(Bar, PartsTileTheBarAndTheThumbStepsEvenly)
{
    const int thumbLeft[] = {17, 35, 52, 70, 87};  // positions -1 to 3
    for (int position = -1; position <= 3; ++position) {
        bar.Position = position;
        EXPECT_EQ(bar.partRect(Part::Thumb), (Rect{thumbLeft[position + 1], 0, 17, 17}));
        int x = 0;
        for (Part part : {Part::LineLeft, Part::PageLeft, Part::Thumb, Part::PageRight, Part::LineRight}) {
            const Rect r = bar.partRect(part);
            EXPECT_EQ(r.left, x) << "position " << position;
            EXPECT_EQ(r.height, 17);
            x = r.right();
        }
        EXPECT_EQ(x, 121);
    }
    EXPECT_EQ(bar.partAt(0, 0), Part::LineLeft);
    EXPECT_EQ(bar.partAt(120, 16), Part::LineRight);
    EXPECT_EQ(bar.partAt(121, 8), Part::None);
    EXPECT_EQ(bar.partAt(60, 17), Part::None);
}

TEST_F(Bar, KeysStepOrJumpAndRaiseOneChangeEach)
{
    struct Press {
        BarKey key;
        int position;  // after the key
    };
    const Press presses[] = {
        {BarKey::Right, 1}, {BarKey::Up, 2}, {BarKey::PageUp, 3}, {BarKey::Right, 3},  // at Max: nothing
        {BarKey::Left, 2}, {BarKey::Down, 1}, {BarKey::PageDown, 0}, {BarKey::Home, -1}, {BarKey::Left, -1},
        {BarKey::End, 3}, {BarKey::End, 3}, {BarKey::Home, -1},
    };
    std::vector<int> expected;
    int previous = bar.Position;
    for (const Press& press : presses) {
        bar.navigate(press.key);
        EXPECT_EQ(bar.Position, press.position);
        if (press.position != previous)
            expected.push_back(press.position);
        previous = press.position;
    }
    EXPECT_EQ(changes, expected);
}

TEST_F(Bar, HeldArrowStepsAtOnceThenRepeatsWhileThePointerStaysOnIt)
{
    bar.mousePress(RightArrow, Row);
    EXPECT_EQ(changes, (std::vector<int>{1}));
    EXPECT_EQ(bar.pressedPart(), Part::LineRight);
    EXPECT_TRUE(bar.RepeatTimer.Enabled);
    EXPECT_EQ(bar.RepeatTimer.Interval, ScrollBar::RepeatDelay);

    bar.RepeatTimer.tick();
    EXPECT_EQ(bar.RepeatTimer.Interval, ScrollBar::RepeatInterval);
    bar.mouseMove(RightArrow, 30);  // off the arrow: drawn raised, no repeat
    EXPECT_EQ(bar.pressedPart(), Part::None);
    bar.RepeatTimer.tick();
    bar.mouseMove(RightArrow + 2, Row);  // back on it
    bar.RepeatTimer.tick();
    bar.RepeatTimer.tick();  // at Max already: no change
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 3}));

    bar.mouseRelease();
    EXPECT_FALSE(bar.RepeatTimer.Enabled);
    EXPECT_EQ(bar.pressedPart(), Part::None);
    bar.mousePress(LeftArrow, Row);
    bar.mouseRelease();
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 3, 2}));
}

TEST_F(Bar, HeldTrackStepsTowardsThePointerUntilTheThumbReachesIt)
{
    bar.mousePress(100, Row);  // right of the thumb, near the right end
    bar.RepeatTimer.tick();
    bar.RepeatTimer.tick();
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(bar.partAt(100, Row), Part::Thumb);
    EXPECT_EQ(bar.pressedPart(), Part::None);  // the thumb is under the pointer now
    bar.RepeatTimer.tick();
    EXPECT_EQ(changes.size(), 3u);
    bar.mouseRelease();

    bar.mousePress(30, Row);  // left of the thumb
    EXPECT_EQ(bar.pressedPart(), Part::PageLeft);
    bar.mouseRelease();
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 3, 2}));
}

TEST_F(Bar, DraggedThumbTakesThePositionUnderItOnePositionAtATimeOrByAJump)
{
    // Grabbed 5 px into the thumb at 0 (left edge 35), dragged slowly to the right end.
    bar.mousePress(40, Row);
    EXPECT_EQ(bar.pressedPart(), Part::Thumb);
    for (int x = 40; x <= 140; x += 3)
        bar.mouseMove(x, Row + 20);  // well off the bar: a drag goes on
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 3}));
    bar.mouseMove(75, Row);  // back to where the thumb stands at 2
    bar.mouseRelease();
    EXPECT_EQ(changes, (std::vector<int>{1, 2, 3, 2}));

    changes.clear();
    bar.Position = 3;
    changes.clear();
    bar.mousePress(95, Row);  // thumb at 87
    bar.mouseMove(10, Row);   // one move, far left: one jump
    EXPECT_EQ(changes, (std::vector<int>{-1}));
    bar.mouseRelease();
    EXPECT_FALSE(bar.RepeatTimer.Enabled);
}

// Turns as front ends measure them, in notches: a mouse wheel's clicks,
// a touchpad's fractions that add up, the horizontal turn where there is
// no vertical one; each row from the position the row before left.
TEST_F(Bar, TheWheelStepsByWholeNotchesKeepingWhatIsNotYetAStep)
{
    struct Turn {
        double down;
        double right;
        int position;  // after the turn
    };
    const Turn turns[] = {
        {1, 0, 1},         // one click down: towards Max
        {-3, 0, -1},       // three up, stopped at Min
        {0.5, 0, -1},      // a touchpad's parts of a notch...
        {0.25, 0, -1},
        {0.5, 0, 0},       // ...until they make a whole one, a quarter left
        {0, 1, 1},         // sideways, rightwards: towards Max, the quarter kept
        {-1.25, 1, 0},     // the vertical turn counts where there is one
        {0.5, 0, 0},
        {-0.5, 0, 0},      // back and forth: nothing left over
        {-0.75, 0, 0},
        {9, 0, 3},         // far past Max
    };
    for (const Turn& turn : turns) {
        bar.turnWheel(turn.down, turn.right);
        EXPECT_EQ(bar.Position, turn.position) << turn.down << ", " << turn.right;
    }
    EXPECT_EQ(changes, (std::vector<int>{1, -1, 0, 1, 0, 3}));
}

// The bar is 17 px high; its middle line 8.5 px down. A finger counts
// within 12 CSS pixels of it, as many bar pixels as that is at the scale
// shown, and never less than the bar itself.
TEST_F(Bar, ATouchNearTheBarIsATouchOnItAtTheSameX)
{
    const struct {
        double cssPerPixel;
        int y;
        bool onTheBar;
    } touches[] = {
        {1, -2, true},   {1, 19, true},  {1, 20, true},  {1, -4, true},  {1, -5, false}, {1, 22, false},
        {2, 0, true},    {2, 16, true},  {2, -1, false}, {2, 17, false},  // the bar is taller than the reach
        {0.5, -15, true}, {0.5, 31, true}, {0.5, -17, false},            // a bar shown small
    };
    for (const auto& touch : touches) {
        bar.Position = 0;
        changes.clear();
        bar.touchPress(100, touch.y, touch.cssPerPixel);  // on the track, right of the thumb
        bar.mouseRelease();
        EXPECT_EQ(changes, touch.onTheBar ? std::vector<int>{1} : std::vector<int>{})
            << touch.cssPerPixel << " CSS px a pixel, y " << touch.y;
        EXPECT_FALSE(bar.RepeatTimer.Enabled);
    }
    // A drag that starts below the bar moves the thumb.
    bar.Position = -1;
    changes.clear();
    bar.touchPress(25, 22, 0.75);  // the thumb at 17..33
    bar.touchMove(95, 24, 0.75);
    bar.mouseRelease();
    EXPECT_EQ(bar.Position, 3);
    EXPECT_EQ(bar.touchArea(1), (Rect{0, -4, 121, 25}));
}

TEST_F(Bar, PressesOutsideThePartsDoNothing)
{
    bar.mousePress(60, 40);
    bar.mouseMove(60, 8);
    bar.mouseRelease();
    EXPECT_TRUE(changes.empty());
    EXPECT_FALSE(bar.RepeatTimer.Enabled);
}

TEST_F(Bar, AccessibleValuesStandForThePositions)
{
    EXPECT_EQ(bar.accessibleValue(2), 2.0);  // none given: the position itself
    EXPECT_EQ(bar.accessibleStep(), 1.0);
    bar.AccessibleValues = {-0.1, 0.0, 0.2, 0.4, 0.6};
    EXPECT_DOUBLE_EQ(bar.accessibleValue(-1), -0.1);
    EXPECT_DOUBLE_EQ(bar.accessibleValue(3), 0.6);
    EXPECT_DOUBLE_EQ(bar.accessibleStep(), 0.1);
    EXPECT_EQ(bar.positionForAccessibleValue(0.21), 1);
    EXPECT_EQ(bar.positionForAccessibleValue(-7.0), -1);
    EXPECT_EQ(bar.positionForAccessibleValue(0.55), 3);
}

TEST(ScrollBarHandler, AFailingHandlerStillLeavesTheScreenFollowingTheNewPosition)
{
    ScrollBar bar(nullptr, {0, 0, 121, 17}, -1, 3, 0);
    int shown = 0;
    bar.Changed = [&] { shown = bar.Position; };
    bar.OnChange = [](Component*) { throw std::runtime_error("handler failed"); };
    EXPECT_THROW(bar.navigate(NavigationKey::Right), std::runtime_error);
    EXPECT_EQ(bar.Position, 1);
    EXPECT_EQ(shown, 1);
}
