// The page's listeners, forwarded into dispatch().
#include "web/Listener.h"

#include "web/Dom.h"
#include "web/Events.h"

#include <utility>

// The page is given the heap address of the handler, not that of the Listener, so a growing vector
// can move its listeners while they stay registered.
Listener::Listener(int element, const char* type, std::function<bool()> handler)
    : m_handler(std::make_unique<std::function<bool()>>(std::move(handler)))
    , m_id(dom_listen(element, type, call, m_handler.get()))
{
}

Listener::Listener(Listener&& other) noexcept
    : m_handler(std::move(other.m_handler))
    , m_id(std::exchange(other.m_id, -1))
{
}

Listener::~Listener()
{
    // A moved-from listener must not end the registration its successor now holds.
    if (m_id >= 0)
        dom_unlisten(m_id);
}

int Listener::call(void* handler)
{
    bool taken = false;
    dispatch([&] { taken = (*static_cast<std::function<bool()>*>(handler))(); });
    return taken ? 1 : 0;
}
