// Label text and font; a single line's automatic width, or wrapped text in the label's bounds.
#include "web/LabelElement.h"

#include "web/Dom.h"
#include "web/Style.h"

#include <string>

LabelElement::LabelElement(Label& label, int parent)
    : m_label(label)
    , m_element(dom_create("div", parent, label.WordWrap ? "label wrapped" : "label"))
{
    const Rect r = label.bounds();
    const std::string font = "font:" + cssFont(label.Font, label.Font.pixelSize) + ";color:black;background:"
        + cssColour(label.Color) + ";";
    // white-space: pre keeps the two blanks of "Napětí:  0V". Wrapped text
    // breaks a word only where it is longer than a line.
    const std::string css = label.WordWrap
        ? placed(r) + "box-sizing:border-box;margin:0;padding:" + std::to_string(label.Margin)
            + "px;overflow:hidden;white-space:normal;overflow-wrap:break-word;" + font
        : "position:absolute;left:" + std::to_string(r.left) + "px;top:" + std::to_string(r.top)
            + "px;white-space:pre;margin:0;padding:0;" + font;
    dom_set_style(m_element, css.c_str());
    follow();
    m_label.Changed = [this] { follow(); };
}

LabelElement::~LabelElement()
{
    m_label.Changed = nullptr;
}

void LabelElement::follow()
{
    dom_set_flag(m_element, "hidden", !m_label.Visible);
    dom_set_text(m_element, m_label.Caption.get().c_str());
    const std::string& description = m_label.AccessibleDescription.get();
    if (description.empty())
        dom_set_flag(m_element, "aria-description", 0);
    else
        dom_set_attribute(m_element, "aria-description", description.c_str());
}
