#include "web/LanguageList.h"

#include "web/Dom.h"

LanguageList::LanguageList(Form& form, int parent, int focus)
    : m_form(form)
    , m_label(dom_create("label", parent, "languages"))
    , m_caption(dom_create("span", m_label, ""))
    , m_select(dom_create("select", m_label, ""))
    , m_changed(m_select, "change", [this, focus] {
        const int chosen = dom_selected_index(m_select);
        if (chosen >= 0 && static_cast<std::size_t>(chosen) < m_form.Languages.size())
            m_form.chooseLanguage(m_form.Languages[static_cast<std::size_t>(chosen)].code);
        dom_focus(focus);
        return false;
    })
{
    dom_set_style(m_label, "display:inline-flex;align-items:center;gap:4px;");
    for (const LanguageName& language : form.Languages) {
        const int option = dom_create("option", m_select, "");
        dom_set_attribute(option, "value", language.code.c_str());
        dom_set_attribute(option, "lang", language.code.c_str());
        dom_set_text(option, language.name.c_str());
    }
}

void LanguageList::follow(const CommandText& text)
{
    dom_set_text(m_caption, m_form.label(text).c_str());
    for (std::size_t index = 0; index < m_form.Languages.size(); ++index) {
        if (m_form.Languages[index].code == m_form.language().code)
            dom_select_index(m_select, static_cast<int>(index));
    }
    dom_set_flag(m_select, "disabled", !m_form.isEnabled(text.command));
}
