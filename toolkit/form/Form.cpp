// The create event and the content size of a form.
#include "Form.h"

#include <cassert>

void Form::create()
{
    assert(!m_created && "the create event is raised once");
    m_created = true;
    if (OnCreate)
        OnCreate(this);
}

Rect Form::contentBounds() const
{
    Rect content;
    for (const Control* control : m_controls) {
        if (!control->Parent && control->Visible)
            content = content.united(control->bounds());
    }
    return content;
}
