/*
 * Presents a container's children to assistive technology without the hidden ones. Counting,
 * lookup by index and the reverse lookup all go through one list, built afresh at each call, so an
 * index holds only until a child is shown, hidden or restacked.
 */
#include "qt/accessibility/ShownChildrenAccessible.h"

#include <QWidget>

ShownChildrenAccessible::ShownChildrenAccessible(QWidget* container, QAccessible::Role role)
    : QAccessibleWidget(container, role)
{
}

// In stacking order, as Qt lists a widget's children.
QList<QWidget*> ShownChildrenAccessible::shown() const
{
    QList<QWidget*> children;
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // Visibility is asked relative to the container, so the children stay listed while the
        // container itself is hidden.
        if (child && !child->isWindow() && child->isVisibleTo(widget()))
            children.append(child);
    }
    return children;
}

int ShownChildrenAccessible::childCount() const
{
    return int(shown().size());
}

QAccessibleInterface* ShownChildrenAccessible::child(int index) const
{
    const QList<QWidget*> children = shown();
    if (index < 0 || index >= children.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(children.at(index));
}

int ShownChildrenAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    if (!child || !child->object())
        return -1;
    return int(shown().indexOf(qobject_cast<QWidget*>(child->object())));
}
