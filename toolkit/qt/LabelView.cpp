// Label text, font and automatic width.
#include "LabelView.h"

#include "Convert.h"
#include "LabelAccessible.h"

#include <QFontDatabase>

namespace {

// The first of the families that is installed; where none is, the first,
// for the system's font substitution; where the list is empty, the
// application's font. Picked here, a family that is missing costs Qt a
// query of every installed font for the nearest one.
QString installedFamily(const std::vector<std::string>& families)
{
    for (const std::string& family : families) {
        const QString name = QString::fromStdString(family);
        if (QFontDatabase::hasFamily(name))
            return name;
    }
    return families.empty() ? QFont().family() : QString::fromStdString(families.front());
}

} // namespace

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
    return new LabelAccessible(this);
}

void LabelView::follow()
{
    setText(QString::fromStdString(m_label.Caption.get()));
    adjustSize();  // keeps the top-left corner, so longer text grows rightwards
    showAccessibleText(*this, m_label);
}
