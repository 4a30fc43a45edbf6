// A widget of the program that gives assistive technology a face of its
// own: the window, and every view of a control. The one accessibility
// factory asks the widget for it, so each kind answers for itself and a view
// that has no face does not compile.
#pragma once

#include "Control.h"

#include <QString>
#include <QWidget>

class QAccessibleInterface;

class AccessibleView {
public:
    virtual ~AccessibleView() = default;
    // A new interface for Qt's cache, which owns it.
    [[nodiscard]] virtual QAccessibleInterface* accessibleFace() = 0;
};

// A control's accessible name and description on its widget. Each is set
// only where it changed: Qt reports every assignment, and a screen reader
// would say the same words again.
inline void showAccessibleText(QWidget& widget, const Control& control)
{
    const QString name = QString::fromStdString(control.AccessibleName.get());
    if (widget.accessibleName() != name)
        widget.setAccessibleName(name);
    const QString description = QString::fromStdString(control.AccessibleDescription.get());
    if (widget.accessibleDescription() != description)
        widget.setAccessibleDescription(description);
}
