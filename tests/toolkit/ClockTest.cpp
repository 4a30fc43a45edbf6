// The clock's rules, on a fake time: a front end that wakes the clock exactly
// when it asks, and a script of what the person does between wake-ups.
#include "Clock.h"
#include "Timer.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A clock woken as a front end wakes it, with timers that log their ticks
// as "<name>@<real ms>".
class Bench {
public:
    Bench()
        : clock([this] { return m_now; })
    {
        clock.onWakeUp = [this](std::optional<int> ms) {
            m_wakeUp = ms ? std::optional<Clock::Microseconds>(m_now + *ms * 1000) : std::nullopt;
        };
    }

    Timer& add(char name, int interval, TimeBase time = TimeBase::Program)
    {
        auto& timer = *m_timers.emplace_back(std::make_unique<Timer>(interval, false, time));
        timer.OnTimer = [this, name](Component*) { m_log << ' ' << name << '@' << m_now / 1000; };
        timer.attachTo(clock);
        return timer;
    }

    // Lets `ms` of real time pass, waking the clock whenever it asked to be.
    void pass(int ms)
    {
        const Clock::Microseconds end = m_now + Clock::Microseconds{ms} * 1000;
        while (m_wakeUp && *m_wakeUp <= end) {
            m_now = *m_wakeUp;
            m_wakeUp.reset();
            ++wakeUps;
            clock.wake();
        }
        m_now = end;
    }
    // Lets `ms` pass with the program too busy to wake, then wakes it once.
    void passLate(int ms)
    {
        m_now += Clock::Microseconds{ms} * 1000;
        if (m_wakeUp) {
            m_wakeUp.reset();
            ++wakeUps;
            clock.wake();
        }
    }

    // The ticks since the last call.
    std::string ticks()
    {
        std::string log = m_log.str();
        m_log.str({});
        return log.empty() ? log : log.substr(1);
    }
    [[nodiscard]] bool armed() const { return m_wakeUp.has_value(); }

    Clock clock;
    int wakeUps = 0;

private:
    Clock::Microseconds m_now = 0;
    std::optional<Clock::Microseconds> m_wakeUp;
    std::ostringstream m_log;
    std::vector<std::unique_ptr<Timer>> m_timers;
};

struct Step {
    std::string action;  // "+<ms>", "late <ms>", "pause", "resume", "step", "slow", "normal", "on <name>", "off <name>"
    std::string ticks;   // what ticked during it
};

struct Case {
    const char* name;
    std::vector<std::pair<char, int>> timers;  // name, interval; all stopped at first
    std::vector<Step> steps;
};

void run(Bench& bench, const std::vector<Timer*>& timers, const Case& c)
{
    for (const Step& step : c.steps) {
        const std::string& a = step.action;
        if (a[0] == '+')
            bench.pass(std::stoi(a.substr(1)));
        else if (a.starts_with("late "))
            bench.passLate(std::stoi(a.substr(5)));
        else if (a == "pause")
            bench.clock.setPaused(true);
        else if (a == "resume")
            bench.clock.setPaused(false);
        else if (a == "step")
            bench.clock.step();
        else if (a == "slow")
            bench.clock.setSlow(true);
        else if (a == "normal")
            bench.clock.setSlow(false);
        else if (a.starts_with("on ") || a.starts_with("off ")) {
            Timer* timer = timers[static_cast<std::size_t>(a.back() - 'A')];
            timer->Enabled = a.starts_with("on ");
        } else if (a.starts_with("every ")) {  // "every A 50"
            timers[static_cast<std::size_t>(a[6] - 'A')]->Interval = std::stoi(a.substr(8));
        } else
            FAIL() << "no such action " << a;
        EXPECT_EQ(bench.ticks(), step.ticks) << c.name << ", after " << a;
    }
}

const Case Cases[] = {
    {"a timer ticks every interval from when it starts", {{'A', 100}},
     {{"+30", ""}, {"on A", ""}, {"+350", "A@130 A@230 A@330"}, {"off A", ""}, {"+500", ""}}},
    {"enabling a running timer keeps its rhythm; stopping and starting begins afresh", {{'A', 100}},
     {{"on A", ""}, {"+60", ""}, {"on A", ""}, {"+60", "A@100"}, {"off A", ""}, {"on A", ""},
      {"+150", "A@220"}}},
    {"a new interval on a running timer starts afresh", {{'A', 100}},
     {{"on A", ""}, {"+60", ""}, {"every A 50", ""}, {"+120", "A@110 A@160"}}},
    {"pause keeps what remained of the interval", {{'A', 100}},
     {{"on A", ""}, {"+250", "A@100 A@200"}, {"pause", ""}, {"+5000", ""}, {"resume", ""},
      {"+49", ""}, {"+1", "A@5300"}, {"+100", "A@5400"}}},
    {"each step is the next tick, and time runs on from it", {{'A', 100}},
     {{"on A", ""}, {"+30", ""}, {"pause", ""}, {"step", "A@30"}, {"step", "A@30"}, {"+1000", ""},
      {"resume", ""}, {"+99", ""}, {"+1", "A@1130"}}},
    {"steps take the timer due soonest, the first attached at a tie", {{'A', 100}, {'B', 150}},
     {{"on A", ""}, {"on B", ""}, {"pause", ""}, {"step", "A@0"}, {"step", "B@0"}, {"step", "A@0"},
      {"step", "A@0"}, {"step", "B@0"}, {"step", "A@0"}}},
    {"a step with nothing running does nothing", {{'A', 100}}, {{"pause", ""}, {"step", ""}}},
    {"a timer started while paused waits for time to run", {{'A', 150}},
     {{"pause", ""}, {"on A", ""}, {"+1000", ""}, {"resume", ""}, {"+149", ""}, {"+1", "A@1150"}}},
    {"slow motion makes every interval four times as long", {{'A', 100}, {'B', 150}},
     {{"slow", ""}, {"on A", ""}, {"+800", "A@400 A@800"}, {"off A", ""}, {"on B", ""},
      {"+1200", "B@1400 B@2000"}}},
    {"slow motion from the middle of an interval stretches what remains", {{'A', 100}},
     {{"on A", ""}, {"+60", ""}, {"slow", ""}, {"+159", ""}, {"+1", "A@220"}, {"normal", ""},
      {"+100", "A@320"}}},
    {"a late wake-up brings one tick, not a burst", {{'A', 100}},
     {{"on A", ""}, {"late 350", "A@350"}, {"+99", ""}, {"+1", "A@450"}}},
};

} // namespace

TEST(Clock, RulesOfTicksPauseStepsAndSlowMotion)
{
    for (const Case& c : Cases) {
        Bench bench;
        std::vector<Timer*> timers;
        for (const auto& [name, interval] : c.timers)
            timers.push_back(&bench.add(name, interval));
        run(bench, timers, c);
    }
}

TEST(Clock, RealTimeTimersIgnorePauseAndSlowMotion)
{
    Bench bench;
    Timer& animation = bench.add('A', 100);
    Timer& repeat = bench.add('R', 50, TimeBase::Real);
    bench.clock.setSlow(true);
    animation.Enabled = true;
    repeat.Enabled = true;
    bench.pass(100);
    EXPECT_EQ(bench.ticks(), "R@50 R@100");
    bench.clock.setPaused(true);
    bench.pass(100);
    EXPECT_EQ(bench.ticks(), "R@150 R@200");
    bench.clock.step();  // a step is program time's: the animation's tick
    EXPECT_EQ(bench.ticks(), "A@200");
}

// While paused, or with nothing running, nothing wakes the program up.
TEST(Clock, AsksForNoWakeUpWhileNothingCanTick)
{
    Bench bench;
    Timer& timer = bench.add('A', 100);
    EXPECT_FALSE(bench.armed());
    timer.Enabled = true;
    EXPECT_TRUE(bench.armed());
    bench.clock.setPaused(true);
    EXPECT_FALSE(bench.armed());
    bench.pass(10000);
    EXPECT_EQ(bench.wakeUps, 0);
    bench.clock.setPaused(false);
    bench.pass(1000);
    EXPECT_EQ(bench.wakeUps, 10);  // one a tick, no more
}

// A tick's handler that fails must not stop the clock for everyone else.
TEST(Clock, GoesOnAfterAHandlerFails)
{
    Bench bench;
    Timer& failing = bench.add('F', 100);
    Timer& counting = bench.add('C', 100);
    failing.OnTimer = [](Component*) { throw std::runtime_error("fails"); };
    failing.Enabled = true;
    counting.Enabled = true;
    EXPECT_THROW(bench.pass(100), std::runtime_error);
    EXPECT_TRUE(bench.armed());
    failing.Enabled = false;
    bench.pass(100);
    EXPECT_EQ(bench.ticks(), "C@100 C@200");  // the tick the failure held up comes at once
}

// A timer that goes away leaves the clock, which forgets it.
TEST(Clock, ForgetsATimerThatIsGone)
{
    Bench bench;
    {
        Timer gone(100, true);
        gone.attachTo(bench.clock);
        EXPECT_TRUE(bench.armed());
    }
    EXPECT_FALSE(bench.armed());
    bench.pass(1000);
    EXPECT_EQ(bench.wakeUps, 0);
}
