// The items of the command menu, from the form's rows.
#include "qt/CommandMenu.h"

#include "qt/CommandMenuItem.h"

#include <QActionGroup>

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
        if (text.command == Command::Language) {
            addLanguages(text);
            continue;
        }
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

// Every language in its own words, as radio items; the one spoken checked.
void CommandMenu::addLanguages(const CommandText& text)
{
    QMenu* languages = addMenu(QString::fromStdString(m_form.label(text)));
    languages->setEnabled(m_form.isEnabled(text.command));
    auto* group = new QActionGroup(languages);
    for (const LanguageName& language : m_form.Languages) {
        QAction* item = languages->addAction(QString::fromStdString(language.name));
        item->setCheckable(true);
        item->setChecked(language.code == m_form.language().code);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, code = language.code] { m_form.chooseLanguage(code); });
    }
}
