// Builds one element per control, in creation order, so that later siblings
// lie on top; then puts the focus where the form says it starts.
#include "FormPage.h"

#include "Dom.h"
#include "Style.h"

#include <cassert>

FormPage::FormPage(Form& form)
    : m_page(dom_create("div", 0, "form"))
{
    const Rect size = form.contentBounds();
    dom_set_style(m_page, ("position:relative;overflow:hidden;width:" + std::to_string(size.right())
                           + "px;height:" + std::to_string(size.bottom())
                           + "px;background:" + cssColour(form.Color) + ";")
                              .c_str());
    dom_use_device_pixels(m_page);
    dom_keep_focus(m_page);
    for (const auto& component : form.components())
        realise(*component);
    if (const auto it = m_elements.find(form.ActiveControl); it != m_elements.end())
        dom_focus(it->second);
}

void FormPage::realise(Component& component)
{
    if (auto* timer = dynamic_cast<Timer*>(&component)) {
        m_timers.push_back(std::make_unique<TimerDriver>(*timer));
        return;
    }
    auto* control = dynamic_cast<Control*>(&component);
    if (!control)
        return;
    const auto parent = control->Parent ? m_elements.find(control->Parent) : m_elements.end();
    assert((!control->Parent || parent != m_elements.end()) && "a parent is created before its children");
    const int into = control->Parent ? parent->second : m_page;

    if (auto* panel = dynamic_cast<::Panel*>(control)) {
        if (panel->scene()) {
            m_scenes.push_back(std::make_unique<SceneCanvas>(*panel, into));
            m_elements[control] = into;  // a scene panel has frames, not children
        } else {
            m_panels.push_back(std::make_unique<PanelElement>(*panel, into));
            m_elements[control] = m_panels.back()->element();
        }
    } else if (auto* label = dynamic_cast<Label*>(control)) {
        m_labels.push_back(std::make_unique<LabelElement>(*label, into));
    } else if (auto* scrollBar = dynamic_cast<ScrollBar*>(control)) {
        m_scrollBars.push_back(std::make_unique<ScrollBarElement>(*scrollBar, into));
        m_elements[control] = m_scrollBars.back()->element();
    } else {
        assert(false && "every kind of control has an element");
    }
}
