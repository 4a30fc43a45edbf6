// Label text, font and automatic width.
#include "LabelView.h"

#include "Convert.h"

#include <QFontDatabase>

namespace {

// The first of the families that is installed; where none is, the first,
// for the system's font substitution. Picked here, a family that is missing
// costs Qt a query of every installed font for the nearest one.
QString installedFamily(const std::vector<std::string>& families)
{
    for (const std::string& family : families) {
        const QString name = QString::fromStdString(family);
        if (QFontDatabase::hasFamily(name))
            return name;
    }
    return QString::fromStdString(families.front());
}

} // namespace

LabelView::LabelView(Label& label, QWidget* parent)
    : QLabel(parent)
    , m_label(label)
{
    QFont font(installedFamily(label.Font.families));
    font.setPixelSize(label.Font.pixelSize);
    font.setBold(label.Font.bold);
    setFont(font);

    QPalette colours = palette();
    colours.setColor(QPalette::Window, toQColor(label.Color));
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);
    setTextFormat(Qt::PlainText);
    setContentsMargins(0, 0, 0, 0);
    setIndent(0);
    setAccessibleName(QString::fromStdString(label.AccessibleName));

    move(label.bounds().left, label.bounds().top);
    follow();
    m_label.Changed = [this] { follow(); };
}

LabelView::~LabelView()
{
    m_label.Changed = nullptr;
}

void LabelView::follow()
{
    setText(QString::fromStdString(m_label.Caption.get()));
    adjustSize();  // keeps the top-left corner, so longer text grows rightwards
    setAccessibleDescription(QString::fromStdString(m_label.AccessibleDescription.get()));
}
