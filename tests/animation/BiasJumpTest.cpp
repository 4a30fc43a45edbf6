// Changes of the selector that skip positions (thumb drags, Home, End,
// assignments): the scene must be the one reached by stepping through the
// positions passed over, and stay so while the animations run on.
#include "SceneState.h"

#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace {

void tickEnabledTimers(TForm1& f, int ticks)
{
    for (int tick = 0; tick < ticks; ++tick) {
        for (Timer* timer : {f.Timer1, f.Timer2, f.Timer3})
            timer->tick();
    }
}

struct Road {
    int from;
    int to;
    friend std::ostream& operator<<(std::ostream& out, const Road& r)
    {
        return out << r.from << " to " << r.to;
    }
};

// A fresh window is stepped to `from` and animated there for a while (40
// ticks leave one pair hidden at 0.6 V), then moved to `to` in one change
// or one step at a time, and animated again for `ticksAfter` ticks.
class JumpRun {
public:
    JumpRun(Road road, bool jump, int ticksAfter)
    {
        Form1 = &m_form;
        m_form.create();
        Phase = 0;
        for (int p = 0; p != road.from; p += road.from > 0 ? 1 : -1)
            m_form.ScrollBar1->Position = p + (road.from > 0 ? 1 : -1);
        tickEnabledTimers(m_form, 40);
        if (jump) {
            m_form.ScrollBar1->Position = road.to;
        } else {
            const int step = road.to > road.from ? 1 : -1;
            for (int p = road.from + step; p != road.to + step; p += step)
                m_form.ScrollBar1->Position = p;
        }
        afterChange = sceneState(m_form);
        tickEnabledTimers(m_form, ticksAfter);
        afterTicks = sceneState(m_form);
    }
    ~JumpRun() { Form1 = nullptr; }

    TForm1& form() { return m_form; }
    SceneState afterChange;
    SceneState afterTicks;

private:
    TForm1 m_form;
};

std::string roadName(const testing::TestParamInfo<Road>& info)
{
    auto pos = [](int p) { return p < 0 ? "m" + std::to_string(-p) : std::to_string(p); };
    return "from" + pos(info.param.from) + "to" + pos(info.param.to);
}

class BiasJumpTest : public testing::TestWithParam<Road> {};

} // namespace

TEST_P(BiasJumpTest, JumpEndsInTheSceneThatSteppingReaches)
{
    const Road road = GetParam();
    auto stepped = std::make_unique<JumpRun>(road, false, 100);
    const SceneState steppedChange = stepped->afterChange;
    const SceneState steppedTicks = stepped->afterTicks;
    stepped.reset();

    JumpRun jumped(road, true, 100);
    EXPECT_EQ(jumped.afterChange, steppedChange);
    EXPECT_EQ(jumped.afterTicks, steppedTicks);
}

TEST_P(BiasJumpTest, JumpLeavesASoundScene)
{
    const Road road = GetParam();
    JumpRun run(road, true, 0);
    const SceneState& s = run.afterChange;
    TForm1& f = run.form();

    // The one animation of the new state and no other, started from home.
    EXPECT_EQ(s.timer1, road.to == -1);
    EXPECT_EQ(s.timer2, road.to == 1);
    EXPECT_EQ(s.timer3, road.to == 3);
    // Reverse signs only at -0.1 V, forward ones from 0.2 V up; the reversed
    // battery only at -0.1 V (a jump to 0 V passes 0.2 V).
    EXPECT_EQ(f.Image5->Visible, road.to == -1);
    EXPECT_EQ(f.Image6->Visible, road.to == -1);
    EXPECT_EQ(f.Image33->Visible, road.to >= 1);
    EXPECT_EQ(f.Image34->Visible, road.to >= 1);
    EXPECT_EQ(f.Image38->Visible, road.to == -1);
    for (int i = FirstElectron; i <= LastHole; ++i)
        EXPECT_EQ(f.Particles[i]->Left, f.HomeLeft[i]) << "particle " << i;
}

INSTANTIATE_TEST_SUITE_P(EveryJump, BiasJumpTest,
                         testing::Values(Road{-1, 1}, Road{-1, 2}, Road{-1, 3}, Road{0, 2},
                                         Road{0, 3}, Road{1, 3}, Road{1, -1}, Road{2, -1},
                                         Road{2, 0}, Road{3, -1}, Road{3, 0}, Road{3, 1}),
                         roadName);
