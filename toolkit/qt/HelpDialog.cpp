// The help dialog's text and layout.
#include "qt/HelpDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString html(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped();
}

// What a person must know first, where there is anything (as the voice that
// is missing); headings, a table of keys, what the picture shows now and
// what the pictures simplify. A screen reader
// gets the same as plain text, one line to a heading, a key or a paragraph.
QString helpText(const HelpContent& content)
{
    QString text;
    if (!content.notice.empty())
        text += QStringLiteral("<p>%1</p>").arg(html(content.notice));
    text += QStringLiteral("<h3>%1</h3><table cellspacing=\"0\" cellpadding=\"2\">")
                .arg(html(content.keysHeading));
    for (const auto& [keys, what] : content.keys)
        text += QStringLiteral("<tr><td><b>%1</b></td><td>&nbsp;&nbsp;</td><td>%2</td></tr>")
                    .arg(html(keys), html(what));
    text += QStringLiteral("</table><h3>%1</h3><p>%2</p>").arg(html(content.nowHeading), html(content.now));
    if (!content.about.empty())
        text += QStringLiteral("<h3>%1</h3><p>%2</p>").arg(html(content.aboutHeading), html(content.about));
    return text;
}

// Wide enough for the longest row of keys, narrow enough to read.
constexpr int TextWidth = 560;

} // namespace

HelpDialog::HelpDialog(const HelpContent& content, QWidget* parent)
    : QDialog(parent)
    , m_text(new QLabel(helpText(content)))
    , m_close(new QPushButton(QString::fromStdString(content.close)))
{
    setWindowTitle(QString::fromStdString(content.title));
    m_text->setTextFormat(Qt::RichText);
    m_text->setWordWrap(true);
    m_text->setFixedWidth(TextWidth);
    m_text->setTextInteractionFlags(Qt::NoTextInteraction);

    m_close->setDefault(true);
    connect(m_close, &QPushButton::clicked, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(m_close, 0, Qt::AlignRight);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    m_close->setFocus();
}
