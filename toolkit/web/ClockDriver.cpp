/*
 * Keeps at most one page timeout pending for the clock: each request replaces the last, and an
 * empty one only cancels.
 */
#include "web/ClockDriver.h"

#include "web/Events.h"

#include <emscripten/eventloop.h>

ClockDriver::ClockDriver(Clock& clock)
    : m_clock(clock)
{
    m_clock.onWakeUp = [this](std::optional<int> milliseconds) { arm(milliseconds); };
    arm(m_clock.nextWakeUp());
}

ClockDriver::~ClockDriver()
{
    m_clock.onWakeUp = nullptr;
    arm(std::nullopt);
}

void ClockDriver::arm(std::optional<int> milliseconds)
{
    if (m_timeout != 0)
        emscripten_clear_timeout(m_timeout);
    m_timeout = 0;
    if (!milliseconds)
        return;
    m_timeout = emscripten_set_timeout(
        [](void* driver) {
            auto* self = static_cast<ClockDriver*>(driver);
            // This id is spent once the timeout fires; cleared before wake(), so that a wake-up
            // requested meanwhile keeps its own.
            self->m_timeout = 0;
            dispatch([self] { self->m_clock.wake(); });
        },
        *milliseconds, this);
}
