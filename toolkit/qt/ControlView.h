// The on-screen view of one control, whatever its kind: a widget with an
// accessible face that shows its control at a whole-number zoom, every form
// pixel as zoom x zoom device pixels.
#pragma once

#include "AccessibleView.h"

class QWidget;

class ControlView : public AccessibleView {
public:
    [[nodiscard]] virtual QWidget* widget() = 0;
    // Places and draws the control at `zoom`; 1 is the design.
    virtual void setZoom(int zoom) = 0;
};
