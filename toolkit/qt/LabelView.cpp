// Label text, its face and its size.
#include "qt/LabelView.h"

#include "qt/Convert.h"
#include "qt/Fonts.h"
#include "qt/accessibility/LabelAccessible.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

LabelView::LabelView(Label& label, QWidget* parent)
    : QWidget(parent)
    , m_label(label)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(fontOf(label.Font, label.Font.pixelSize));
    move(label.bounds().left, label.bounds().top);
    follow();
    m_label.Changed = [this] { follow(); };
}

LabelView::~LabelView()
{
    m_label.Changed = nullptr;
}

// The text is drawn at the zoomed size rather than enlarged pixel by pixel,
// so it stays sharp.
void LabelView::setZoom(int zoom)
{
    m_zoom = zoom;
    move(m_label.bounds().left * zoom, m_label.bounds().top * zoom);
    layOut();
}

QAccessibleInterface* LabelView::accessibleFace()
{
    return new LabelAccessible(this, *this);
}

// The text is one line from the label's left edge.
QRect LabelView::characterRect(int offset) const
{
    if (offset < 0 || offset >= m_text.size() || m_painted.runs().empty())
        return {};
    const QFontMetricsF metrics(m_painted.runs().front().font);
    return QRectF(metrics.horizontalAdvance(m_text.left(offset)), 0, metrics.horizontalAdvance(m_text.at(offset)),
                  height())
        .toAlignedRect();
}

void LabelView::follow()
{
    const QString text = QString::fromStdString(m_label.Caption.get());
    if (text != m_text) {
        m_text = text;
        layOut();
    }
    showAccessibleText(*this, m_label);
    showVisibility(*this, m_label);
}

// Longer text grows rightwards: the top-left corner stays.
void LabelView::layOut()
{
    const PlacedText placed = layOutLabel(m_label, m_zoom, qtTextMeasure());
    m_painted.set(placed);
    setFont(fontOf(m_label.Font, m_label.Font.pixelSize * m_zoom));
    resize(placed.width, placed.height);
    update();
}

void LabelView::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(event->rect(), toQColor(m_label.Color));
    m_painted.paint(painter, event->region());
}
