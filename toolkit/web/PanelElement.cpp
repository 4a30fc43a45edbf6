// Panel background and bevel.
#include "web/PanelElement.h"

#include "FrameBuffer.h"
#include "web/Dom.h"
#include "web/Style.h"

#include <string>

PanelElement::PanelElement(const Panel& panel, int parent)
    : m_box(dom_create("div", parent, "panel"))
{
    const Rect bounds = panel.bounds();
    dom_set_style(m_box, placed(bounds).c_str());
    const int canvas = dom_create("canvas", m_box, "");
    dom_set_attribute(canvas, "width", std::to_string(bounds.width).c_str());
    dom_set_attribute(canvas, "height", std::to_string(bounds.height).c_str());
    // The canvas is a child of the box, so it starts at 0, 0: the panel's own left and top already
    // place the box and must not count twice.
    dom_set_style(canvas, placed({0, 0, bounds.width, bounds.height}).c_str());
    dom_set_attribute(canvas, "aria-hidden", "true");  // a background, nothing to read

    // Drawn once, after the sizes are set, because setting a canvas's width or height clears it.
    const FrameBuffer pixels = FrameBuffer::of(panel.render(), PixelFormat::Rgba8);
    dom_put_pixels(canvas, pixels.data(), 0, 0, bounds.width, bounds.height);
}
