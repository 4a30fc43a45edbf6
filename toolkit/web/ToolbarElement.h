// The teaching commands as a row of buttons below the form: one per row of
// the lesson's command texts that it offers here, with its label, its keys
// for screen readers and as a tooltip, pressed where the command is on and
// disabled where the lesson says it does nothing now; the language row is a
// list of the languages. A click is the command, and the keyboard focus
// stays with the form's control, so that its keys go on working.
//
// Where the page is too small for the buttons under the form (a phone), they
// fold into one button that opens and closes them, as a list.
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

    // Labels and states as the lesson has them now.
    void follow();
    [[nodiscard]] int element() const { return m_toolbar; }
    // Laid out unfolded, the rows the buttons take at the page's width.
    [[nodiscard]] int rows();
    void setFolded(bool folded);

private:
    void showRow();

    Lesson& m_lesson;
    int m_toolbar;
    int m_opener;  // the one button of the folded toolbar
    int m_row;     // the buttons
    bool m_folded = false;
    bool m_open = false;
    std::vector<std::pair<std::size_t, int>> m_buttons;  // a row of m_lesson.Texts.commands, its button
    std::vector<Listener> m_listeners;
    std::optional<LanguageList> m_languages;  // the language row, as a list
    std::size_t m_languageRow = 0;
};
