// The form's notice as a line below the form's box: its text, and a button
// for the command it offers, if any, which then gives the keyboard focus
// back to the form's control. A screen reader hears it as a status when it
// changes. While the form has nothing to say, the line is not in the
// page's layout at all.
#pragma once

#include "Lesson.h"
#include "web/Listener.h"

#include <optional>
#include <vector>

class NoticeElement {
public:
    // `focus`: the element that keeps the keyboard focus.
    NoticeElement(Lesson& lesson, int parent, int focus);
    NoticeElement(const NoticeElement&) = delete;
    NoticeElement& operator=(const NoticeElement&) = delete;

    [[nodiscard]] int element() const { return m_line; }
    // The notice as the form has it now, in its language.
    void follow();

private:
    Lesson& m_lesson;
    int m_line;
    int m_text;
    int m_button;
    std::optional<Command> m_offer;  // what the button does
    std::vector<Listener> m_listeners;
};
