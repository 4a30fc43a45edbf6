// Wrapped label text: its lines, their drawing and their characters' places.
#include "qt/WrappedLabelView.h"

#include "qt/Convert.h"
#include "qt/Fonts.h"

#include <QAccessible>
#include <QPaintEvent>
#include <QPainter>
#include <QTextLine>
#include <cassert>

WrappedLabelView::WrappedLabelView(Label& label, QWidget* parent)
    : QWidget(parent)
    , m_label(label)
    , m_font(installedFamily(label.Font.families))
{
    assert(label.WordWrap);
    m_font.setPixelSize(label.Font.pixelSize);
    m_font.setBold(label.Font.bold);
    setFont(m_font);
    setAttribute(Qt::WA_OpaquePaintEvent);
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    m_layout.setTextOption(option);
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
    layOut();
    update();
}

QAccessibleInterface* WrappedLabelView::accessibleFace()
{
    return new LabelAccessible(this, *this);
}

// A new text is told to assistive technology as a new name, as Qt's own
// labels do, where the text is the name; a screen reader reads it when it
// comes to the label, not as it changes.
void WrappedLabelView::follow()
{
    const QString text = QString::fromStdString(m_label.Caption.get());
    if (text != m_layout.text()) {
        m_layout.setText(text);
        layOut();
        update();
        if (accessibleName().isEmpty()) {
            QAccessibleEvent event(this, QAccessible::NameChanged);
            QAccessible::updateAccessibility(&event);
        }
    }
    showAccessibleText(*this, m_label);
    showVisibility(*this, m_label);
}

// The text is drawn at the zoomed size rather than enlarged pixel by pixel,
// so it stays sharp; the margins grow with the zoom, so the lines break
// where they do at the design size, as far as the font's hinting allows.
void WrappedLabelView::layOut()
{
    QFont zoomed = m_font;
    zoomed.setPixelSize(m_font.pixelSize() * m_zoom);
    setFont(zoomed);
    m_layout.setFont(zoomed);
    const QRect room = textRoom();
    m_layout.beginLayout();
    qreal y = room.top();
    for (QTextLine line = m_layout.createLine(); line.isValid(); line = m_layout.createLine()) {
        line.setLineWidth(room.width());
        line.setPosition(QPointF(room.left(), y));
        y += line.height();
    }
    m_layout.endLayout();
}

QRect WrappedLabelView::textRoom() const
{
    const int margin = m_label.Margin * m_zoom;
    return rect().adjusted(margin, margin, -margin, -margin);
}

QRectF WrappedLabelView::linesBounds() const
{
    QRectF bounds;
    for (int i = 0; i < m_layout.lineCount(); ++i)
        bounds |= m_layout.lineAt(i).naturalTextRect();
    return bounds;
}

QRect WrappedLabelView::characterRect(int offset) const
{
    const QTextLine line = m_layout.lineForTextPosition(offset);
    if (offset < 0 || offset >= m_layout.text().size() || !line.isValid())
        return {};
    const qreal left = line.cursorToX(offset);
    const qreal right = line.cursorToX(offset + 1);
    return QRectF(QPointF(left, line.y()), QPointF(right, line.y() + line.height())).toAlignedRect();
}

void WrappedLabelView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), toQColor(m_label.Color));
    painter.setPen(Qt::black);
    m_layout.draw(&painter, QPointF(0, 0));
}
