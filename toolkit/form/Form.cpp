// The create event, the content size and the keys of a form.
#include "Form.h"

#include <cassert>
#include <variant>

void Form::create()
{
    assert(!m_created && "the create event is raised once");
    m_created = true;
    if (OnCreate)
        OnCreate(this);
}

Rect Form::controlsBounds() const
{
    Rect content;
    for (const Control* control : m_controls) {
        if (!control->Parent && control->Visible)
            content = content.united(control->bounds());
    }
    return content;
}

bool Form::keyPress(const KeyPress& press)
{
    const auto action = actionFor(press);
    if (!action)
        return false;
    if (const auto* key = std::get_if<NavigationKey>(&*action)) {
        if (!ActiveControl)
            return false;
        ActiveControl->navigate(*key);
        return true;  // also at an end, where it changes nothing
    }
    return m_lesson.commandKey(std::get<Command>(*action), press.repeat);
}
