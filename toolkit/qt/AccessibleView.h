// A widget of the program that gives assistive technology a face of its
// own: the window, and every view of a control. The one accessibility
// factory asks the widget for it, so each kind answers for itself and a view
// that has no face does not compile.
#pragma once

class QAccessibleInterface;

class AccessibleView {
public:
    virtual ~AccessibleView() = default;
    // A new interface for Qt's cache, which owns it.
    [[nodiscard]] virtual QAccessibleInterface* accessibleFace() = 0;
};
