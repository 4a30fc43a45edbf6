// The line under the form: its words and its one button.
#include "web/NoticeElement.h"

#include "web/Dom.h"

NoticeElement::NoticeElement(Lesson& lesson, int parent, int focus)
    : m_lesson(lesson)
    , m_line(dom_create("div", parent, "notice"))
    , m_text(dom_create("span", m_line, ""))
    , m_button(dom_create("button", m_line, ""))
{
    dom_set_attribute(m_line, "role", "status");
    dom_set_style(m_line, "padding:4px;font:16px sans-serif;");
    dom_set_attribute(m_button, "type", "button");
    dom_set_style(m_button, "margin-left:8px;");
    dom_keep_focus(m_line);
    // The offer is looked up at the click, so this one listener serves whichever command follow()
    // stored last. With no offer, the click only gives the focus back.
    m_listeners.emplace_back(m_button, "click", [this, focus] {
        if (m_offer)
            m_lesson.perform(*m_offer);
        dom_focus(focus);
        return false;
    });
    follow();
}

void NoticeElement::follow()
{
    const Notice notice = m_lesson.notice();
    // An empty text hides the whole line, and the button with it, even where a command is offered.
    dom_set_flag(m_line, "hidden", notice.text.empty());
    dom_set_text(m_text, notice.text.c_str());
    m_offer = notice.offer;
    dom_set_flag(m_button, "hidden", !m_offer);
    // The words are looked up again each time, so they follow a change of language too.
    if (const CommandText* offered = m_offer ? m_lesson.Texts.of(*m_offer) : nullptr)
        dom_set_text(m_button, m_lesson.label(*offered).c_str());
}
