// What assistive technology learns of a scroll bar: a slider whose value is
// given in the component's own units (volts, not positions), so that a screen
// reader speaks "0.2" rather than "1", and whose description is the text of
// its value label ("Napětí: 0,2V").
#pragma once

#include <QAccessibleWidget>

class ScrollBar;

class ScrollBarAccessible : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    // `view` shows `bar` on screen.
    ScrollBarAccessible(QWidget* view, ScrollBar& bar);

    void* interface_cast(QAccessible::InterfaceType type) override;
    [[nodiscard]] QString text(QAccessible::Text kind) const override;

    [[nodiscard]] QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    [[nodiscard]] QVariant maximumValue() const override;
    [[nodiscard]] QVariant minimumValue() const override;
    [[nodiscard]] QVariant minimumStepSize() const override;

private:
    ScrollBar& m_bar;
};
