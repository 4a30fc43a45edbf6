// Input forwarding, painting and the accessibility announcement of a change.
#include "ScrollBarView.h"

#include "Convert.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <optional>

namespace {

std::optional<ScrollBar::Key> barKey(int key)
{
    switch (key) {
    case Qt::Key_Left: return ScrollBar::Key::Left;
    case Qt::Key_Right: return ScrollBar::Key::Right;
    case Qt::Key_Up: return ScrollBar::Key::Up;
    case Qt::Key_Down: return ScrollBar::Key::Down;
    case Qt::Key_PageUp: return ScrollBar::Key::PageUp;
    case Qt::Key_PageDown: return ScrollBar::Key::PageDown;
    case Qt::Key_Home: return ScrollBar::Key::Home;
    case Qt::Key_End: return ScrollBar::Key::End;
    default: return std::nullopt;
    }
}

constexpr int EighthsPerNotch = 120;

} // namespace

ScrollBarView::ScrollBarView(ScrollBar& scrollBar, QWidget* parent)
    : QWidget(parent)
    , m_scrollBar(scrollBar)
    , m_shownPosition(scrollBar.Position)
{
    setGeometry(toQRect(scrollBar.bounds()));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(QString::fromStdString(scrollBar.AccessibleName));
    m_scrollBar.Changed = [this] { follow(); };
    m_picture = toQImage(m_scrollBar.render());
}

ScrollBarView::~ScrollBarView()
{
    m_scrollBar.Changed = nullptr;
}

void ScrollBarView::follow()
{
    m_picture = toQImage(m_scrollBar.render());
    update();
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

// Every key the bar knows is taken, also at an end where it changes
// nothing, so that it never reaches the window and scrolls the view.
void ScrollBarView::keyPressEvent(QKeyEvent* event)
{
    const auto key = barKey(event->key());
    if (!key) {
        QWidget::keyPressEvent(event);
        return;
    }
    m_scrollBar.keyPress(*key);
}

void ScrollBarView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const QPoint at = event->position().toPoint();
    m_scrollBar.mousePress(at.x(), at.y());
}

void ScrollBarView::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint at = event->position().toPoint();
    m_scrollBar.mouseMove(at.x(), at.y());
}

void ScrollBarView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        m_scrollBar.mouseRelease();
}

// Turning the wheel towards the user, or to the right, moves towards Max.
void ScrollBarView::wheelEvent(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    m_wheelRemainder -= delta.y() != 0 ? delta.y() : delta.x();
    const int steps = m_wheelRemainder / EighthsPerNotch;
    m_wheelRemainder -= steps * EighthsPerNotch;
    if (steps != 0)
        m_scrollBar.wheel(steps);
}
