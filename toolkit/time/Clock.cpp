// Due times, pause, single steps and slow motion.
#include "Clock.h"

#include "Timer.h"

#include <algorithm>
#include <cassert>
#include <chrono>
#include <utility>

namespace {

constexpr Clock::Microseconds PerMillisecond = 1000;

Clock::Microseconds steadyNow()
{
    return std::chrono::duration_cast<std::chrono::microseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

} // namespace

Clock::Clock(Source now)
    : m_now(now ? std::move(now) : Source(steadyNow))
{
    m_realAnchor = m_now();
}

Clock::Microseconds Clock::realNow() const
{
    return m_now();
}

Clock::Microseconds Clock::programNow(Microseconds real) const
{
    if (m_paused)
        return m_programAnchor;
    return m_programAnchor + (real - m_realAnchor) / (m_slow ? SlowFactor : 1);
}

Clock::Microseconds Clock::timeOf(const Entry& entry, Microseconds real) const
{
    return entry.timer->Time == TimeBase::Program ? programNow(real) : real;
}

std::optional<Clock::Microseconds> Clock::realDue(const Entry& entry) const
{
    if (!entry.running)
        return std::nullopt;
    if (entry.timer->Time == TimeBase::Real)
        return entry.due;
    if (m_paused)
        return std::nullopt;
    return m_realAnchor + (entry.due - m_programAnchor) * (m_slow ? SlowFactor : 1);
}

Clock::Entry* Clock::find(const Timer& timer)
{
    const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                 [&](const Entry& e) { return e.timer == &timer; });
    return it == m_entries.end() ? nullptr : &*it;
}

void Clock::attach(Timer& timer)
{
    assert(!find(timer) && "a timer is attached once");
    m_entries.push_back({&timer});
    follow(timer);
}

void Clock::detach(Timer& timer)
{
    std::erase_if(m_entries, [&](const Entry& e) { return e.timer == &timer; });
    rearm();
}

void Clock::follow(Timer& timer)
{
    Entry* entry = find(timer);
    assert(entry && "the timer is attached");
    if (!timer.Enabled) {
        entry->running = false;
    } else if (!entry->running || entry->interval != timer.Interval) {
        entry->running = true;
        entry->interval = timer.Interval;
        entry->due = timeOf(*entry, realNow()) + Microseconds{entry->interval} * PerMillisecond;
    }
    rearm();
}

// The next tick is due an interval after this one, or an interval from now
// if the wake-up came later than that.
void Clock::deliver(Entry& entry, Microseconds now)
{
    const Microseconds interval = Microseconds{entry.interval} * PerMillisecond;
    entry.due += interval;
    if (entry.due <= now)
        entry.due = now + interval;
    entry.timer->tick();
}

// While ticks are delivered the wake-up is asked for once, at the end; also
// where a handler fails, so that one failing tick does not stop the clock.
class Clock::Waking {
public:
    explicit Waking(Clock& clock)
        : m_clock(clock)
    {
        m_clock.m_waking = true;
    }
    ~Waking()
    {
        m_clock.m_waking = false;
        m_clock.rearm();
    }
    Waking(const Waking&) = delete;
    Waking& operator=(const Waking&) = delete;

private:
    Clock& m_clock;
};

void Clock::wake()
{
    m_armedFor.reset();
    const Waking waking(*this);
    const Microseconds real = realNow();
    // In order of due time, then of attachment; a tick may start or stop
    // other timers, so each is looked up again before it is delivered. The
    // list keeps its memory from wake-up to wake-up (a wake-up inside a
    // tick's handler takes a list of its own), so that a tick allocates
    // nothing; a due timer goes after those due no later, as few are due at once.
    std::vector<Due> due = std::exchange(m_due, {});
    due.clear();
    for (const Entry& entry : m_entries) {
        const auto when = realDue(entry);
        if (when && *when <= real) {
            const auto later = std::upper_bound(due.begin(), due.end(), *when,
                                                [](Microseconds w, const Due& d) { return w < d.when; });
            due.insert(later, {*when, entry.timer});
        }
    }
    for (const Due& next : due) {
        Entry* entry = find(*next.timer);
        if (entry && entry->running && timeOf(*entry, real) >= entry->due)
            deliver(*entry, timeOf(*entry, real));
    }
    m_due = std::move(due);
}

std::optional<Clock::Microseconds> Clock::soonestRealDue() const
{
    std::optional<Microseconds> next;
    for (const Entry& entry : m_entries) {
        const auto when = realDue(entry);
        if (when && (!next || *when < *next))
            next = when;
    }
    return next;
}

std::optional<int> Clock::nextWakeUp() const
{
    const auto next = soonestRealDue();
    if (!next)
        return std::nullopt;
    const Microseconds wait = std::max<Microseconds>(0, *next - realNow());
    return static_cast<int>((wait + PerMillisecond - 1) / PerMillisecond);
}

// Tells the front end only when the wake-up moves: a tick that starts a
// timer which is due no sooner asks for nothing.
void Clock::rearm()
{
    if (m_waking)
        return;
    const auto next = soonestRealDue();
    if (next == m_armedFor)
        return;
    m_armedFor = next;
    if (onWakeUp)
        onWakeUp(nextWakeUp());
}

void Clock::reanchor()
{
    const Microseconds real = realNow();
    m_programAnchor = programNow(real);
    m_realAnchor = real;
}

void Clock::setPaused(bool paused)
{
    if (paused == m_paused)
        return;
    reanchor();
    m_paused = paused;
    rearm();
}

void Clock::setSlow(bool slow)
{
    if (slow == m_slow)
        return;
    reanchor();
    m_slow = slow;
    rearm();
}

void Clock::step()
{
    assert(m_paused && "a single tick is for a paused clock");
    Entry* soonest = nullptr;
    for (Entry& entry : m_entries) {
        if (entry.running && entry.timer->Time == TimeBase::Program
            && (!soonest || entry.due < soonest->due))
            soonest = &entry;
    }
    if (!soonest)
        return;
    m_programAnchor = soonest->due;
    const Waking waking(*this);
    deliver(*soonest, m_programAnchor);
}
