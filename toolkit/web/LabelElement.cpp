// Label text, font and automatic width.
#include "LabelElement.h"

#include "Dom.h"
#include "Style.h"

#include <string>

namespace {

// The families in order, then the generic serif face.
std::string fontFamilies(const FontSpec& font)
{
    std::string list;
    for (const std::string& family : font.families)
        list += "'" + family + "',";
    return list + "serif";
}

} // namespace

LabelElement::LabelElement(Label& label, int parent)
    : m_label(label)
    , m_element(dom_create("div", parent, "label"))
{
    const Rect r = label.bounds();
    // white-space: pre keeps the two blanks of "Napětí:  0V".
    const std::string css = "position:absolute;left:" + std::to_string(r.left) + "px;top:"
        + std::to_string(r.top) + "px;white-space:pre;margin:0;padding:0;font:"
        + (label.Font.bold ? "bold " : "") + std::to_string(label.Font.pixelSize) + "px "
        + fontFamilies(label.Font) + ";color:black;background:" + cssColour(label.Color) + ";";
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
    dom_set_text(m_element, m_label.Caption.get().c_str());
    dom_set_attribute(m_element, "aria-description", m_label.AccessibleDescription.get().c_str());
}
