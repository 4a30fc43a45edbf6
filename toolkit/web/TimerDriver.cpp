// Start, stop and tick delivery of a timer component.
#include "TimerDriver.h"

#include "Events.h"

#include <emscripten/eventloop.h>

TimerDriver::TimerDriver(Timer& timer)
    : m_timer(timer)
{
    // The hook holds a bare this, so the destructor has to clear it. A timer enabled before this
    // point is picked up by the direct follow() below.
    m_timer.Changed = [this] { follow(); };
    follow();
}

TimerDriver::~TimerDriver()
{
    m_timer.Changed = nullptr;
    stop();
}

void TimerDriver::stop()
{
    if (m_interval != 0)
        emscripten_clear_interval(m_interval);
    m_interval = 0;
}

void TimerDriver::follow()
{
    if (!m_timer.Enabled) {
        stop();
        return;
    }
    // Enabling again at an unchanged Interval returns here; going from 50 to 100 falls through and
    // restarts.
    if (m_interval != 0 && m_runningEvery == m_timer.Interval)
        return;
    stop();
    m_runningEvery = m_timer.Interval;
    m_interval = emscripten_set_interval(
        [](void* driver) {
            auto* self = static_cast<TimerDriver*>(driver);
            dispatch([self] { self->m_timer.tick(); });
        },
        m_runningEvery, this);
}
