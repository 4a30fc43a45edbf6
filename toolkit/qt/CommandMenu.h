// The context menu of the teaching commands: one item per row of the form's
// command texts that the form offers here, in their order, each with its
// keys in the menu's shortcut column. The form's state decides each item's
// label, check mark and whether it is enabled, at the moment the menu
// opens; choosing an item asks the form to perform it. The keys themselves
// are the form's: the menu registers no shortcut.
#pragma once

#include "Form.h"

#include <QMenu>

class CommandMenu : public QMenu {
public:
    CommandMenu(Form& form, QWidget* parent);

    // Builds the items as the form is now and shows the menu at a global point.
    void openAt(const QPoint& global);

private:
    void rebuild();
    void addLanguages(const CommandText& text);

    Form& m_form;
};
