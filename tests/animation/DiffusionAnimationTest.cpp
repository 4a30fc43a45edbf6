// Diffusion current at 0.6 V, entered from 0.4 V with every particle at
// home: drops, vanishings and returns of each pair, and the particles left
// hidden when the animation stops. The life of one pair and the 84-tick
// cycle are in AnimationCycleTest.cpp, beside the other animations'.
#include "AnimationFixture.h"

#include <array>
#include <vector>

namespace {

class DiffusionAnimationTest : public AnimationFixture {
protected:
    void SetUp() override
    {
        AnimationFixture::SetUp();
        stepTo(3);
    }
    void tick() { form().Timer3Timer(form().Timer3); }
};

struct PairEvents {
    int drop = 0;          // the electron falls onto the hole row
    int hidden = 0;        // both vanish
    int electronBack = 0;  // the electron re-enters at 755
    int holeBack = 0;      // the hole re-enters at 125
    friend bool operator==(const PairEvents&, const PairEvents&) = default;
    friend std::ostream& operator<<(std::ostream& out, const PairEvents& e)
    {
        return out << '{' << e.drop << ", " << e.hidden << ", " << e.electronBack << ", "
                   << e.holeBack << '}';
    }
};

// First passage, pair k (electron k, hole k + 11) at index k - 1.
const std::array<PairEvents, 11> FirstPassage{{
    {5, 7, 12, 13}, {11, 13, 18, 18}, {18, 20, 24, 26}, {26, 28, 32, 34},
    {32, 34, 38, 40}, {38, 40, 44, 45}, {46, 48, 52, 53}, {54, 56, 60, 61},
    {62, 64, 68, 69}, {70, 72, 76, 77}, {78, 80, 84, 85},
}};

} // namespace

TEST_F(DiffusionAnimationTest, FirstPairDropsAtTickFiveAndVanishesAtSeven)
{
    for (int t = 1; t <= 7; ++t) {
        tick();
        if (t == 4) {
            EXPECT_EQ(particle(1).Top, 168);
        }
        if (t == 5) {
            EXPECT_EQ(frameState(particle(1)), (FrameState{444, 222, true}));
            EXPECT_EQ(frameState(particle(12)), (FrameState{430, 222, true}));
        }
    }
    EXPECT_EQ(frameState(particle(1)), (FrameState{436, 222, false}));
    EXPECT_EQ(frameState(particle(12)), (FrameState{438, 222, false}));
}

TEST_F(DiffusionAnimationTest, FirstPassageEventsOfEveryPair)
{
    std::array<PairEvents, 11> seen{};
    for (int t = 1; t <= 85; ++t) {
        std::vector<FrameState> before = particleStates(form());
        tick();
        for (int k = 0; k < 11; ++k) {
            PairEvents& e = seen[static_cast<std::size_t>(k)];
            const PictureFrame& electron = particle(k + 1);
            const PictureFrame& hole = particle(k + 1 + PartnerOffset);
            const FrameState& electronBefore = before[static_cast<std::size_t>(k)];
            const FrameState& holeBefore = before[static_cast<std::size_t>(k + PartnerOffset)];
            if (!e.drop && electron.Top == 222)
                e.drop = t;
            if (!e.hidden && !electron.Visible) {
                e.hidden = t;
                EXPECT_FALSE(hole.Visible) << "pair " << k + 1;
            }
            if (!e.electronBack && electron.Left > electronBefore.left) {
                e.electronBack = t;
                EXPECT_EQ(frameState(electron), (FrameState{755, 168, true})) << "pair " << k + 1;
            }
            if (!e.holeBack && hole.Left < holeBefore.left) {
                e.holeBack = t;
                EXPECT_EQ(hole.Left, 125) << "pair " << k + 1;
                EXPECT_TRUE(hole.Visible) << "pair " << k + 1;
            }
        }
    }
    EXPECT_EQ(seen, FirstPassage);
}

// Stopping the animation leaves hidden particles hidden, in every state and
// under the other animations; only this animation shows them again, each at
// its own return.
TEST_F(DiffusionAnimationTest, ParticlesLeftHiddenStayHiddenUntilTheirOwnReturn)
{
    TForm1& f = form();
    for (int t = 1; t <= 7; ++t)
        tick();
    ASSERT_FALSE(particle(1).Visible);
    ASSERT_FALSE(particle(12).Visible);

    stepTo(-1);
    for (int t = 0; t < 90; ++t)
        f.Timer1Timer(f.Timer1);
    stepTo(1);
    for (int t = 0; t < 90; ++t)
        f.Timer2Timer(f.Timer2);
    EXPECT_FALSE(particle(1).Visible);
    EXPECT_FALSE(particle(12).Visible);

    stepTo(3);
    for (int t = 1; t <= 13; ++t) {
        tick();
        EXPECT_EQ(particle(1).Visible, t >= 12) << "tick " << t;
        EXPECT_EQ(particle(12).Visible, t >= 13) << "tick " << t;
        EXPECT_LE(hiddenCount(), 2) << "tick " << t;
    }
}

// Wherever the particles stand when the animation starts, one beyond its
// return line is sent back, and shown, on the first tick; one just short of
// it moves on, still hidden. The partner stands well apart.
TEST_F(DiffusionAnimationTest, ParticlesBeyondTheirReturnLineComeBackOnTheFirstTick)
{
    struct Case {
        int index, leftBefore;
        FrameState after;
    };
    const Case cases[] = {
        {1, 424, {420, 168, false}}, {1, 423, {755, 168, true}},
        {12, 456, {460, 222, false}}, {12, 457, {125, 222, true}},
    };
    for (const Case& c : cases) {
        stepTo(2);
        stepTo(3);
        particle(1).Left = 700;
        particle(12).Left = 200;
        particle(c.index).Left = c.leftBefore;
        particle(c.index).Visible = false;
        tick();
        EXPECT_EQ(frameState(particle(c.index)), c.after)
            << "index " << c.index << " from " << c.leftBefore;
    }
}

// Gaps between electron 4 and hole 15 after the tick's moves: a drop below
// 15, vanishing below 0, both strict.
TEST_F(DiffusionAnimationTest, DropAndVanishingAreStrictlyBelowTheirGaps)
{
    struct Case {
        int gap;
        bool dropped, shown;
    };
    const Case cases[] = {{15, false, true}, {14, true, true}, {0, true, true}, {-1, true, false}};
    for (const Case& c : cases) {
        stepTo(2);
        stepTo(3);
        particle(15).Left = 430;
        particle(4).Left = 434 + c.gap + 4;
        tick();
        EXPECT_EQ(particle(4).Top, c.dropped ? 222 : 168) << "gap " << c.gap;
        EXPECT_EQ(particle(4).Visible, c.shown) << "gap " << c.gap;
        EXPECT_EQ(particle(15).Visible, c.shown) << "gap " << c.gap;
        particle(4).Visible = true;
        particle(15).Visible = true;
    }
}
