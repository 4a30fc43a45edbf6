// Builds one element per control, in creation order, so that later siblings
// lie on top; then puts the focus where the form says it starts.
#include "FormPage.h"

#include "Dom.h"
#include "ControlVisitor.h"
#include "Style.h"

#include <cassert>

FormPage::FormPage(Form& form)
    : m_page(dom_create("div", 0, "form"))
    , m_clock(form.clock())
{
    const Rect size = form.contentBounds();
    dom_set_style(m_page, ("position:relative;overflow:hidden;width:" + std::to_string(size.right())
                           + "px;height:" + std::to_string(size.bottom())
                           + "px;background:" + cssColour(form.Color) + ";")
                              .c_str());
    dom_use_device_pixels(m_page);
    dom_keep_focus(m_page);
    for (Control* control : form.controls())
        realise(*control);
    if (const auto it = m_elements.find(form.ActiveControl); it != m_elements.end())
        dom_focus(it->second);
}

// One element per kind of control, in its parent's element.
class FormPage::ElementMaker : public ControlVisitor {
public:
    ElementMaker(FormPage& page, int parent)
        : m_page(page)
        , m_parent(parent)
    {
    }
    int childrenGoTo = -1;  // where the control's children go, if it has any

    void visit(::Panel& panel) override
    {
        if (panel.scene()) {
            m_page.m_scenes.push_back(std::make_unique<SceneCanvas>(panel, m_parent));
            childrenGoTo = m_parent;  // a scene panel has frames, not children
        } else {
            m_page.m_panels.push_back(std::make_unique<PanelElement>(panel, m_parent));
            childrenGoTo = m_page.m_panels.back()->element();
        }
    }
    void visit(Label& label) override
    {
        m_page.m_labels.push_back(std::make_unique<LabelElement>(label, m_parent));
    }
    void visit(ScrollBar& scrollBar) override
    {
        m_page.m_scrollBars.push_back(std::make_unique<ScrollBarElement>(scrollBar, m_parent));
        childrenGoTo = m_page.m_scrollBars.back()->element();
    }

private:
    FormPage& m_page;
    int m_parent;
};

void FormPage::realise(Control& control)
{
    const auto parent = control.Parent ? m_elements.find(control.Parent) : m_elements.end();
    assert((!control.Parent || parent != m_elements.end()) && "a parent is created before its children");
    ElementMaker maker(*this, control.Parent ? parent->second : m_page);
    control.accept(maker);
    if (maker.childrenGoTo >= 0)
        m_elements[&control] = maker.childrenGoTo;
}
