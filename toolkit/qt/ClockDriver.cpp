// The wake-up as a repeating QTimer: where the clock asks, as it fires, for
// its next wake-up one interval on, as an animation does tick after tick,
// the timer is already set for it and is left alone. Restarting it would
// hand Qt a new timer each tick. Qt's repeating timer keeps the clock's own
// rule: the next timeout is an interval after the last one's due time.
#include "qt/ClockDriver.h"

ClockDriver::ClockDriver(Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
{
    // Precise, so that a tick comes when it is due, not rounded to the system's slack.
    m_qtimer.setTimerType(Qt::PreciseTimer);
    connect(&m_qtimer, &QTimer::timeout, this, [this] {
        m_waking = true;
        m_asked = false;
        m_clock.wake();
        m_waking = false;
        // The clock asks for nothing when no timer is left to tick.
        if (!m_asked)
            m_qtimer.stop();
    });
    m_clock.onWakeUp = [this](std::optional<int> milliseconds) { arm(milliseconds); };
    arm(m_clock.nextWakeUp());
}

ClockDriver::~ClockDriver()
{
    m_clock.onWakeUp = nullptr;
}

void ClockDriver::arm(std::optional<int> milliseconds)
{
    m_asked = true;
    if (!milliseconds) {
        m_qtimer.stop();
        return;
    }
    if (m_waking && m_qtimer.isActive() && m_qtimer.interval() == *milliseconds)
        return;
    m_qtimer.start(*milliseconds);
}
