// A top-level window as a tree of components. The form owns every component
// it makes and keeps them in creation order, which is also the stacking order
// of siblings. A windowing layer realises it on screen; on its own it is
// plain data that handlers and tests can drive.
#pragma once

#include "Component.h"
#include "Control.h"
#include "Raster.h"
#include "Rect.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class Form : public Component {
public:
    Form(std::string caption, const Rect& screenBounds, Rgb colour)
        : Caption(std::move(caption))
        , ScreenBounds(screenBounds)
        , Color(colour)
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
    // The size the client area needs to show every control.
    [[nodiscard]] Rect contentBounds() const;

protected:
    template <typename C, typename... Args>
    C* make(Args&&... args)
    {
        auto component = std::make_unique<C>(std::forward<Args>(args)...);
        C* raw = component.get();
        m_components.push_back(std::move(component));
        return raw;
    }

private:
    std::vector<std::unique_ptr<Component>> m_components;
    bool m_created = false;
};
