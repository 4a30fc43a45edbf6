// Every event the page hands to the program (a key, the mouse, a timer) goes
// through dispatch(): the handler runs, then the work that views queued with
// afterEvent(), so that a handler's many changes reach the page together.
#pragma once

#include <functional>

void dispatch(const std::function<void()>& handler);
// Runs `work` once the event now being handled is done, or at once outside any event.
void afterEvent(std::function<void()> work);
