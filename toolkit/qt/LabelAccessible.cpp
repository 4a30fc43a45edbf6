// The accessible face of a label, text interface included.
#include "LabelAccessible.h"

#include <QFontMetrics>
#include <QLabel>

LabelAccessible::LabelAccessible(QLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{
}

QLabel* LabelAccessible::label() const
{
    // The cast needs no check because the constructor takes nothing but a QLabel.
    return static_cast<QLabel*>(widget());
}

QString LabelAccessible::content() const
{
    return label()->text();
}

void* LabelAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The class has two bases, so the pointer must be converted to the text interface before it
    // becomes a void*; a bare this could point at the wrong base.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString LabelAccessible::text(QAccessible::Text kind) const
{
    // An accessible name set on the label wins over its text.
    if (kind == QAccessible::Name && label()->accessibleName().isEmpty())
        return content();
    return QAccessibleWidget::text(kind);
}

QString LabelAccessible::text(int startOffset, int endOffset) const
{
    const QString all = content();
    startOffset = qBound(0, startOffset, int(all.size()));
    // A negative end means the end of the text, and an end before the start gives an empty string:
    // for "Speed", (2, -1) yields "eed" and (4, 2) yields nothing.
    endOffset = endOffset < 0 ? int(all.size()) : qBound(startOffset, endOffset, int(all.size()));
    return all.mid(startOffset, endOffset - startOffset);
}

int LabelAccessible::characterCount() const
{
    return int(content().size());
}

// The text is one left-aligned line from the label's left edge.
QRect LabelAccessible::characterRect(int offset) const
{
    const QString all = content();
    if (offset < 0 || offset >= all.size())
        return {};
    const QFontMetrics metrics(label()->font());
    const int left = metrics.horizontalAdvance(all.left(offset));
    const QRect local(left, 0, metrics.horizontalAdvance(all.at(offset)), label()->height());
    // Assistive technology works in screen coordinates, so the corner is mapped; the size carries
    // over unchanged.
    return {label()->mapToGlobal(local.topLeft()), local.size()};
}

int LabelAccessible::offsetAtPoint(const QPoint& point) const
{
    // Tries each character's screen rectangle in turn, so a point beyond the last character gives
    // -1 even inside the label.
    for (int i = 0; i < characterCount(); ++i) {
        if (characterRect(i).contains(point))
            return i;
    }
    return -1;
}

QString LabelAccessible::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void LabelAccessible::selection(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
}
