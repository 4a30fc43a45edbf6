// Input forwarding, painting and the accessible value of a scroll bar.
#include "web/ScrollBarElement.h"

#include "DecimalText.h"
#include "FrameBuffer.h"
#include "Label.h"
#include "web/Dom.h"
#include "web/Style.h"

#include <string>
#include <string_view>

namespace {

// How far a wheel turned, in notches, by the unit it counts in.
double notches(double delta, int mode)
{
    constexpr int Pixels = 0;
    constexpr int Lines = 1;
    switch (mode) {
    case Pixels: return delta / 100.0;
    case Lines: return delta / 3.0;
    default: return delta;  // pages
    }
}

// Two decimals at most, as "-0.1", "0", "0.6".
std::string number(double value)
{
    return decimalText(value, 2);
}

} // namespace

ScrollBarElement::ScrollBarElement(ScrollBar& scrollBar, int parent)
    : m_scrollBar(scrollBar)
    , m_element(dom_create("div", parent, "scrollbar"))
    , m_canvas(dom_create("canvas", m_element, ""))
    , m_reach(dom_create("div", m_element, "reach"))
{
    const Rect r = scrollBar.bounds();
    // A finger on the bar moves the bar, not the page, and selects nothing.
    const std::string untouched = "touch-action:none;user-select:none;-webkit-user-select:none;";
    dom_set_style(m_element, (placed(r) + untouched).c_str());
    dom_set_attribute(m_canvas, "width", std::to_string(r.width).c_str());
    dom_set_attribute(m_canvas, "height", std::to_string(r.height).c_str());
    dom_set_style(m_canvas, placed({0, 0, r.width, r.height}).c_str());
    setScale(1);

    dom_set_attribute(m_element, "role", "slider");
    dom_set_attribute(m_element, "tabindex", "0");
    dom_set_attribute(m_element, "aria-orientation", "horizontal");
    dom_set_attribute(m_element, "aria-valuemin", number(scrollBar.accessibleValue(scrollBar.Min)).c_str());
    dom_set_attribute(m_element, "aria-valuemax", number(scrollBar.accessibleValue(scrollBar.Max)).c_str());

    const struct {
        const char* type;
        Pointer what;
    } pointerEvents[] = {
        {"pointerdown", Pointer::Down},
        {"pointermove", Pointer::Move},
        {"pointerup", Pointer::Up},
        {"pointercancel", Pointer::Cancel},
        {"lostpointercapture", Pointer::Cancel},  // also where no pointerup comes
    };
    for (const auto& event : pointerEvents) {
        m_listeners.emplace_back(m_element, event.type,
                                 [this, what = event.what] { return onPointer(what); });
    }
    m_listeners.emplace_back(m_element, "wheel", [this] { return onWheel(); });

    follow();
    m_scrollBar.Changed = [this] { follow(); };
}

ScrollBarElement::~ScrollBarElement()
{
    m_scrollBar.Changed = nullptr;
}

void ScrollBarElement::follow()
{
    const FrameBuffer pixels = FrameBuffer::of(m_scrollBar.render(), PixelFormat::Rgba8);
    dom_put_pixels(m_canvas, pixels.data(), 0, 0, pixels.width(), pixels.height());
    dom_set_attribute(m_element, "aria-label", m_scrollBar.AccessibleName.get().c_str());
    dom_set_attribute(m_element, "aria-valuenow",
                      number(m_scrollBar.accessibleValue(m_scrollBar.Position)).c_str());
    if (const Label* label = m_scrollBar.ValueLabel)
        dom_set_attribute(m_element, "aria-valuetext", label->Caption.get().c_str());
}

void ScrollBarElement::setScale(double cssPerPixel)
{
    m_cssPerPixel = cssPerPixel;
    dom_set_style(m_reach, placed(m_scrollBar.touchArea(cssPerPixel)).c_str());
}

void ScrollBarElement::localPoint(int& x, int& y) const
{
    const Rect r = m_scrollBar.bounds();
    dom_local_point(m_canvas, r.width, r.height, dom_event_number("clientX"),
                    dom_event_number("clientY"), &x, &y);
}

// `button` 0 says that the left button, a finger or a pen's tip went down or
// up, also in a move while another button is held; bit 1 of `buttons` says
// which. Other buttons press nothing. Once a press is held, the element has
// its pointer wherever it goes, until it is lifted or the browser takes it.
bool ScrollBarElement::onPointer(Pointer what)
{
    const int id = static_cast<int>(dom_event_number("pointerId"));
    if (m_pressing >= 0 && id != m_pressing)
        return false;  // another finger, while one holds the bar
    if (what == Pointer::Cancel) {
        release();
        return false;
    }
    int x = 0;
    int y = 0;
    localPoint(x, y);
    char type[8];
    dom_event_text("pointerType", type, sizeof type);
    const bool touch = std::string_view(type) == "touch";
    if (dom_event_number("button") != 0) {
        if (what == Pointer::Move && m_pressing >= 0) {
            if (m_touching)
                m_scrollBar.touchMove(x, y, m_cssPerPixel);
            else
                m_scrollBar.mouseMove(x, y);
        }
        return false;
    }
    if ((static_cast<int>(dom_event_number("buttons")) & 1) == 0) {
        release();
        return false;
    }
    const Rect bar{0, 0, m_scrollBar.bounds().width, m_scrollBar.bounds().height};
    if (!touch && !bar.contains(x, y))
        return false;  // the area around the bar is a finger's
    m_pressing = id;
    m_touching = touch;
    dom_capture_pointer(m_element, id);
    dom_focus(m_element);  // the press itself is kept from moving the focus
    if (touch)
        m_scrollBar.touchPress(x, y, m_cssPerPixel);
    else
        m_scrollBar.mousePress(x, y);
    // No text selection, and no mouse press of its own after a tap.
    return what == Pointer::Down;
}

void ScrollBarElement::release()
{
    if (m_pressing < 0)
        return;
    m_pressing = -1;
    m_scrollBar.mouseRelease();
}

bool ScrollBarElement::onWheel()
{
    const int mode = static_cast<int>(dom_event_number("deltaMode"));
    m_scrollBar.turnWheel(notches(dom_event_number("deltaY"), mode),
                          notches(dom_event_number("deltaX"), mode));
    return true;
}
