// Peak-current tunnelling at 0.2 V, entered from 0 V with every particle at
// home: the hops across the junction and the resets. The life of one pair
// and the 82-tick cycle are in AnimationCycleTest.cpp.
#include "AnimationFixture.h"

#include <utility>
#include <vector>

namespace {

class PeakCurrentAnimationTest : public AnimationFixture {
protected:
    void SetUp() override
    {
        AnimationFixture::SetUp();
        select(1);
    }
    void tick() { form().Timer2Timer(form().Timer2); }
};

// Ticks of each electron's first hop, electron 1 first.
const int FirstHops[] = {2, 8, 14, 22, 28, 34, 42, 50, 58, 66, 74};

} // namespace

TEST_F(PeakCurrentAnimationTest, FirstHopIsAtTickTwo)
{
    tick();
    EXPECT_EQ(particle(1).Left, 460);
    tick();
    EXPECT_EQ(particle(1).Left, 425);  // 456 after the move, then the hop
    EXPECT_EQ(particle(12).Left, 418);
    tick();
    EXPECT_EQ(particle(1).Left, 780);
    EXPECT_EQ(particle(12).Left, 95);
}

// A hop is seen as an electron ending a tick at 425, a reset as the tick
// after it; the partner hole is near by at every hop, and at 419 once the
// cycle is steady.
TEST_F(PeakCurrentAnimationTest, ElectronsHopAtTheirTicksAndEvery82TicksAfter)
{
    std::vector<std::pair<int, int>> expected;
    for (int cycle = 0; cycle < 3; ++cycle) {
        for (int k = 0; k < 11; ++k)
            expected.emplace_back(FirstHops[k] + 82 * cycle, k + 1);
    }
    std::vector<std::pair<int, int>> hops;
    std::vector<int> hoppedLastTick;
    for (int t = 1; t <= 74 + 2 * 82 + 1; ++t) {
        tick();
        for (int i : hoppedLastTick) {
            EXPECT_EQ(particle(i).Left, 780) << "tick " << t;
            EXPECT_EQ(particle(i + PartnerOffset).Left, 95) << "tick " << t;
        }
        hoppedLastTick.clear();
        for (int i = FirstElectron; i <= LastElectron; ++i) {
            if (particle(i).Left != 425)
                continue;
            hops.emplace_back(t, i);
            hoppedLastTick.push_back(i);
            const int hole = particle(i + PartnerOffset).Left;
            EXPECT_GE(hole, 414) << "tick " << t;
            EXPECT_LE(hole, 424) << "tick " << t;
            if (t > 74) {
                EXPECT_EQ(hole, 419) << "tick " << t;
            }
        }
    }
    EXPECT_EQ(hops, expected);
}

// The hop window is 456..459 after the move. An electron that starts below
// it is caught only by passing 421 exactly, else it walks on, off the scene.
TEST_F(PeakCurrentAnimationTest, ElectronsHopOnlyFromTheWindow)
{
    struct Case {
        int start;
        int resetTick;  // 0: never
    };
    const Case cases[] = {{460, 2}, {463, 2}, {464, 3}, {459, 0}, {449, 7}, {425, 1}, {450, 0}, {421, 0}};
    for (const Case& c : cases) {
        particle(1).Left = c.start;
        particle(12).Left = form().HomeLeft[12];
        int resetAt = 0;
        for (int t = 1; t <= 200 && !resetAt; ++t) {
            tick();
            if (particle(1).Left == 780)
                resetAt = t;
        }
        EXPECT_EQ(resetAt, c.resetTick) << "from " << c.start;
        if (!c.resetTick) {
            EXPECT_EQ(particle(1).Left, c.start - 4 * 200) << "from " << c.start;
            EXPECT_EQ(particle(12).Left, form().HomeLeft[12] + 4 * 200) << "from " << c.start;
        }
    }
}

// Only Left changes here: rows and visibility stay as the selector and the
// 0.6 V animation left them.
TEST_F(PeakCurrentAnimationTest, NeverChangesRowsOrVisibility)
{
    for (int i : {1, 12, 7})
        particle(i).Visible = false;
    particle(5).Top = 40;
    particle(16).Top = 50;
    for (int t = 1; t <= 82; ++t) {
        tick();
        for (int i = FirstElectron; i <= LastHole; ++i) {
            ASSERT_EQ(particle(i).Visible, i != 1 && i != 12 && i != 7) << "tick " << t;
            const int top = i == 5 ? 40 : i == 16 ? 50 : i <= LastElectron ? 195 : 196;
            ASSERT_EQ(particle(i).Top, top) << "tick " << t;
        }
    }
}
