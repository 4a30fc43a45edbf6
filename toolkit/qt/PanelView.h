// A panel on screen: the component's own picture of its background and
// bevel, the same under any desktop theme, enlarged pixel for pixel at a
// zoom. Children are clipped to it, as Qt does for any widget.
#pragma once

#include "Panel.h"
#include "qt/ControlView.h"

#include <QImage>
#include <QWidget>

class PanelView : public QWidget, public ControlView {
public:
    PanelView(const Panel& panel, QWidget* parent);

    QWidget* widget() override { return this; }
    void setZoom(int zoom) override;
    QAccessibleInterface* accessibleFace() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const Panel& m_panel;
    QImage m_picture;  // a panel never changes, but for the zoom
};
