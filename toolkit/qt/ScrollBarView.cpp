// Input forwarding, painting and the accessibility announcement of a change.
#include "qt/ScrollBarView.h"

#include "Enlarge.h"
#include "qt/Convert.h"
#include "qt/accessibility/ScrollBarAccessible.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>
#include <QTouchEvent>
#include <QWheelEvent>

namespace {

// Qt measures a wheel's turn in eighths of a degree; a mouse wheel's click is 15 degrees.
constexpr double EighthsPerNotch = 120;
// The desktop's logical resolution at which one pixel is one CSS pixel.
constexpr double CssDpi = 96;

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
    // A finger near the bar lands on the parent's view (or on a sibling
    // that takes no touch, whence Qt hands it up to the parent): the parent
    // takes touches so that the bar can look at them first.
    setAttribute(Qt::WA_AcceptTouchEvents);
    if (parent) {
        parent->setAttribute(Qt::WA_AcceptTouchEvents);
        parent->installEventFilter(this);
    }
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
QPoint ScrollBarView::formPoint(QPointF at) const
{
    const QPoint pixel = at.toPoint();
    return {floorDivide(pixel.x(), m_zoom), floorDivide(pixel.y(), m_zoom)};
}

// With the desktop's own scaling off, one of the bar's pixels is `zoom`
// device pixels, and the desktop's resolution says how large a device pixel is.
double ScrollBarView::cssPerPixel() const
{
    return m_zoom * CssDpi / logicalDpiY();
}

void ScrollBarView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint at = formPoint(event->position());
    m_scrollBar.mousePress(at.x(), at.y());
}

void ScrollBarView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = formPoint(event->position());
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

bool ScrollBarView::event(QEvent* event)
{
    return touch(*event, *this) || QWidget::event(event);
}

bool ScrollBarView::eventFilter(QObject* watched, QEvent* event)
{
    return watched == parentWidget() && touch(*event, *parentWidget());
}

// A finger that lands within the bar's reach holds the bar until it is
// lifted; Qt then sends the touch's moves to whichever view took its start.
// Any other touch is left to Qt, which turns one that nothing takes into a
// mouse's press for the view under it.
bool ScrollBarView::touch(QEvent& event, const QWidget& receiver)
{
    const auto type = event.type();
    if (type != QEvent::TouchBegin && type != QEvent::TouchUpdate && type != QEvent::TouchEnd
        && type != QEvent::TouchCancel)
        return false;
    auto& touchEvent = static_cast<QTouchEvent&>(event);
    if (type == QEvent::TouchCancel || (type == QEvent::TouchEnd && m_touching)) {
        m_touching = false;
        m_scrollBar.mouseRelease();
        return true;
    }
    if (touchEvent.points().isEmpty())
        return false;
    const QPoint at = formPoint(mapFrom(&receiver, touchEvent.points().front().position()));
    if (type == QEvent::TouchBegin) {
        if (!m_scrollBar.touchArea(cssPerPixel()).contains(at.x(), at.y()))
            return false;
        m_touching = true;
        setFocus(Qt::OtherFocusReason);
        m_scrollBar.touchPress(at.x(), at.y(), cssPerPixel());
        touchEvent.accept();
        return true;
    }
    if (!m_touching)
        return false;
    if (type == QEvent::TouchUpdate)
        m_scrollBar.touchMove(at.x(), at.y(), cssPerPixel());
    return true;
}
