// Reverse-bias tunnelling at -0.1 V, entered from 0 V with every particle at
// home: ticks of the re-births and the limits of each rule. The life of one
// pair and the 82-tick cycle are in AnimationCycleTest.cpp.
#include "AnimationFixture.h"

#include <utility>
#include <vector>

namespace {

class ReverseBiasAnimationTest : public AnimationFixture {
protected:
    void SetUp() override
    {
        AnimationFixture::SetUp();
        select(-1);
    }
    void tick() { form().Timer1Timer(form().Timer1); }
};

// Hole index by tick of its first re-birth, in the order the holes reach the
// left end of the bands.
const std::vector<std::pair<int, int>> FirstRebirths{
    {6, 22}, {14, 21}, {22, 20}, {30, 19}, {38, 18}, {46, 17},
    {51, 16}, {58, 15}, {66, 14}, {74, 13}, {78, 12},
};

} // namespace

TEST_F(ReverseBiasAnimationTest, FirstFiveTicksOnlyDriftApart)
{
    for (int t = 1; t <= 5; ++t) {
        tick();
        for (int i = FirstElectron; i <= LastElectron; ++i)
            EXPECT_EQ(frameState(particle(i)), (FrameState{form().HomeLeft[i] + 4 * t, 218, true}))
                << "tick " << t << " electron " << i;
        for (int i = FirstHole; i <= LastHole; ++i)
            EXPECT_EQ(frameState(particle(i)), (FrameState{form().HomeLeft[i] - 4 * t, 175, true}))
                << "tick " << t << " hole " << i;
    }
}

// A re-birth is the only way a hole moves right. The same ticks come back
// every 82 ticks: each pair repeats from its first re-birth on.
TEST_F(ReverseBiasAnimationTest, PairsAreRebornAtTheirTicksAndEvery82TicksAfter)
{
    std::vector<std::pair<int, int>> expected;
    for (int cycle = 0; cycle < 3; ++cycle) {
        for (auto [t, hole] : FirstRebirths)
            expected.emplace_back(t + 82 * cycle, hole);
    }

    std::vector<std::pair<int, int>> rebirths;
    int farthestElectron = 0;
    for (int t = 1; t <= 78 + 2 * 82; ++t) {
        std::vector<int> before;
        for (int i = FirstHole; i <= LastHole; ++i)
            before.push_back(particle(i).Left);
        tick();
        for (int i = FirstHole; i <= LastHole; ++i) {
            if (particle(i).Left <= before[static_cast<std::size_t>(i - FirstHole)])
                continue;
            rebirths.emplace_back(t, i);
            EXPECT_EQ(frameState(particle(i)), (FrameState{425, 199, true})) << "tick " << t;
            EXPECT_EQ(frameState(particle(i - PartnerOffset)), (FrameState{430, 200, true}))
                << "tick " << t;
        }
        if (t < 78) {
            for (int i = FirstElectron; i <= LastElectron; ++i)
                farthestElectron = std::max(farthestElectron, particle(i).Left.get());
        }
    }
    EXPECT_EQ(rebirths, expected);
    EXPECT_EQ(farthestElectron, 780);  // electron 2, just before its first return
}

// This animation neither hides nor shows: particles that 0.6 V left hidden
// move on unseen, and any row a particle comes with is kept until re-birth.
TEST_F(ReverseBiasAnimationTest, NeverChangesVisibility)
{
    for (int i : {1, 12, 7})
        particle(i).Visible = false;
    for (int t = 1; t <= 82; ++t) {
        tick();
        for (int i = FirstElectron; i <= LastHole; ++i)
            ASSERT_EQ(particle(i).Visible, i != 1 && i != 12 && i != 7) << "tick " << t;
    }
}

// The rules' limits are strict, and the hop is on one exact place. Each case
// puts electron 1 or hole 12 where the tick's move takes it to the limit.
TEST_F(ReverseBiasAnimationTest, RulesApplyOnTheRightSideOfEachLimit)
{
    struct Case {
        const char* what;
        int index, leftBefore;
        FrameState after;
    };
    const Case cases[] = {
        {"no sink at 466", 1, 462, {466, 218, true}},
        {"sink at 465", 1, 461, {465, 224, true}},
        {"hop from 434, then sink", 1, 430, {457, 224, true}},
        {"no hop from 433", 1, 429, {433, 224, true}},
        {"no rise at 407", 12, 411, {407, 175, true}},
        {"rise at 408", 12, 412, {408, 169, true}},
        {"no re-birth at 100", 12, 104, {100, 175, true}},
        {"re-birth at 99", 12, 103, {425, 199, true}},
    };
    for (const Case& c : cases) {
        select(0);
        select(-1);
        particle(c.index).Left = c.leftBefore;
        tick();
        EXPECT_EQ(frameState(particle(c.index)), c.after) << c.what;
    }
}
