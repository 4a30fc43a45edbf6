// The text of a command menu's item and its accessible face.
#include "qt/CommandMenuItem.h"

#include "qt/accessibility/MenuItemAccessible.h"

#include <QMenu>

CommandMenuItem::CommandMenuItem(const QString& label, const QString& keys, QMenu* menu)
    : QAction(keys.isEmpty() ? label : label + u'\t' + keys, menu)
    , m_label(label)
    , m_keys(keys)
    , m_menu(menu)
{
}

QAccessibleInterface* CommandMenuItem::accessibleFace()
{
    return new MenuItemAccessible(this, m_menu, m_label, m_keys);
}
