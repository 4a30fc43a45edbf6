// A listener for one type of page event at one element, calling a C++
// handler for as long as it lives. Each event is one of the program's
// events (Events.h); the handler reads the event's fields with
// dom_event_number and dom_event_text, and returns true to keep it from
// its default action.
#pragma once

#include <functional>
#include <memory>

class Listener {
public:
    Listener(int element, const char* type, std::function<bool()> handler);
    Listener(Listener&& other) noexcept;
    Listener& operator=(Listener&&) = delete;
    ~Listener();

private:
    static int call(void* handler);

    std::unique_ptr<std::function<bool()>> m_handler;  // where the page finds it, also after a move
    int m_id;  // the page's, -1 once moved from
};
