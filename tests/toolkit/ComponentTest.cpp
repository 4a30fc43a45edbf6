// Component behaviour that handlers rely on, without any windowing layer:
// properties, the scroll bar's change event, the timer's enabled flag and
// the form's create event.
#include "Form.h"
#include "Label.h"
#include "ScrollBar.h"
#include "Timer.h"

#include <gtest/gtest.h>
#include <vector>

TEST(ScrollBar, RaisesOneChangePerChangeAfterTheNewPositionIsInPlace)
{
    ScrollBar bar(nullptr, {0, 0, 100, 17}, -1, 3, 0);
    std::vector<int> seen;
    bar.OnChange = [&](Component* sender) {
        EXPECT_EQ(sender, &bar);
        seen.push_back(bar.Position);
    };
    bar.Position = 1;
    bar.Position = 1;   // unchanged: nothing
    bar.Position = 3;   // a jump is one change
    bar.Position = 9;   // clamped to Max
    bar.Position = -5;  // clamped to Min
    bar.Position = -1;  // already there
    EXPECT_EQ(seen, (std::vector<int>{1, 3, -1}));
}

TEST(Timer, EnablingOrDisablingTwiceChangesNothing)
{
    Timer timer(150, false);
    int changes = 0;
    timer.Changed = [&] { ++changes; };
    timer.Enabled = true;
    timer.Enabled = true;  // must not restart the interval
    timer.Enabled = false;
    timer.Enabled = false;
    EXPECT_EQ(changes, 2);
}

TEST(Timer, TicksReachTheHandlerOnlyWhileEnabled)
{
    Timer timer(100, false);
    int ticks = 0;
    timer.OnTimer = [&](Component* sender) {
        EXPECT_EQ(sender, &timer);
        ++ticks;
    };
    timer.tick();  // a tick already queued when the timer was stopped
    timer.Enabled = true;
    timer.tick();
    timer.tick();
    EXPECT_EQ(ticks, 2);
}

TEST(Label, ReportsOnlyRealChangesOfItsText)
{
    Label label(nullptr, {55, 45, 77, 19}, "a", {{"Serif"}, GenericFamily::Serif, 16, true}, SkyBlue);
    int changes = 0;
    label.Changed = [&] { ++changes; };
    label.Caption = "a";
    label.Caption = "Napětí: 0,2V";
    EXPECT_EQ(label.Caption.get(), "Napětí: 0,2V");
    EXPECT_EQ(changes, 1);
}

namespace {

class TwoPanelForm : public Form {
public:
    TwoPanelForm()
        : Form("Test", {0, 0, 200, 100}, White)
    {
        make<Label>(nullptr, Rect{10, 10, 50, 20}, "x", FontSpec{}, White);
        make<Label>(nullptr, Rect{100, 40, 30, 20}, "y", FontSpec{}, White);
        make<Timer>(100, false);
    }
};

} // namespace

TEST(Form, CreateEventIsRaisedOnceAndContentCoversTheTopLevelControls)
{
    TwoPanelForm form;
    int created = 0;
    form.OnCreate = [&](Component*) { ++created; };
    EXPECT_FALSE(form.created());
    form.create();
    EXPECT_EQ(created, 1);
    EXPECT_TRUE(form.created());
    EXPECT_EQ(form.contentBounds(), (Rect{10, 10, 120, 50}));
}
