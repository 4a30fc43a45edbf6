#include "AfterEvent.h"

#include <cassert>
#include <utility>

void AfterEvent::leave()
{
    assert(m_depth > 0 && "an event ends that began");
    if (--m_depth > 0)
        return;
    // The list being run is a local one: work may end an event of its own,
    // which runs what waits then, inside this loop.
    while (!m_waiting.empty()) {
        auto work = std::exchange(m_waiting, std::exchange(m_spare, {}));
        for (const auto& step : work)
            step();
        work.clear();
        m_spare = std::move(work);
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
