// Toolbar buttons from the command rows, folded where the page is narrow.
#include "web/ToolbarElement.h"

#include "web/Dom.h"

#include <string>

// Members are built in the order the header declares them, so m_toolbar has to stay ahead of
// m_opener and m_row, which take it as their parent.
ToolbarElement::ToolbarElement(Lesson& lesson, int parent, int focus)
    : m_lesson(lesson)
    , m_toolbar(dom_create("div", parent, "toolbar"))
    , m_opener(dom_create("button", m_toolbar, "commands"))
    , m_row(dom_create("div", m_toolbar, "buttons"))
{
    dom_set_attribute(m_toolbar, "role", "toolbar");
    dom_set_style(m_toolbar, "padding:4px;");
    dom_keep_focus(m_toolbar);
    dom_set_attribute(m_opener, "type", "button");
    // aria-controls refers to an id, and the element's number in it keeps two toolbars apart: row
    // 7 becomes "toolbar-buttons-7".
    const std::string rowId = "toolbar-buttons-" + std::to_string(m_row);
    dom_set_attribute(m_row, "id", rowId.c_str());
    dom_set_attribute(m_opener, "aria-controls", rowId.c_str());
    dom_set_flag(m_opener, "hidden", 1);
    m_listeners.emplace_back(m_opener, "click", [this] {
        m_open = !m_open;
        showRow();
        return false;
    });
    // Which commands are offered is settled once, here; follow() only refreshes the buttons that
    // exist and adds or removes none.
    for (std::size_t row = 0; row < lesson.Texts.commands.size(); ++row) {
        const CommandText& text = lesson.Texts.commands[row];
        if (!lesson.isOffered(text.command))
            continue;
        if (text.command == Command::Language) {
            m_languages.emplace(lesson, m_row, focus);
            m_languageRow = row;
            continue;
        }
        const int button = dom_create("button", m_row, "");
        dom_set_attribute(button, "type", "button");
        if (!text.ariaKeys.empty())
            dom_set_attribute(button, "aria-keyshortcuts", text.ariaKeys.c_str());
        // The row's index is kept rather than its text, so that follow() reads the label afresh
        // from the lesson's current texts.
        m_buttons.emplace_back(row, button);
        // The command is captured by value, since text is a reference local to this pass of the
        // loop.
        m_listeners.emplace_back(button, "click", [this, command = text.command, focus] {
            m_lesson.perform(command);
            dom_focus(focus);
            return false;
        });
    }
    follow();
}

void ToolbarElement::follow()
{
    dom_set_attribute(m_toolbar, "aria-label", m_lesson.Texts.toolbarName.c_str());
    dom_set_text(m_opener, m_lesson.Texts.toolbarOpener.c_str());
    for (const auto& [row, button] : m_buttons) {
        const CommandText& text = m_lesson.Texts.commands[row];
        dom_set_text(button, m_lesson.label(text).c_str());
        // The keys where it has some, else what it does.
        dom_set_attribute(button, "title", (text.keys.empty() ? text.help : text.keys).c_str());
        if (Lesson::isCheckable(text))
            dom_set_attribute(button, "aria-pressed", m_lesson.isOn(text.command) ? "true" : "false");
        dom_set_flag(button, "disabled", !m_lesson.isEnabled(text.command));
    }
    if (m_languages)
        m_languages->follow(m_lesson.Texts.commands[m_languageRow]);
}

// Measuring has a side effect: it unfolds the toolbar and closes the list, because a folded row is
// a column or not displayed and would give the wrong count. A caller that finds too many rows has
// to fold again with setFolded(true).
int ToolbarElement::rows()
{
    setFolded(false);
    return dom_row_count(m_row);
}

void ToolbarElement::setFolded(bool folded)
{
    m_folded = folded;
    // Unfolding forgets that the list was open, so the next fold starts closed.
    if (!m_folded)
        m_open = false;
    dom_set_flag(m_opener, "hidden", !m_folded);
    showRow();
}

// Folded and open, the buttons are a list under the one button.
void ToolbarElement::showRow()
{
    dom_set_attribute(m_opener, "aria-expanded", m_open ? "true" : "false");
    if (!m_folded)
        dom_set_style(m_row, "display:flex;flex-wrap:wrap;gap:4px;");
    else
        dom_set_style(m_row, m_open ? "display:flex;flex-direction:column;align-items:flex-start;gap:4px;margin-top:4px;"
                                    : "display:none;");
}
