// A panel on screen: its background colour and, if asked for, a raised
// 1-px bevel (top and left in the highlight colour, bottom and right in the
// shadow colour). Children are clipped to it, as Qt does for any widget.
#pragma once

#include "Panel.h"

#include <QWidget>

class PanelView : public QWidget {
public:
    PanelView(const Panel& panel, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Panel& m_panel;
};
