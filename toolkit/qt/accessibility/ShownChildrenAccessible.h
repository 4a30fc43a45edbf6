// The accessible face of a container of controls (the window's client area,
// a panel): its children are the views on show, so that a control that is
// hidden, such as a caption nobody asked for, is not in the tree a screen
// reader reads, where Qt would list it among the widget's children.
#pragma once

#include <QAccessibleWidget>
#include <QList>

class ShownChildrenAccessible : public QAccessibleWidget {
public:
    explicit ShownChildrenAccessible(QWidget* container, QAccessible::Role role = QAccessible::Client);

    [[nodiscard]] int childCount() const override;
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* child) const override;

private:
    [[nodiscard]] QList<QWidget*> shown() const;
};
