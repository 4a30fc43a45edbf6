// A component with a place on the screen: a panel, label or scroll bar.
// Bounds are in the parent's client coordinates; without a parent, in the
// form's client area.
#pragma once

#include "Component.h"
#include "Rect.h"

#include <string>

class Control : public Component {
public:
    Control(Control* parent, const Rect& bounds)
        : Parent(parent)
        , m_bounds(bounds)
    {
    }

    Control* const Parent;
    [[nodiscard]] const Rect& bounds() const { return m_bounds; }

    // What assistive technology announces for the control (UTF-8).
    std::string AccessibleName;
    std::string AccessibleDescription;

protected:
    Rect m_bounds;
};
