// The selector while the animations are paused: its handler runs at once and
// the new state shows its opening picture, while its animation waits for
// time to run again; single steps are the animation's own ticks.
#include "TForm1.h"

#include "CurrentIndicator.h"

#include <gtest/gtest.h>

#include <optional>
#include <utility>

namespace {

// The main window on a clock that a test winds, woken as a front end would.
class PausedForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        Phase = 0;
        Form1 = &form;
        form.create();
        form.clock().onWakeUp = [this](std::optional<int> ms) {
            wakeUp = ms ? std::optional<Clock::Microseconds>(now + *ms * 1000) : std::nullopt;
        };
        const NotifyEvent handler = form.Timer2->OnTimer;
        form.Timer2->OnTimer = [this, handler](Component* sender) {
            ++ticks;
            handler(sender);
        };
    }
    void TearDown() override { Form1 = nullptr; }

    void pass(int ms)
    {
        const Clock::Microseconds end = now + Clock::Microseconds{ms} * 1000;
        while (wakeUp && *wakeUp <= end) {
            now = *std::exchange(wakeUp, std::nullopt);
            form.clock().wake();
        }
        now = end;
    }

    Clock::Microseconds now = 0;
    std::optional<Clock::Microseconds> wakeUp;
    TForm1 form{[this] { return now; }};
    int ticks = 0;
};

} // namespace

TEST_F(PausedForm, ANewStateShowsAtOnceAndItsAnimationWaits)
{
    form.lesson().perform(Command::Pause);
    form.keyPress({Key::Right});
    EXPECT_EQ(form.Label1->Caption.get(), "Napětí: 0,2V");
    EXPECT_TRUE(form.Timer2->Enabled);
    const Raster opening = form.Panel2->scene()->render();
    pass(1000);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(form.Panel2->scene()->render(), opening);

    form.lesson().perform(Command::Step);  // one frame of the animation
    EXPECT_EQ(ticks, 1);
    EXPECT_NE(form.Panel2->scene()->render(), opening);

    form.lesson().perform(Command::Pause);  // time runs again: a full interval to the next tick
    pass(149);
    EXPECT_EQ(ticks, 1);
    pass(1);
    EXPECT_EQ(ticks, 2);
}
