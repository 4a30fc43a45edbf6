// Wrapped label text: its lines, their drawing and their characters' places.
#include "qt/WrappedLabelView.h"

#include "qt/Convert.h"
#include "qt/Fonts.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <cassert>

WrappedLabelView::WrappedLabelView(Label& label, QWidget* parent)
    : QWidget(parent)
    , m_label(label)
{
    assert(label.WordWrap);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setGeometry(toQRect(label.bounds()));
    follow();
    m_label.Changed = [this] { follow(); };
}

WrappedLabelView::~WrappedLabelView()
{
    m_label.Changed = nullptr;
}

void WrappedLabelView::setZoom(int zoom)
{
    assert(zoom >= 1);
    m_zoom = zoom;
    setGeometry(toQRect(m_label.bounds().scaled(zoom)));
    m_laidOut = false;
    if (m_label.Visible)
        layOut();
}

QAccessibleInterface* WrappedLabelView::accessibleFace()
{
    return new LabelAccessible(this, *this);
}

// A new text is told to assistive technology as a new name, as Qt's own
// labels do, where the text is the name; a screen reader reads it when it
// comes to the label, not as it changes. A hidden label's lines are laid
// out only once it shows: a caption nobody asked for costs nothing at the
// start or at a change of state.
void WrappedLabelView::follow()
{
    const QString text = QString::fromStdString(m_label.Caption.get());
    if (text != m_text) {
        m_text = text;
        m_laidOut = false;
        if (accessibleName().isEmpty()) {
            QAccessibleEvent event(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
    }
    if (!m_laidOut && m_label.Visible)
        layOut();
    showAccessibleText(*this, m_label);
    showVisibility(*this, m_label);
}

// The text is drawn at the zoomed size rather than enlarged pixel by pixel,
// so it stays sharp; the margins grow with the zoom, so the lines break
// where they do at the design size, as far as the font's hinting allows.
void WrappedLabelView::layOut()
{
    setFont(fontOf(m_label.Font, m_label.Font.pixelSize * m_zoom));
    m_painted.set(layOutLabel(m_label, m_zoom, qtTextMeasure()), m_label.Caption.get());
    m_laidOut = true;
    update();
}

QRect WrappedLabelView::textRoom() const
{
    const int margin = m_label.Margin * m_zoom;
    return rect().adjusted(margin, margin, -margin, -margin);
}

QRectF WrappedLabelView::lineBox(const PaintedText::Run& line) const
{
    const QFontMetricsF metrics(line.font);
    return {line.baseline.x(), line.baseline.y() - std::ceil(metrics.ascent()), metrics.horizontalAdvance(line.text),
            std::ceil(metrics.ascent()) + std::ceil(metrics.descent())};
}

QRectF WrappedLabelView::linesBounds() const
{
    QRectF bounds;
    for (const PaintedText::Run& line : m_painted.runs())
        bounds |= lineBox(line);
    return bounds;
}

// The character's advance on its line; a space that ends a line is where
// the line ends.
QRect WrappedLabelView::characterRect(int offset) const
{
    if (offset < 0 || offset >= m_text.size())
        return {};
    for (const PaintedText::Run& line : m_painted.runs()) {
        if (offset < line.from || offset > line.from + line.text.size())
            continue;
        const QFontMetricsF metrics(line.font);
        const QRectF box = lineBox(line);
        const int at = offset - line.from;
        const qreal left = box.left() + metrics.horizontalAdvance(line.text.left(at));
        const qreal right = at < line.text.size() ? left + metrics.horizontalAdvance(line.text.at(at)) : left;
        return QRectF(QPointF(left, box.top()), QPointF(right, box.bottom())).toAlignedRect();
    }
    return {};
}

void WrappedLabelView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), toQColor(m_label.Color));
    m_painted.paint(painter, event->region());
}
