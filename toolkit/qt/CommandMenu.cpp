// The items of the command menu, from the lesson's rows.
#include "qt/CommandMenu.h"

#include "qt/CommandMenuItem.h"

#include <QActionGroup>

CommandMenu::CommandMenu(Lesson& lesson, QWidget* parent)
    : QMenu(parent)
    , m_lesson(lesson)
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
    for (const CommandText& text : m_lesson.Texts.commands) {
        if (!m_lesson.isOffered(text.command))
            continue;  // what this front end cannot do (a link to the view)
        if (text.command == Command::Language) {
            addLanguages(text);
            continue;
        }
        auto* item = new CommandMenuItem(QString::fromStdString(m_lesson.label(text)),
                                         QString::fromStdString(text.keys), this);
        addAction(item);
        item->setCheckable(Lesson::isCheckable(text));
        item->setChecked(item->isCheckable() && m_lesson.isOn(text.command));
        item->setEnabled(m_lesson.isEnabled(text.command));
        connect(item, &QAction::triggered, this,
                [this, command = text.command] { m_lesson.perform(command); });
    }
}

// Every language in its own words, as radio items; the one spoken checked.
void CommandMenu::addLanguages(const CommandText& text)
{
    QMenu* languages = addMenu(QString::fromStdString(m_lesson.label(text)));
    languages->setEnabled(m_lesson.isEnabled(text.command));
    auto* group = new QActionGroup(languages);
    for (const LanguageName& language : m_lesson.Languages.all) {
        QAction* item = languages->addAction(QString::fromStdString(language.name));
        item->setCheckable(true);
        item->setChecked(language.code == m_lesson.language().code);
        group->addAction(item);
        connect(item, &QAction::triggered, this, [this, code = language.code] { m_lesson.chooseLanguage(code); });
    }
}
