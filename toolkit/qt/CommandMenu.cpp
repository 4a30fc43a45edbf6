// The items of the command menu, from the form's rows.
#include "CommandMenu.h"

#include "CommandMenuItem.h"

CommandMenu::CommandMenu(Form& form, QWidget* parent)
    : QMenu(parent)
    , m_form(form)
{
}

void CommandMenu::openAt(const QPoint& global)
{
    rebuild();
    popup(global);
}

void CommandMenu::rebuild()
{
    clear();
    for (const CommandText& text : m_form.Texts.commands) {
        if (!m_form.isOffered(text.command))
            continue;  // what this front end cannot do (a link to the view)
        auto* item = new CommandMenuItem(QString::fromStdString(m_form.label(text)),
                                         QString::fromStdString(text.keys), this);
        addAction(item);
        item->setCheckable(Form::isCheckable(text));
        item->setChecked(item->isCheckable() && m_form.isOn(text.command));
        item->setEnabled(m_form.isEnabled(text.command));
        connect(item, &QAction::triggered, this,
                [this, command = text.command] { m_form.perform(command); });
    }
}
