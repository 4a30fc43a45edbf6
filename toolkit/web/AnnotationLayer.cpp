// Annotations as positioned text and discs.
#include "web/AnnotationLayer.h"

#include "web/Dom.h"
#include "web/Style.h"

#include <string>

namespace {

std::string px(int value)
{
    return std::to_string(value) + "px";
}

} // namespace

AnnotationLayer::AnnotationLayer(const Panel& panel, int parent)
    : m_panel(panel)
    , m_layer(dom_create("div", parent, "names"))
{
    const FontSpec& face = panel.AnnotationFace;
    // Clicks and presses go through to the scene, as if the names were
    // painted on it.
    const std::string css = placed(panel.bounds()) + "overflow:hidden;pointer-events:none;user-select:none;"
        + "-webkit-user-select:none;color:black;font:" + cssFont(face, face.pixelSize) + ";";
    dom_set_style(m_layer, css.c_str());
    dom_set_attribute(m_layer, "aria-hidden", "true");
    dom_set_flag(m_layer, "hidden", 1);
    follow();
}

void AnnotationLayer::follow()
{
    const std::vector<Annotation>& annotations = m_panel.Annotations.get();
    if (annotations == m_shown)
        return;
    m_shown = annotations;
    while (m_elements.size() < annotations.size())
        m_elements.push_back(dom_create("div", m_layer, ""));
    for (std::size_t i = 0; i < m_elements.size(); ++i) {
        if (i < annotations.size()) {
            place(m_elements[i], annotations[i]);
        } else {
            dom_set_text(m_elements[i], "");
            dom_set_style(m_elements[i], "display:none;");
        }
    }
    dom_set_flag(m_layer, "hidden", annotations.empty());
}

// The box is the annotation's room, and the text's line box is centred on
// its anchor: vertically on anchorY, and for centred text on anchorX, which
// the width's padding on the right moves where the box's width is odd.
void AnnotationLayer::place(int element, const Annotation& annotation) const
{
    const Rect& box = annotation.box;
    std::string css = "position:absolute;left:" + px(box.left) + ";top:" + px(box.top) + ";height:"
        + px(box.height) + ";overflow:hidden;";
    dom_set_text(element, "");
    if (annotation.disc) {
        css += "width:" + px(box.width) + ";border-radius:50%;background:" + cssColour(*annotation.disc) + ";";
        dom_set_style(element, css.c_str());
        return;
    }
    int width = box.width;
    int padding = 0;
    const char* align = "left";
    switch (annotation.align) {
    case TextAlign::Left: break;
    case TextAlign::Centre:
        width = 2 * (annotation.anchorX() - box.left);
        padding = box.width - width;
        align = "center";
        break;
    case TextAlign::Right: align = "right"; break;
    }
    css += "width:" + px(width) + ";padding-right:" + px(padding) + ";white-space:pre;text-align:" + align
        + ";line-height:" + px(2 * (annotation.anchorY() - box.top)) + ";";
    dom_set_style(element, css.c_str());

    // A subscript sits on a baseline the face's drop below the line's and
    // takes no height of its own, so that the line stays centred where the
    // core put it.
    const FontSpec& face = m_panel.AnnotationFace;
    const std::string subscript = "font-size:" + px(face.subscriptPixelSize) + ";line-height:0;vertical-align:-"
        + px(face.subscriptDrop) + ";";
    for (const TextRun& run : annotation.runs)
        dom_append_text(element, run.text.c_str(), run.subscript ? "sub" : "", subscript.c_str());
}
