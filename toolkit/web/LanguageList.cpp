/*
 * Builds a captioned select with one option per language, in the order of Languages.all, so an
 * option's index is also an index into that list. A change event turns the chosen index into a
 * language code for the lesson; follow() goes the other way, from the language spoken to the
 * index. The constructor leaves the caption empty, so follow() has to run before the list reads
 * properly.
 */
#include "web/LanguageList.h"

#include "web/Dom.h"

LanguageList::LanguageList(Lesson& lesson, int parent, int focus)
    : m_lesson(lesson)
    , m_label(dom_create("label", parent, "languages"))
    , m_caption(dom_create("span", m_label, ""))
    , m_select(dom_create("select", m_label, ""))
    , m_changed(m_select, "change", [this, focus] {
        const int chosen = dom_selected_index(m_select);
        if (chosen >= 0 && static_cast<std::size_t>(chosen) < m_lesson.Languages.all.size())
            m_lesson.chooseLanguage(m_lesson.Languages.all[static_cast<std::size_t>(chosen)].code);
        dom_focus(focus);
        return false;
    })
{
    dom_set_style(m_label, "display:inline-flex;align-items:center;gap:4px;");
    for (const LanguageName& language : lesson.Languages.all) {
        const int option = dom_create("option", m_select, "");
        dom_set_attribute(option, "value", language.code.c_str());
        dom_set_attribute(option, "lang", language.code.c_str());
        dom_set_text(option, language.name.c_str());
    }
}

void LanguageList::follow(const CommandText& text)
{
    dom_set_text(m_caption, m_lesson.label(text).c_str());
    for (std::size_t index = 0; index < m_lesson.Languages.all.size(); ++index) {
        if (m_lesson.Languages.all[index].code == m_lesson.language().code)
            dom_select_index(m_select, static_cast<int>(index));
    }
    dom_set_flag(m_select, "disabled", !m_lesson.isEnabled(text.command));
}
