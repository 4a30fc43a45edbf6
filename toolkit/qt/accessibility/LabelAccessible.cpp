// The accessible face of a label, text interface included.
#include "qt/accessibility/LabelAccessible.h"

#include <QWidget>

// Only a reference to the shown text is kept, so that object must outlive this face.
LabelAccessible::LabelAccessible(QWidget* label, const ShownText& shown)
    : QAccessibleWidget(label, QAccessible::StaticText)
    , m_shown(shown)
{
}

void* LabelAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast is made while the type is still known: the text interface is a second base, at
    // another address than the object itself, and a void pointer could not be adjusted later.
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString LabelAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
        return content();
    return QAccessibleWidget::text(kind);
}

QString LabelAccessible::text(int startOffset, int endOffset) const
{
    const QString all = content();
    startOffset = qBound(0, startOffset, int(all.size()));
    // A negative end means the end of the text, and an end before the start is raised to it, so
    // the length never goes below zero: of five characters, (2, -1) gives the last three and (3,
    // 1) an empty string.
    endOffset = endOffset < 0 ? int(all.size()) : qBound(startOffset, endOffset, int(all.size()));
    return all.mid(startOffset, endOffset - startOffset);
}

int LabelAccessible::characterCount() const
{
    return int(content().size());
}

// On the screen, as the text interface has it.
QRect LabelAccessible::characterRect(int offset) const
{
    const QRect local = m_shown.characterRect(offset);
    // Returned unmapped, since mapping would give a missing character a place on the screen.
    if (local.isNull())
        return {};
    return {widget()->mapToGlobal(local.topLeft()), local.size()};
}

int LabelAccessible::offsetAtPoint(const QPoint& point) const
{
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
