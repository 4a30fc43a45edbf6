// One item of the command menu. Its text is the label, a tab and the keys,
// which QMenu shows in its shortcut column; assistive technology gets the
// label alone as its name, the keys as its shortcut, and whether it is a
// toggle and on.
#pragma once

#include "qt/accessibility/AccessibleView.h"

#include <QAction>

class QMenu;

class CommandMenuItem : public QAction, public AccessibleView {
public:
    CommandMenuItem(const QString& label, const QString& keys, QMenu* menu);

    [[nodiscard]] const QString& label() const { return m_label; }
    [[nodiscard]] const QString& keys() const { return m_keys; }
    [[nodiscard]] QMenu* menu() const { return m_menu; }

    QAccessibleInterface* accessibleFace() override;

private:
    QString m_label;
    QString m_keys;
    QMenu* m_menu;
};
