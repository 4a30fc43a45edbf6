// Start, stop and tick delivery of a timer component.
#include "TimerDriver.h"

TimerDriver::TimerDriver(Timer& timer, QObject* parent)
    : QObject(parent)
    , m_timer(timer)
{
    // Precise, so that a fresh interval is the full interval, not one rounded to the system's slack.
    m_qtimer.setTimerType(Qt::PreciseTimer);
    connect(&m_qtimer, &QTimer::timeout, this, [this] { m_timer.tick(); });
    m_timer.Changed = [this] { follow(); };
    follow();
}

TimerDriver::~TimerDriver()
{
    m_timer.Changed = nullptr;
}

void TimerDriver::follow()
{
    if (!m_timer.Enabled) {
        m_qtimer.stop();
        return;
    }
    if (!m_qtimer.isActive() || m_qtimer.interval() != m_timer.Interval)
        m_qtimer.start(m_timer.Interval);
}
