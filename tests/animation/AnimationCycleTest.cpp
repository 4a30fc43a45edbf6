// The three animations side by side, each reached from 0 V one selector
// step at a time with every particle at home: the life of one pair, tick by
// tick, and the cycle that all the particles settle into, with where they
// stay on it.
#include "AnimationFixture.h"

#include <climits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct PairRow {
    int tick;
    FrameState electron, hole;
};

// Bounds on Left; an open side is INT_MIN or INT_MAX.
struct Range {
    int least = INT_MIN;
    int most = INT_MAX;
};

struct Animation {
    const char* name;
    int position;  // of the selector
    void (*tick)(TForm1&);
    int electron;  // the pair whose life is followed: this electron and its hole
    std::vector<PairRow> life;
    int cycleFrom, period;  // from this tick the particles repeat every period ticks
    int boundsFrom;         // the bounds below hold from this tick
    Range electronLeft, holeLeft;
    std::optional<int> mostHidden;
    std::optional<int> holeTop;  // the row the holes never leave
    friend std::ostream& operator<<(std::ostream& out, const Animation& a) { return out << a.name; }
};

const Animation Animations[] = {
    {
        "ReverseBias", -1, [](TForm1& f) { f.Timer1Timer(f.Timer1); }, 11,
        // Re-born at tick 6: the electron hops from 434 to 457 and sinks in
        // the same tick, three sinks and four rises bring the pair onto the
        // -0.1 V rows.
        {
            {6, {430, 200, true}, {425, 199, true}},  {7, {457, 206, true}, {421, 193, true}},
            {8, {461, 212, true}, {417, 187, true}},  {9, {465, 218, true}, {413, 181, true}},
            {10, {469, 218, true}, {409, 175, true}}, {11, {473, 218, true}, {405, 175, true}},
            {87, {777, 218, true}, {101, 175, true}}, {88, {430, 200, true}, {425, 199, true}},
        },
        78, 82, 78, {430, 777}, {101, 425}, std::nullopt, std::nullopt,
    },
    {
        "PeakCurrent", 1, [](TForm1& f) { f.Timer2Timer(f.Timer2); }, 1,
        // Reset at tick 3, on the rows and shown as the selector left it.
        {
            {3, {780, 195, true}, {95, 196, true}},   {4, {776, 195, true}, {99, 196, true}},
            {83, {460, 195, true}, {415, 196, true}}, {84, {425, 195, true}, {419, 196, true}},
            {85, {780, 195, true}, {95, 196, true}},
        },
        74, 82, 74, {425, 780}, {95, 419}, std::nullopt, std::nullopt,
    },
    {
        "Diffusion", 3, [](TForm1& f) { f.Timer3Timer(f.Timer3); }, 1,
        // From the electron's second return at tick 96: its first, at tick
        // 12, finds the hole still on its first passage.
        {
            {96, {755, 168, true}, {457, 222, false}},  {97, {751, 168, true}, {125, 222, true}},
            {174, {443, 222, true}, {433, 222, true}},  {175, {439, 222, true}, {437, 222, true}},
            {176, {435, 222, false}, {441, 222, false}}, {179, {423, 222, false}, {453, 222, false}},
            {180, {755, 168, true}, {457, 222, false}},  {181, {751, 168, true}, {125, 222, true}},
        },
        85, 84, 1, {420, INT_MAX}, {INT_MIN, 460}, 2, 222,
    },
};

class AnimationCycleTest : public AnimationFixture, public ::testing::WithParamInterface<Animation> {
protected:
    void SetUp() override
    {
        AnimationFixture::SetUp();
        stepTo(GetParam().position);
    }
    void tick() { GetParam().tick(form()); }
};

} // namespace

TEST_P(AnimationCycleTest, LifeOfOnePair)
{
    const Animation& a = GetParam();
    int t = 0;
    for (const PairRow& row : a.life) {
        while (t < row.tick) {
            tick();
            ++t;
        }
        EXPECT_EQ(frameState(particle(a.electron)), row.electron) << "tick " << t;
        EXPECT_EQ(frameState(particle(a.electron + PartnerOffset)), row.hole) << "tick " << t;
    }
}

TEST_P(AnimationCycleTest, ParticlesRepeatEveryPeriodWithinTheirBounds)
{
    const Animation& a = GetParam();
    std::vector<std::vector<FrameState>> history;
    for (int t = 1; t <= a.cycleFrom + 2 * a.period; ++t) {
        tick();
        history.push_back(particleStates(form()));
        if (t < a.boundsFrom)
            continue;
        if (a.mostHidden) {
            EXPECT_LE(hiddenCount(), *a.mostHidden) << "tick " << t;
        }
        for (int i = FirstElectron; i <= LastElectron; ++i) {
            EXPECT_GE(particle(i).Left, a.electronLeft.least) << "tick " << t;
            EXPECT_LE(particle(i).Left, a.electronLeft.most) << "tick " << t;
        }
        for (int i = FirstHole; i <= LastHole; ++i) {
            EXPECT_GE(particle(i).Left, a.holeLeft.least) << "tick " << t;
            EXPECT_LE(particle(i).Left, a.holeLeft.most) << "tick " << t;
            if (a.holeTop) {
                EXPECT_EQ(particle(i).Top, *a.holeTop) << "tick " << t;
            }
        }
        if (t >= a.cycleFrom + a.period) {
            EXPECT_EQ(history[static_cast<std::size_t>(t - 1)],
                      history[static_cast<std::size_t>(t - 1 - a.period)])
                << "tick " << t;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Each, AnimationCycleTest, ::testing::ValuesIn(Animations),
                         [](const auto& info) { return std::string(info.param.name); });
