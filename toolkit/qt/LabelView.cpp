// Label text, font and automatic width.
#include "qt/LabelView.h"

#include "qt/Convert.h"
#include "qt/Fonts.h"
#include "qt/accessibility/LabelAccessible.h"

#include <QFontMetrics>

LabelView::LabelView(Label& label, QWidget* parent)
    : QLabel(parent)
    , m_label(label)
    , m_font(installedFamily(label.Font.families))
{
    m_font.setPixelSize(label.Font.pixelSize);
    m_font.setBold(label.Font.bold);
    setFont(m_font);

    QPalette colours = palette();
    colours.setColor(QPalette::Window, toQColor(label.Color));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
    setContentsMargins(0, 0, 0, 0);
    setIndent(0);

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
    QFont zoomed = m_font;
    zoomed.setPixelSize(m_font.pixelSize() * zoom);
    setFont(zoomed);
    move(m_label.bounds().left * zoom, m_label.bounds().top * zoom);
    adjustSize();
}

QAccessibleInterface* LabelView::accessibleFace()
{
    return new LabelAccessible(this, *this);
}

// The text is one left-aligned line from the label's left edge.
QRect LabelView::characterRect(int offset) const
{
    const QString all = text();
    if (offset < 0 || offset >= all.size())
        return {};
    const QFontMetrics metrics(font());
    return {metrics.horizontalAdvance(all.left(offset)), 0, metrics.horizontalAdvance(all.at(offset)), height()};
}

void LabelView::follow()
{
    setText(QString::fromStdString(m_label.Caption.get()));
    adjustSize();  // keeps the top-left corner, so longer text grows rightwards
    showAccessibleText(*this, m_label);
    showVisibility(*this, m_label);
}
