// Work that waits for the end of the event being handled. A front end
// brackets every event it delivers (a key, the mouse, a timer tick, a paint)
// with enter() and leave(); views hand work over with run(), so that the many
// changes of one handler reach the screen together, once, as its event ends.
#pragma once

#include <functional>
#include <vector>

class AfterEvent {
public:
    void enter() { ++m_depth; }
    // Ends an event. At the end of the outermost one the waiting work runs,
    // and the work that it asks for, all before the next event.
    void leave();
    // Runs `work` once the outermost event being handled is done, or at once
    // outside any event.
    void run(std::function<void()> work);

private:
    int m_depth = 0;  // events being handled, one inside another
    std::vector<std::function<void()>> m_waiting;
    // The memory of a list already run, for the next: a tick then hands its
    // work over without allocating a list.
    std::vector<std::function<void()>> m_spare;
};
