#include "ClockDriver.h"

ClockDriver::ClockDriver(Clock& clock, QObject* parent)
    : QObject(parent)
    , m_clock(clock)
{
    // Precise, so that a tick comes when it is due, not rounded to the system's slack.
    m_qtimer.setTimerType(Qt::PreciseTimer);
    m_qtimer.setSingleShot(true);
    connect(&m_qtimer, &QTimer::timeout, this, [this] { m_clock.wake(); });
    m_clock.onWakeUp = [this](std::optional<int> milliseconds) { arm(milliseconds); };
    arm(m_clock.nextWakeUp());
}

ClockDriver::~ClockDriver()
{
    m_clock.onWakeUp = nullptr;
}

void ClockDriver::arm(std::optional<int> milliseconds)
{
    if (milliseconds)
        m_qtimer.start(*milliseconds);
    else
        m_qtimer.stop();
}
