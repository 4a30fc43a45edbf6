// A component with a place on the screen: a panel, label or scroll bar.
// Bounds are in the parent's client coordinates; without a parent, in the
// form's client area.
#pragma once

#include "Component.h"
#include "NavigationKey.h"
#include "Property.h"
#include "Rect.h"

#include <string>

class Control : public Component {
public:
    Control(Control* parent, const Rect& bounds)
        : Parent(parent)
        , AccessibleName(*this, &Control::setAccessibleName, {})
        , AccessibleDescription(*this, &Control::setAccessibleDescription, {})
        , Visible(*this, &Control::setVisible, true)
        , m_bounds(bounds)
    {
    }

    Control* const Parent;
    // Hands the control to the visitor's function for its kind.
    virtual void accept(ControlVisitor& visitor) = 0;
    // A key for the control that has the focus; most ignore it.
    virtual void navigate(NavigationKey) {}
    [[nodiscard]] const Rect& bounds() const { return m_bounds; }

    // What assistive technology announces for the control (UTF-8). An empty
    // name leaves the control's own text, if it has one, as its name. Both
    // follow the program's language, and the description its state too, so
    // changing either is reported.
    Property<std::string, Control> AccessibleName;
    Property<std::string, Control> AccessibleDescription;
    // A hidden control takes no room: the form's content is what is shown.
    Property<bool, Control> Visible;

protected:
    Rect m_bounds;

private:
    void setAccessibleName(std::string name)
    {
        if (name == AccessibleName.get())
            return;
        AccessibleName.m_value = std::move(name);
        notifyChanged();
    }
    void setAccessibleDescription(std::string description)
    {
        if (description == AccessibleDescription.get())
            return;
        AccessibleDescription.m_value = std::move(description);
        notifyChanged();
    }
    void setVisible(bool visible)
    {
        if (visible == Visible.get())
            return;
        Visible.m_value = visible;
        notifyChanged();
    }
};
