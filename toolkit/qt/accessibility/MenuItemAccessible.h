// What assistive technology learns of an item of a menu of commands: a menu
// item named by its label, with its keys as its shortcut, checkable where it
// is a toggle, focused while the menu has it active, and pressed by its one
// action. Qt's own face of a menu item would name it by the whole text, tab
// and keys included, and never tell that it can be checked.
#pragma once

#include <QAccessibleInterface>
#include <QPointer>
#include <QString>

class QAction;
class QMenu;

class MenuItemAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // The item's words, which stay as long as the item: a menu is made anew
    // each time it opens.
    MenuItemAccessible(QAction* item, QMenu* menu, QString label, QString keys);

    [[nodiscard]] bool isValid() const override;
    [[nodiscard]] QObject* object() const override;
    [[nodiscard]] QAccessibleInterface* parent() const override;
    [[nodiscard]] QAccessibleInterface* child(int) const override { return nullptr; }
    [[nodiscard]] int childCount() const override { return 0; }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    [[nodiscard]] QRect rect() const override;
    [[nodiscard]] QAccessible::Role role() const override { return QAccessible::MenuItem; }
    [[nodiscard]] QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    [[nodiscard]] QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    [[nodiscard]] QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QPointer<QAction> m_item;
    QPointer<QMenu> m_menu;
    QString m_label;
    QString m_keys;
};
