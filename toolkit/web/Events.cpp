// The one place where events begin and end.
#include "Events.h"

#include <utility>
#include <vector>

namespace {

int depth = 0;  // events being handled, one inside another
std::vector<std::function<void()>> pending;

} // namespace

void dispatch(const std::function<void()>& handler)
{
    ++depth;
    handler();
    if (--depth > 0)
        return;
    // Work may ask for more work; it all runs before the next event.
    while (!pending.empty()) {
        const auto work = std::exchange(pending, {});
        for (const auto& step : work)
            step();
    }
}

void afterEvent(std::function<void()> work)
{
    if (depth == 0) {
        work();
        return;
    }
    pending.push_back(std::move(work));
}
