/*
 * Runs work at once, or queues it in order until the outermost event ends.
 */
#include "AfterEvent.h"

#include <cassert>
#include <utility>

void AfterEvent::leave()
{
    assert(m_depth > 0 && "an event ends that began");
    if (--m_depth > 0)
        return;
    while (!m_waiting.empty()) {
        // Detached first, since a step's own event may queue more.
        const auto work = std::exchange(m_waiting, {});
        for (const auto& step : work)
            step();
    }
}

void AfterEvent::run(std::function<void()> work)
{
    if (m_depth == 0) {
        work();
        return;
    }
    m_waiting.push_back(std::move(work));
}
