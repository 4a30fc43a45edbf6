// The accessible face of ScrollBarView.
#include "ScrollBarAccessible.h"

#include "ScrollBarView.h"

ScrollBarAccessible::ScrollBarAccessible(ScrollBarView* view)
    : QAccessibleWidget(view, QAccessible::Slider)
{
}

ScrollBarView* ScrollBarAccessible::view() const
{
    return static_cast<ScrollBarView*>(widget());
}

void* ScrollBarAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ValueInterface)
        return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString ScrollBarAccessible::text(QAccessible::Text kind) const
{
    if (kind == QAccessible::Value)
        return view()->valueText();
    return QAccessibleWidget::text(kind);
}

QVariant ScrollBarAccessible::currentValue() const { return view()->value(); }
void ScrollBarAccessible::setCurrentValue(const QVariant& value) { view()->setValue(value.toInt()); }
QVariant ScrollBarAccessible::maximumValue() const { return view()->maximum(); }
QVariant ScrollBarAccessible::minimumValue() const { return view()->minimum(); }
QVariant ScrollBarAccessible::minimumStepSize() const { return view()->singleStep(); }

QAccessibleInterface* scrollBarAccessibleFactory(const QString&, QObject* object)
{
    if (auto* view = dynamic_cast<ScrollBarView*>(object))
        return new ScrollBarAccessible(view);
    return nullptr;
}
