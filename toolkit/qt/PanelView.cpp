// Panel background and bevel.
#include "PanelView.h"

#include "Convert.h"

#include <QPaintEvent>
#include <QPainter>

PanelView::PanelView(const Panel& panel, QWidget* parent)
    : QWidget(parent)
    , m_picture(toQImage(panel.render()))
{
    setGeometry(toQRect(panel.bounds()));
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PanelView::paintEvent(QPaintEvent* event)
{
    QPainter(this).drawImage(event->rect(), m_picture, event->rect());
}
