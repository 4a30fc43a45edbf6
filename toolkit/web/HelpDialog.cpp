// The help dialog, built once from the form's help; only "now" changes.
#include "HelpDialog.h"

#include "Dom.h"

#include <string>

HelpDialog::HelpDialog(Form& form, int parent, int focus)
    : m_form(form)
    , m_dialog(dom_create("dialog", parent, "help"))
{
    const HelpContent help = form.help();
    dom_set_style(m_dialog, "max-width:40em;font:16px sans-serif;");
    const int title = dom_create("h2", m_dialog, "");
    const std::string titleId = "help-title-" + std::to_string(title);
    dom_set_attribute(title, "id", titleId.c_str());
    dom_set_style(title, "margin-top:0;");
    dom_set_attribute(m_dialog, "aria-labelledby", titleId.c_str());
    dom_set_text(title, help.title.c_str());

    dom_set_text(dom_create("h3", m_dialog, ""), help.keysHeading.c_str());
    const int rows = dom_create("tbody", dom_create("table", m_dialog, ""), "");
    for (const auto& [keys, what] : help.keys) {
        const int row = dom_create("tr", rows, "");
        const int keysCell = dom_create("th", row, "");
        dom_set_attribute(keysCell, "scope", "row");
        dom_set_style(keysCell, "text-align:left;vertical-align:top;padding-right:1em;");
        dom_set_text(keysCell, keys.c_str());
        dom_set_text(dom_create("td", row, ""), what.c_str());
    }

    dom_set_text(dom_create("h3", m_dialog, ""), help.nowHeading.c_str());
    m_now = dom_create("p", m_dialog, "");
    // A form of method "dialog" closes its dialog by itself.
    const int closing = dom_create("form", m_dialog, "");
    dom_set_attribute(closing, "method", "dialog");
    dom_set_text(dom_create("button", closing, ""), help.close.c_str());

    m_listeners.emplace_back(m_dialog, "close", [this, focus] {
        m_form.closeHelp();
        dom_focus(focus);
        return false;
    });
}

void HelpDialog::follow()
{
    if (!m_form.helpShown()) {
        dom_close_dialog(m_dialog);
        return;
    }
    dom_set_text(m_now, m_form.help().now.c_str());
    dom_show_modal(m_dialog);
}
