// A panel on screen: the component's own picture of its background and
// bevel, the same under any desktop theme. Children are clipped to it, as
// Qt does for any widget.
#pragma once

#include "Panel.h"

#include <QImage>
#include <QWidget>

class PanelView : public QWidget {
public:
    PanelView(const Panel& panel, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;  // a panel never changes
};
