// The form's help as a modal <dialog>: its title, what a person must know
// first where there is something (as a voice that is missing), a table of
// the keys and what each does, and what the picture shows at the moment it
// opens. The
// browser closes it (Escape, or its close button); the form then hears that
// it is closed, and the keyboard focus goes back to the form's control.
#pragma once

#include "Lesson.h"
#include "web/Listener.h"

#include <utility>
#include <vector>

class HelpDialog {
public:
    // `focus`: the element that has the keyboard focus when the help is closed.
    HelpDialog(Lesson& lesson, int parent, int focus);
    HelpDialog(const HelpDialog&) = delete;
    HelpDialog& operator=(const HelpDialog&) = delete;

    // Open or closed, as the form says.
    void follow();

private:
    Lesson& m_lesson;
    int m_dialog;
    int m_title = 0;
    int m_notice = 0;  // hidden while the form has nothing to say first
    int m_keysHeading = 0;
    std::vector<std::pair<int, int>> m_rows;  // the keys' cell, then what they do
    int m_nowHeading = 0;
    int m_now = 0;  // what the picture shows
    int m_aboutHeading = 0;
    int m_about = 0;  // what the pictures simplify
    int m_close = 0;
    std::vector<Listener> m_listeners;
};
