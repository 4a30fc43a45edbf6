// The accessible face of CommandMenuItem.
#include "CommandMenuItemAccessible.h"

#include "CommandMenuItem.h"

#include <QMenu>

// Answers assistive technology for a menu item, which is a QAction and so has no widget to ask.
// Name, keys and check state come from the item; place, visibility and focus come from its menu.
// The other queries use both without a check, so isValid has to hold first.
CommandMenuItemAccessible::CommandMenuItemAccessible(CommandMenuItem* item)
    : m_item(item)
{
}

bool CommandMenuItemAccessible::isValid() const
{
    return m_item && m_item->menu();
}

QObject* CommandMenuItemAccessible::object() const
{
    return m_item;
}

QAccessibleInterface* CommandMenuItemAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_item->menu());
}

QString CommandMenuItemAccessible::text(QAccessible::Text kind) const
{
    switch (kind) {
    case QAccessible::Name: return m_item->label();
    case QAccessible::Accelerator: return m_item->keys();
    default: return {};
    }
}

QRect CommandMenuItemAccessible::rect() const
{
    const QMenu* menu = m_item->menu();
    // actionGeometry counts from the menu's corner, but a screen position is wanted: an item at
    // (0, 40) in a menu at (300, 200) gives (300, 240).
    return menu->actionGeometry(m_item).translated(menu->mapToGlobal(QPoint(0, 0)));
}

QAccessible::State CommandMenuItemAccessible::state() const
{
    QAccessible::State state;
    const QMenu* menu = m_item->menu();
    state.invisible = !menu->isVisible();
    state.focusable = true;
    // An action never holds keyboard focus itself; the menu's active action stands for it.
    state.focused = menu->activeAction() == m_item;
    state.disabled = !m_item->isEnabled();
    state.checkable = m_item->isCheckable();
    state.checked = m_item->isChecked();
    return state;
}

void* CommandMenuItemAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // The cast comes before the conversion to void*, so the pointer addresses the action
    // interface's own part of this object.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList CommandMenuItemAccessible::actionNames() const
{
    return {pressAction()};
}

// As a click does: the menu closes, then the item is carried out.
void CommandMenuItemAccessible::doAction(const QString& actionName)
{
    if (actionName != pressAction() || !m_item->isEnabled())
        return;
    m_item->menu()->hide();
    m_item->trigger();
}

// AT-SPI's form, "mnemonic;full path;shortcut": no mnemonic, no menu path.
QStringList CommandMenuItemAccessible::keyBindingsForAction(const QString& actionName) const
{
    if (actionName != pressAction())
        return {};
    // The empty strings keep the keys in third place.
    return {QString(), QString(), m_item->keys()};
}
