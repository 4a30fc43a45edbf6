// A scroll bar in the page: the component's own picture in a canvas, inside
// an element that takes the keyboard focus and is a slider for screen
// readers, its value in the component's units (volts) and its value text
// the read-out's. Every press, drag and wheel turn goes to the component,
// which decides what it does; its keys come through the form.
//
// Presses come as pointer events, so that the mouse, a finger and a pen
// all press alike: the left button, a touch and a pen's tip are one press,
// held by one pointer at a time, which the element keeps until it is lifted.
// A finger reaches further: an invisible area around the bar takes the
// touches that the component counts as on it (ScrollBar::touchArea).
#pragma once

#include "ScrollBar.h"
#include "web/Listener.h"

#include <vector>

class ScrollBarElement {
public:
    ScrollBarElement(ScrollBar& scrollBar, int parent);
    ~ScrollBarElement();
    ScrollBarElement(const ScrollBarElement&) = delete;
    ScrollBarElement& operator=(const ScrollBarElement&) = delete;

    [[nodiscard]] int element() const { return m_element; }
    // How many CSS pixels one of the bar's pixels is on the page now.
    void setScale(double cssPerPixel);

private:
    enum class Pointer { Down, Move, Up, Cancel };

    void follow();
    bool onPointer(Pointer what);
    void release();
    bool onWheel();
    void localPoint(int& x, int& y) const;

    ScrollBar& m_scrollBar;
    int m_element;
    int m_canvas;
    int m_reach;  // the touch area
    double m_cssPerPixel = 1;
    int m_pressing = -1;  // the id of the pointer that holds a press, -1 when none
    bool m_touching = false;  // the press is a finger's
    std::vector<Listener> m_listeners;  // last, so that they go first
};
