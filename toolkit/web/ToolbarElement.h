// The teaching commands as a row of buttons below the form: one per row of
// the form's command texts that the form offers here, with its label, its
// keys for screen readers and as a tooltip, pressed where the command is on
// and disabled where the form says it does nothing now; the language row is
// a list of the languages. A click is the
// command, and the keyboard focus stays with the form's control, so that
// its keys go on working.
#pragma once

#include "Lesson.h"
#include "web/LanguageList.h"
#include "web/Listener.h"

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

class ToolbarElement {
public:
    // `focus`: the element that keeps the keyboard focus.
    ToolbarElement(Lesson& lesson, int parent, int focus);
    ToolbarElement(const ToolbarElement&) = delete;
    ToolbarElement& operator=(const ToolbarElement&) = delete;

    // Labels and states as the form has them now.
    void follow();

private:
    Lesson& m_lesson;
    int m_toolbar;
    std::vector<std::pair<std::size_t, int>> m_buttons;  // a row of m_lesson.Texts.commands, its button
    std::vector<Listener> m_listeners;
    std::optional<LanguageList> m_languages;  // the language row, as a list
    std::size_t m_languageRow = 0;
};
