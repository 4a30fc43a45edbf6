// Input forwarding, painting and the accessible value of a scroll bar.
#include "ScrollBarElement.h"

#include "Dom.h"
#include "Events.h"
#include "FrameBuffer.h"
#include "Label.h"
#include "Style.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>

namespace {

std::optional<ScrollBar::Key> barKey(const char* key)
{
    const struct {
        const char* name;
        ScrollBar::Key key;
    } keys[] = {
        {"ArrowLeft", ScrollBar::Key::Left}, {"ArrowRight", ScrollBar::Key::Right},
        {"ArrowUp", ScrollBar::Key::Up},     {"ArrowDown", ScrollBar::Key::Down},
        {"PageUp", ScrollBar::Key::PageUp},  {"PageDown", ScrollBar::Key::PageDown},
        {"Home", ScrollBar::Key::Home},      {"End", ScrollBar::Key::End},
    };
    for (const auto& k : keys) {
        if (std::strcmp(k.name, key) == 0)
            return k.key;
    }
    return std::nullopt;
}

// How far a wheel event scrolls, in notches, by the unit it counts in.
double notches(const EmscriptenWheelEvent& wheel)
{
    switch (wheel.deltaMode) {
    case DOM_DELTA_PIXEL: return wheel.deltaY / 100.0;
    case DOM_DELTA_LINE: return wheel.deltaY / 3.0;
    default: return wheel.deltaY;
    }
}

std::string number(double value)
{
    // Two decimals at most, as "-0.1", "0", "0.6".
    char text[32];
    std::snprintf(text, sizeof text, "%g", std::round(value * 100) / 100);
    return text;
}

} // namespace

ScrollBarElement::ScrollBarElement(ScrollBar& scrollBar, int parent)
    : m_scrollBar(scrollBar)
    , m_element(dom_create("div", parent, "scrollbar"))
    , m_canvas(dom_create("canvas", m_element, ""))
    , m_selector("#scrollbar-" + std::to_string(m_element))
{
    const Rect r = scrollBar.bounds();
    dom_set_attribute(m_element, "id", m_selector.c_str() + 1);
    dom_set_style(m_element, placed(r).c_str());
    dom_set_attribute(m_canvas, "width", std::to_string(r.width).c_str());
    dom_set_attribute(m_canvas, "height", std::to_string(r.height).c_str());
    dom_set_style(m_canvas, placed({0, 0, r.width, r.height}).c_str());

    dom_set_attribute(m_element, "role", "slider");
    dom_set_attribute(m_element, "tabindex", "0");
    dom_set_attribute(m_element, "aria-orientation", "horizontal");
    dom_set_attribute(m_element, "aria-label", scrollBar.AccessibleName.c_str());
    dom_set_attribute(m_element, "aria-valuemin", number(scrollBar.accessibleValue(scrollBar.Min)).c_str());
    dom_set_attribute(m_element, "aria-valuemax", number(scrollBar.accessibleValue(scrollBar.Max)).c_str());

    const char* target = m_selector.c_str();
    emscripten_set_keydown_callback(target, this, false, onKey);
    emscripten_set_mousedown_callback(target, this, false, onMouse);
    // A drag goes on wherever the pointer goes.
    emscripten_set_mousemove_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, false, onMouse);
    emscripten_set_mouseup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, this, false, onMouse);
    emscripten_set_wheel_callback(target, this, false, onWheel);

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
    dom_set_attribute(m_element, "aria-valuenow",
                      number(m_scrollBar.accessibleValue(m_scrollBar.Position)).c_str());
    if (const Label* label = m_scrollBar.ValueLabel)
        dom_set_attribute(m_element, "aria-valuetext", label->Caption.get().c_str());
}

// Every key the bar knows is taken, also at an end where it changes
// nothing, so that it never scrolls the page.
EM_BOOL ScrollBarElement::onKey(int, const EmscriptenKeyboardEvent* event, void* self)
{
    const auto key = barKey(event->key);
    if (!key || event->ctrlKey || event->altKey || event->metaKey)
        return EM_FALSE;
    auto* bar = static_cast<ScrollBarElement*>(self);
    dispatch([&] { bar->m_scrollBar.keyPress(*key); });
    return EM_TRUE;
}

EM_BOOL ScrollBarElement::onMouse(int type, const EmscriptenMouseEvent* event, void* self)
{
    auto* bar = static_cast<ScrollBarElement*>(self);
    if (event->button != 0 && type != EMSCRIPTEN_EVENT_MOUSEMOVE)
        return EM_FALSE;
    const Rect r = bar->m_scrollBar.bounds();
    int x = 0;
    int y = 0;
    dom_local_point(bar->m_canvas, r.width, r.height, event->clientX, event->clientY, &x, &y);
    dispatch([&] {
        switch (type) {
        case EMSCRIPTEN_EVENT_MOUSEDOWN:
            dom_focus(bar->m_element);  // the press itself is kept from moving the focus
            bar->m_scrollBar.mousePress(x, y);
            break;
        case EMSCRIPTEN_EVENT_MOUSEMOVE:
            bar->m_scrollBar.mouseMove(x, y);
            break;
        default:
            bar->m_scrollBar.mouseRelease();
            break;
        }
    });
    // A press on the bar keeps the page from selecting text; the pointer's
    // other moves are the page's.
    return type == EMSCRIPTEN_EVENT_MOUSEDOWN ? EM_TRUE : EM_FALSE;
}

EM_BOOL ScrollBarElement::onWheel(int, const EmscriptenWheelEvent* event, void* self)
{
    auto* bar = static_cast<ScrollBarElement*>(self);
    bar->m_wheelRemainder += notches(*event);
    const int steps = static_cast<int>(bar->m_wheelRemainder);
    bar->m_wheelRemainder -= steps;
    if (steps != 0)
        dispatch([&] { bar->m_scrollBar.wheel(steps); });
    return EM_TRUE;
}
