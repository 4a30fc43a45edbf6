// The accessible face of a scroll bar's view.
#include "qt/accessibility/ScrollBarAccessible.h"

#include "Label.h"
#include "ScrollBar.h"

ScrollBarAccessible::ScrollBarAccessible(QWidget* view, ScrollBar& bar)
    : QAccessibleWidget(view, QAccessible::Slider)
    , m_bar(bar)
{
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
    if ((kind == QAccessible::Value || kind == QAccessible::Description) && m_bar.ValueLabel)
        return QString::fromStdString(m_bar.ValueLabel->Caption.get());
    return QAccessibleWidget::text(kind);
}

QVariant ScrollBarAccessible::currentValue() const
{
    return m_bar.accessibleValue(m_bar.Position);
}

void ScrollBarAccessible::setCurrentValue(const QVariant& value)
{
    m_bar.Position = m_bar.positionForAccessibleValue(value.toDouble());
}

QVariant ScrollBarAccessible::maximumValue() const
{
    return m_bar.accessibleValue(m_bar.Max);
}

QVariant ScrollBarAccessible::minimumValue() const
{
    return m_bar.accessibleValue(m_bar.Min);
}

QVariant ScrollBarAccessible::minimumStepSize() const
{
    return m_bar.accessibleStep();
}
