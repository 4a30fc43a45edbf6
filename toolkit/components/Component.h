// Base of every component a form owns, and the event type its handlers have.
// Handlers receive the component that raised the event.
#pragma once

#include <functional>

class Clock;
class ControlVisitor;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    // Called after a property that the screen shows has changed, so that a
    // windowing layer can follow the component without the component knowing it.
    std::function<void()> Changed;

    // Puts the component's timers, if it has any, on the form's clock.
    virtual void attachTo(Clock&) {}

protected:
    void notifyChanged()
    {
        if (Changed)
            Changed();
    }
};

using NotifyEvent = std::function<void(Component* Sender)>;
