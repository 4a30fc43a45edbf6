// The accessible face of a command's menu item.
#include "qt/accessibility/MenuItemAccessible.h"

#include <QAction>
#include <QMenu>
#include <utility>

MenuItemAccessible::MenuItemAccessible(QAction* item, QMenu* menu, QString label, QString keys)
    : m_item(item)
    , m_menu(menu)
    , m_label(std::move(label))
    , m_keys(std::move(keys))
{
}

bool MenuItemAccessible::isValid() const
{
    // Both pointers turn null once Qt destroys their objects, so this face may outlive a menu.
    // state(), rect() and doAction() use them unchecked and count on this having been asked first.
    return m_item && m_menu;
}

QObject* MenuItemAccessible::object() const
{
    return m_item;
}

QAccessibleInterface* MenuItemAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_menu);
}

QString MenuItemAccessible::text(QAccessible::Text kind) const
{
    switch (kind) {
    case QAccessible::Name: return m_label;
    case QAccessible::Accelerator: return m_keys;
    default: return {};
    }
}

QRect MenuItemAccessible::rect() const
{
    const QMenu* menu = m_menu;
    // The menu gives the item's rectangle in its own coordinates, so the menu's screen position is
    // added: an item at (0, 24) in a menu at (100, 200) is reported at (100, 224).
    return menu->actionGeometry(m_item).translated(menu->mapToGlobal(QPoint(0, 0)));
}

QAccessible::State MenuItemAccessible::state() const
{
    QAccessible::State state;
    const QMenu* menu = m_menu;
    state.invisible = !menu->isVisible();
    state.focusable = true;
    // The item is no widget and cannot hold the focus itself, so the menu's active action stands
    // for it.
    state.focused = menu->activeAction() == m_item;
    state.disabled = !m_item->isEnabled();
    state.checkable = m_item->isCheckable();
    state.checked = m_item->isChecked();
    return state;
}

void* MenuItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList MenuItemAccessible::actionNames() const
{
    return {pressAction()};
}

// As a click does: the menu closes, then the item is carried out.
void MenuItemAccessible::doAction(const QString& actionName)
{
    // A disabled item leaves the menu open, as nothing is carried out.
    if (actionName != pressAction() || !m_item->isEnabled())
        return;
    m_menu->hide();
    m_item->trigger();
}

// AT-SPI's form, "mnemonic;full path;shortcut": no mnemonic, no menu path.
QStringList MenuItemAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName != pressAction())
        return {};
    // The two empty entries must stay, because the shortcut is recognised by its third place.
    return {QString(), QString(), m_keys};
}
