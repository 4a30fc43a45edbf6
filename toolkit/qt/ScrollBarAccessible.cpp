// The accessible face of ScrollBarView.
#include "ScrollBarAccessible.h"

#include "Label.h"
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

// The description is read when asked for, never pushed: a description
// change event reaches screen readers without its text and is spoken as
// garbage, while the value change already announces the new voltage.
QString ScrollBarAccessible::text(QAccessible::Text kind) const
{
    const ScrollBar& bar = view()->component();
    if ((kind == QAccessible::Value || kind == QAccessible::Description) && bar.ValueLabel)
        return QString::fromStdString(bar.ValueLabel->Caption.get());
    return QAccessibleWidget::text(kind);
}

QVariant ScrollBarAccessible::currentValue() const
{
    const ScrollBar& bar = view()->component();
    return bar.accessibleValue(bar.Position);
}

void ScrollBarAccessible::setCurrentValue(const QVariant& value)
{
    ScrollBar& bar = view()->component();
    bar.Position = bar.positionForAccessibleValue(value.toDouble());
}

QVariant ScrollBarAccessible::maximumValue() const
{
    return view()->component().accessibleValue(view()->component().Max);
}

QVariant ScrollBarAccessible::minimumValue() const
{
    return view()->component().accessibleValue(view()->component().Min);
}

QVariant ScrollBarAccessible::minimumStepSize() const
{
    return view()->component().accessibleStep();
}
