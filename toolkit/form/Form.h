// A top-level window as a tree of components. The form owns every component
// it makes and keeps them in creation order, which is also the stacking order
// of siblings, and the clock every timer of theirs ticks through. A
// windowing layer realises it on screen; on its own it is plain data that
// handlers and tests can drive.
//
// What a person may ask of the whole window beyond its controls (pause,
// zoom, language, the aids, help...) is the form's lesson.
#pragma once

#include "Clock.h"
#include "Component.h"
#include "Control.h"
#include "Keys.h"
#include "Lesson.h"
#include "Raster.h"
#include "Rect.h"

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

class Form : public Component {
public:
    Form(std::string caption, const Rect& screenBounds, Rgb colour, Clock::Source now = {})
        : Caption(std::move(caption))
        , ScreenBounds(screenBounds)
        , Color(colour)
        , m_clock(std::move(now))
        , m_lesson(m_clock, Caption, [this] { return controlsBounds(); })
    {
    }

    const std::string Caption;
    const Rect ScreenBounds;  // outer size, frame and title bar included
    const Rgb Color;
    NotifyEvent OnCreate;
    Control* ActiveControl = nullptr;  // holds the keyboard focus from the start

    // Raises the create event: once, after the whole layout exists.
    void create();
    [[nodiscard]] bool created() const { return m_created; }

    [[nodiscard]] const std::vector<std::unique_ptr<Component>>& components() const
    {
        return m_components;
    }
    // The controls alone, in creation order.
    [[nodiscard]] const std::vector<Control*>& controls() const { return m_controls; }
    // The size the visible controls need.
    [[nodiscard]] Rect controlsBounds() const;
    // The size the client area needs: the visible controls, and under them
    // the guided tour's panel while the lesson shows it.
    [[nodiscard]] Rect contentBounds() const { return m_lesson.contentBounds(); }

    [[nodiscard]] Clock& clock() { return m_clock; }
    [[nodiscard]] const Clock& clock() const { return m_clock; }
    [[nodiscard]] Lesson& lesson() { return m_lesson; }
    [[nodiscard]] const Lesson& lesson() const { return m_lesson; }

    // A key from the front end: the focused control's, or a command's. True
    // where it did something, so that the front end keeps it from anything else.
    bool keyPress(const KeyPress& press);

protected:
    template <typename C, typename... Args>
    C* make(Args&&... args)
    {
        auto component = std::make_unique<C>(std::forward<Args>(args)...);
        C* raw = component.get();
        m_components.push_back(std::move(component));
        if constexpr (std::is_base_of_v<Control, C>)
            m_controls.push_back(raw);
        raw->attachTo(m_clock);
        return raw;
    }

private:
    Clock m_clock;  // outlives the timers, which leave it as they go
    Lesson m_lesson;
    std::vector<std::unique_ptr<Component>> m_components;
    std::vector<Control*> m_controls;
    bool m_created = false;
};
