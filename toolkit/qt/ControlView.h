// The on-screen view of one control, whatever its kind: a widget with an
// accessible face that shows its control at a whole-number zoom, every form
// pixel as zoom x zoom device pixels.
#pragma once

#include "Control.h"
#include "qt/accessibility/AccessibleView.h"

#include <QWidget>

class ControlView : public AccessibleView {
public:
    [[nodiscard]] virtual QWidget* widget() = 0;
    // Places and draws the control at `zoom`; 1 is the design.
    virtual void setZoom(int zoom) = 0;
};

// A control that is not visible has no widget on screen. Only what was
// hidden here is shown again, so that a control that is always visible
// comes up with its parent, as any child widget does.
inline void showVisibility(QWidget& widget, const Control& control)
{
    if (!control.Visible)
        widget.hide();
    else if (widget.isHidden() && widget.testAttribute(Qt::WA_WState_ExplicitShowHide))
        widget.show();
}
