// The program's time. Every timer of a form ticks through one clock, which
// decides when each tick is due; a front end only gives it one wake-up at a
// time, when it asks for one, and calls wake() then.
//
// A timer runs on program time or on real time. Program time is what the
// animations live in: it stands still while paused, runs a quarter as fast
// in slow motion, and can be advanced one tick at a time. Real time is for
// the controls (a held arrow repeats whatever the animations do).
//
// Rules, for either kind: enabling a stopped timer starts a fresh interval;
// enabling a running one changes nothing; changing the interval of a
// running timer starts a fresh interval of the new length. A tick that comes
// late is delivered once, and the next is due an interval later, as an
// interval timer does; late ticks never come in a burst.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class Timer;

class Clock {
public:
    using Microseconds = std::int64_t;
    // Real time, from any fixed origin. The default is the system's steady clock.
    using Source = std::function<Microseconds()>;

    explicit Clock(Source now = {});
    Clock(const Clock&) = delete;
    Clock& operator=(const Clock&) = delete;

    // A timer's own calls: it exists, it changed, it is gone.
    void attach(Timer& timer);
    void follow(Timer& timer);
    void detach(Timer& timer);

    // The front end's side. onWakeUp is told whenever the next wake-up
    // moves: in how many milliseconds to call wake(), or nothing when no
    // timer will tick. wake() delivers every tick that is due.
    std::function<void(std::optional<int> milliseconds)> onWakeUp;
    void wake();
    [[nodiscard]] std::optional<int> nextWakeUp() const;

    // Program time stands still while paused; a running timer keeps what
    // remained of its interval.
    [[nodiscard]] bool paused() const { return m_paused; }
    void setPaused(bool paused);
    // Delivers the one tick that would have come next on program time, that
    // of the running timer due soonest, and moves program time to it. Only
    // while paused.
    void step();
    // Slow motion: every interval on program time lasts SlowFactor times as long.
    [[nodiscard]] bool slow() const { return m_slow; }
    void setSlow(bool slow);
    static constexpr int SlowFactor = 4;

private:
    struct Entry {
        Timer* timer;
        bool running = false;
        int interval = 0;      // ms, as it was when the interval began
        Microseconds due = 0;  // on the timer's own time
    };

    [[nodiscard]] Microseconds realNow() const;
    [[nodiscard]] Microseconds programNow(Microseconds real) const;
    [[nodiscard]] Microseconds timeOf(const Entry& entry, Microseconds real) const;
    // When, in real time, the entry is due; nothing while paused for program time.
    [[nodiscard]] std::optional<Microseconds> realDue(const Entry& entry) const;
    [[nodiscard]] std::optional<Microseconds> soonestRealDue() const;
    [[nodiscard]] Entry* find(const Timer& timer);
    void reanchor();
    void deliver(Entry& entry, Microseconds now);
    void rearm();
    class Waking;

    Source m_now;
    std::vector<Entry> m_entries;  // in the order the timers were attached
    bool m_paused = false;
    bool m_slow = false;
    // Program time is m_programAnchor at real time m_realAnchor, and runs
    // from there at the present rate.
    Microseconds m_realAnchor = 0;
    Microseconds m_programAnchor = 0;
    std::optional<Microseconds> m_armedFor;  // the real time of the wake-up given
    bool m_waking = false;
    struct Due {
        Microseconds when;  // real time
        Timer* timer;
    };
    std::vector<Due> m_due;  // wake()'s list of due timers, kept for its memory
};
