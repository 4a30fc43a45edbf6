// The help dialog: its rows made once from the form's help, their words
// filled in as it opens, in the language the form speaks then.
#include "web/HelpDialog.h"

#include "web/Dom.h"

#include <cassert>
#include <string>

HelpDialog::HelpDialog(Lesson& lesson, int parent, int focus)
    : m_lesson(lesson)
    , m_dialog(dom_create("dialog", parent, "help"))
{
    // As wide as it reads well, and never wider than a phone.
    dom_set_style(m_dialog, "box-sizing:border-box;max-width:min(40em,calc(100vw - 2em));font:16px sans-serif;");
    m_title = dom_create("h2", m_dialog, "");
    const std::string titleId = "help-title-" + std::to_string(m_title);
    dom_set_attribute(m_title, "id", titleId.c_str());
    dom_set_style(m_title, "margin-top:0;");
    dom_set_attribute(m_dialog, "aria-labelledby", titleId.c_str());
    m_notice = dom_create("p", m_dialog, "notice");
    dom_set_flag(m_notice, "hidden", 1);

    m_keysHeading = dom_create("h3", m_dialog, "");
    const int rows = dom_create("tbody", dom_create("table", m_dialog, ""), "");
    // Every language has the same rows: the keys are the same keys.
    for (std::size_t i = 0; i < lesson.help().keys.size(); ++i) {
        const int row = dom_create("tr", rows, "");
        const int keysCell = dom_create("th", row, "");
        dom_set_attribute(keysCell, "scope", "row");
        dom_set_style(keysCell, "text-align:left;vertical-align:top;padding-right:1em;");
        m_rows.emplace_back(keysCell, dom_create("td", row, ""));
    }

    m_nowHeading = dom_create("h3", m_dialog, "");
    m_now = dom_create("p", m_dialog, "");
    m_aboutHeading = dom_create("h3", m_dialog, "");
    m_about = dom_create("p", m_dialog, "");
    // A form of method "dialog" closes its dialog by itself.
    const int closing = dom_create("form", m_dialog, "");
    dom_set_attribute(closing, "method", "dialog");
    m_close = dom_create("button", closing, "");

    // The close event comes in a task of its own, after the dialog has
    // closed: a key that opened the help again in between keeps it open.
    m_listeners.emplace_back(m_dialog, "close", [this, focus] {
        if (dom_dialog_open(m_dialog))
            return false;
        m_lesson.closeHelp();
        dom_focus(focus);
        return false;
    });
}

void HelpDialog::follow()
{
    if (!m_lesson.helpShown()) {
        dom_close_dialog(m_dialog);
        return;
    }
    const HelpContent help = m_lesson.help();
    dom_set_text(m_title, help.title.c_str());
    dom_set_text(m_notice, help.notice.c_str());
    dom_set_flag(m_notice, "hidden", help.notice.empty());
    dom_set_text(m_keysHeading, help.keysHeading.c_str());
    assert(help.keys.size() == m_rows.size());
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        dom_set_text(m_rows[i].first, help.keys[i].first.c_str());
        dom_set_text(m_rows[i].second, help.keys[i].second.c_str());
    }
    dom_set_text(m_nowHeading, help.nowHeading.c_str());
    dom_set_text(m_now, help.now.c_str());
    dom_set_text(m_aboutHeading, help.aboutHeading.c_str());
    dom_set_text(m_about, help.about.c_str());
    dom_set_text(m_close, help.close.c_str());
    dom_show_modal(m_dialog);
}
