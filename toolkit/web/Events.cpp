// The one place where events begin and end.
#include "web/Events.h"

#include "AfterEvent.h"

#include <utility>

namespace {

AfterEvent afterEvents;

} // namespace

void dispatch(const std::function<void()>& handler)
{
    afterEvents.enter();
    handler();
    afterEvents.leave();
}

void afterEvent(std::function<void()> work)
{
    afterEvents.run(std::move(work));
}
