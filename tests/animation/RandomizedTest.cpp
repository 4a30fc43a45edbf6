// Long random runs of selector changes (single steps and jumps) and timer
// ticks, with the scene's invariants checked after every event: the phase
// range, one animation at most, the row of the state table for the current
// position, the particles' ranges in the steady cycles, and the rows that a
// visible particle may stand on.
#include "AnimationFixture.h"

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

struct StateRow {
    const char* caption;
    PictureFrame* TForm1::*bands;
    PictureFrame* TForm1::*characteristic;
    Timer* TForm1::*timer;  // nullptr: nothing animates
    std::set<int> electronRows;
    std::set<int> holeRows;
};

// Position -1 first. The rows include those an animation passes through:
// a re-born pair sinks and rises 6 px a tick, and at 0.6 V an electron drops
// onto the hole row.
const StateRow States[] = {
    {"Napětí: -0,1V", &TForm1::Image1, &TForm1::Image36, &TForm1::Timer1,
     {200, 206, 212, 218}, {199, 193, 187, 181, 175}},
    {"Napětí:  0V", &TForm1::Image2, &TForm1::Image29, nullptr, {204, 208}, {184, 188}},
    {"Napětí: 0,2V", &TForm1::Image3, &TForm1::Image30, &TForm1::Timer2, {195}, {196}},
    {"Napětí: 0,4V", &TForm1::Image4, &TForm1::Image32, nullptr, {182}, {208}},
    {"Napětí: 0,6V", &TForm1::Image31, &TForm1::Image35, &TForm1::Timer3, {168, 222}, {222}},
};

// Ranges at the end of a tick once an animation, started from home, has run
// this many ticks: its steady cycle.
struct SteadyRange {
    int fromTick;
    int electronMin, electronMax, holeMin, holeMax;
};
const SteadyRange Steady[] = {
    {78, 430, 777, 101, 425},  // -0.1 V
    {0, 0, 0, 0, 0},
    {74, 425, 780, 95, 419},   // 0.2 V
    {0, 0, 0, 0, 0},
    {85, 420, 755, 125, 460},  // 0.6 V
};

class RandomizedTest : public AnimationFixture,
                       public ::testing::WithParamInterface<unsigned> {
protected:
    void checkInvariants(const std::string& context, int ticksInState)
    {
        TForm1& f = form();
        ASSERT_GE(Phase, 0) << context;
        ASSERT_LE(Phase, 7) << context;
        const int running = f.Timer1->Enabled + f.Timer2->Enabled + f.Timer3->Enabled;
        ASSERT_LE(running, 1) << context;

        const int position = f.ScrollBar1->Position;
        const StateRow& row = States[position + 1];
        ASSERT_EQ(f.Label1->Caption.get(), row.caption) << context;
        for (PictureFrame* bands : {f.Image1, f.Image2, f.Image3, f.Image4, f.Image31})
            ASSERT_EQ(bands->Visible.get(), bands == f.*row.bands) << context;
        for (PictureFrame* curve : {f.Image29, f.Image30, f.Image32, f.Image35, f.Image36})
            ASSERT_EQ(curve->Visible.get(), curve == f.*row.characteristic) << context;
        for (Timer* timer : {f.Timer1, f.Timer2, f.Timer3})
            ASSERT_EQ(timer->Enabled.get(), row.timer && timer == f.*row.timer) << context;
        for (PictureFrame* dash : {f.Image39, f.Image40, f.Image41, f.Image42, f.Image43, f.Image44})
            ASSERT_EQ(dash->Visible.get(), row.timer != nullptr) << context;

        // Signs and battery match the bias; at 0 V the battery may still be
        // the reversed one, as it is after -0.1 V.
        const bool reverse = position == -1, forward = position >= 1;
        ASSERT_EQ(f.Image5->Visible.get(), reverse) << context;
        ASSERT_EQ(f.Image6->Visible.get(), reverse) << context;
        ASSERT_EQ(f.Image33->Visible.get(), forward) << context;
        ASSERT_EQ(f.Image34->Visible.get(), forward) << context;
        if (position != 0) {
            ASSERT_EQ(f.Image38->Visible.get(), reverse) << context;
        }
        ASSERT_TRUE(f.Image37->Visible) << context;

        for (int i = FirstElectron; i <= LastHole; ++i) {
            const PictureFrame& p = *f.Particles[i];
            const bool electron = i <= LastElectron;
            if (p.Visible) {
                const std::set<int>& rows = electron ? row.electronRows : row.holeRows;
                ASSERT_TRUE(rows.count(p.Top)) << context << ": particle " << i << " on row " << p.Top;
            }
            const SteadyRange& steady = Steady[position + 1];
            if (row.timer && ticksInState >= steady.fromTick) {
                const int lo = electron ? steady.electronMin : steady.holeMin;
                const int hi = electron ? steady.electronMax : steady.holeMax;
                ASSERT_GE(p.Left, lo) << context << ": particle " << i;
                ASSERT_LE(p.Left, hi) << context << ": particle " << i;
            }
        }
    }
};

} // namespace

TEST_P(RandomizedTest, InvariantsHoldAfterEveryEvent)
{
    std::mt19937 random(GetParam());
    std::uniform_int_distribution<int> percent(0, 99), anyPosition(-1, 3), timerIndex(0, 2),
        dwell(0, 250);
    TForm1& f = form();
    Timer* const timers[] = {f.Timer1, f.Timer2, f.Timer3};
    for (int change = 0; change < 150; ++change) {
        const std::string context = "seed " + std::to_string(GetParam()) + ", change "
            + std::to_string(change);
        if (percent(random) < 40)
            select(anyPosition(random));  // a jump, a drag of the thumb, Home or End
        else
            select(f.ScrollBar1->Position + (percent(random) < 50 ? -1 : 1));  // may hit an end
        checkInvariants(context, 0);
        if (HasFatalFailure())
            return;

        // Ticks, mostly of the running timer; a stray tick of a stopped
        // one (already queued when it stopped) must change nothing.
        int ticksInState = 0;
        for (int event = 0, events = dwell(random); event < events; ++event) {
            Timer* timer = timers[timerIndex(random)];
            if (percent(random) < 80)
                for (Timer* t : timers)
                    if (t->Enabled)
                        timer = t;
            if (timer->Enabled)
                ++ticksInState;
            timer->tick();
            checkInvariants(context + ", tick " + std::to_string(ticksInState), ticksInState);
            if (HasFatalFailure())
                return;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomizedTest, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u));
