// Input forwarding, painting and the accessibility announcement of a change.
#include "qt/ScrollBarView.h"

#include "Enlarge.h"
#include "qt/Convert.h"
#include "qt/accessibility/ScrollBarAccessible.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

// Qt measures a wheel's turn in eighths of a degree; a mouse wheel's click is 15 degrees.
constexpr double EighthsPerNotch = 120;

} // namespace

ScrollBarView::ScrollBarView(ScrollBar& scrollBar, QWidget* parent)
    : QWidget(parent)
    , m_scrollBar(scrollBar)
    , m_shownPosition(scrollBar.Position)
{
    setGeometry(toQRect(scrollBar.bounds()));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    showAccessibleText(*this, scrollBar);
    m_scrollBar.Changed = [this] { follow(); };
    m_picture = toQImage(m_scrollBar.render());
}

ScrollBarView::~ScrollBarView()
{
    m_scrollBar.Changed = nullptr;
}

void ScrollBarView::setZoom(int zoom)
{
    m_zoom = zoom;
    setGeometry(toQRect(m_scrollBar.bounds().scaled(zoom)));
    follow();
}

QAccessibleInterface* ScrollBarView::accessibleFace()
{
    return new ScrollBarAccessible(this, m_scrollBar);
}

void ScrollBarView::follow()
{
    const Raster picture = m_scrollBar.render();
    m_picture = toQImage(m_zoom == 1 ? picture : enlargedRaster(picture, m_zoom));
    update();
    showAccessibleText(*this, m_scrollBar);
    if (m_scrollBar.Position == m_shownPosition)
        return;
    m_shownPosition = m_scrollBar.Position;
    // One announcement per change; the value is read back through the
    // accessible interface, in the units the component gives.
    QAccessibleValueChangeEvent changed(this, m_scrollBar.accessibleValue(m_shownPosition));
    QAccessible::updateAccessibility(&changed);
}

void ScrollBarView::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(0, 0, m_picture);
}

// The form pixel under the pointer: a device pixel of a zoomed bar belongs
// to the form pixel it enlarges; rounded down, so that a pointer dragged
// past the bar's left or top edge stays outside it at every zoom.
QPoint ScrollBarView::formPoint(const QMouseEvent& event) const
{
    const QPoint at = event.position().toPoint();
    return {floorDivide(at.x(), m_zoom), floorDivide(at.y(), m_zoom)};
}

void ScrollBarView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint at = formPoint(*event);
    m_scrollBar.mousePress(at.x(), at.y());
}

void ScrollBarView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = formPoint(*event);
    m_scrollBar.mouseMove(at.x(), at.y());
}

void ScrollBarView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_scrollBar.mouseRelease();
}

// Qt counts a turn away from the user, or to the left, as positive; the bar
// counts the other way.
void ScrollBarView::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    m_scrollBar.turnWheel(-delta.y() / EighthsPerNotch, -delta.x() / EighthsPerNotch);
}
