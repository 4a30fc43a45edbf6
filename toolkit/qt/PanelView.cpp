// Panel background and bevel.
#include "qt/PanelView.h"

#include "Enlarge.h"
#include "qt/Convert.h"
#include "qt/accessibility/ShownChildrenAccessible.h"

#include <QPaintEvent>
#include <QPainter>

PanelView::PanelView(const Panel& panel, QWidget* parent)
    : QWidget(parent)
    , m_panel(panel)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setZoom(1);
}

void PanelView::setZoom(int zoom)
{
    setGeometry(toQRect(m_panel.bounds().scaled(zoom)));
    m_picture = toQImage(zoom == 1 ? m_panel.render() : enlargedRaster(m_panel.render(), zoom));
    update();
}

// A plain container, as Qt would present any widget, of the controls on show.
QAccessibleInterface* PanelView::accessibleFace()
{
    return new ShownChildrenAccessible(this);
}

void PanelView::paintEvent(QPaintEvent* event)
{
    QPainter(this).drawImage(event->rect(), m_picture, event->rect());
}
