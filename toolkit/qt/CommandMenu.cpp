// The items of the command menu, from the form's rows.
#include "CommandMenu.h"

#include "CommandMenuItem.h"

namespace {

// Commands that stay on until given again. One whose label changes while it
// is on (Pause: "Pokračovat") says so in words; the others show a check mark.
bool staysOn(Command command)
{
    return command == Command::Pause || command == Command::Slow || command == Command::FullScreen;
}

} // namespace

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
        auto* item = new CommandMenuItem(QString::fromStdString(m_form.label(text)),
                                         QString::fromStdString(text.keys), this);
        addAction(item);
        item->setCheckable(staysOn(text.command) && text.activeLabel.empty());
        item->setChecked(item->isCheckable() && m_form.isOn(text.command));
        item->setEnabled(m_form.isEnabled(text.command));
        connect(item, &QAction::triggered, this,
                [this, command = text.command] { m_form.perform(command); });
    }
}
