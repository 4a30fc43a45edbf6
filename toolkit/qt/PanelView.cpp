// Panel background and bevel.
#include "PanelView.h"

#include "Convert.h"

#include <QPaintEvent>
#include <QPainter>

PanelView::PanelView(const Panel& panel, QWidget* parent)
    : QWidget(parent)
    , m_panel(panel)
{
    setGeometry(toQRect(panel.bounds()));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PanelView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), toQColor(m_panel.Color));
    if (m_panel.BevelOuter != Bevel::Raised)
        return;
    const int r = width() - 1;
    const int b = height() - 1;
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(0, 0, r, 0);
    painter.drawLine(0, 0, 0, b);
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawLine(0, b, r, b);
    painter.drawLine(r, 0, r, b);
}
