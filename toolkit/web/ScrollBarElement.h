// A scroll bar in the page: the component's own picture in a canvas, inside
// an element that takes the keyboard focus and is a slider for screen
// readers, its value in the component's units (volts) and its value text
// the read-out's. Every key, press, drag and wheel turn goes to the
// component, which decides what it does.
#pragma once

#include "ScrollBar.h"

#include <emscripten/html5.h>
#include <string>

class ScrollBarElement {
public:
    ScrollBarElement(ScrollBar& scrollBar, int parent);
    ~ScrollBarElement();
    ScrollBarElement(const ScrollBarElement&) = delete;
    ScrollBarElement& operator=(const ScrollBarElement&) = delete;

    [[nodiscard]] int element() const { return m_element; }

private:
    void follow();
    static EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* event, void* self);
    static EM_BOOL onMouse(int type, const EmscriptenMouseEvent* event, void* self);
    static EM_BOOL onWheel(int type, const EmscriptenWheelEvent* event, void* self);

    ScrollBar& m_scrollBar;
    int m_element;
    int m_canvas;
    std::string m_selector;  // "#id", for the page's event registration
    double m_wheelRemainder = 0;  // scrolling not yet a whole step
};
