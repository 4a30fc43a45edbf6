// The context menu of the teaching commands: one item per row of the
// lesson's command texts that it offers here, in their order, each with its
// keys in the menu's shortcut column. The lesson's state decides each item's
// label, check mark and whether it is enabled, at the moment the menu
// opens; choosing an item asks the lesson to perform it. The keys themselves
// are the form's: the menu registers no shortcut.
#pragma once

#include "Lesson.h"

#include <QMenu>

class CommandMenu : public QMenu {
public:
    CommandMenu(Lesson& lesson, QWidget* parent);

    // Builds the items as the lesson is now and shows the menu at a global point.
    void openAt(const QPoint& global);

private:
    void rebuild();
    void addLanguages(const CommandText& text);

    Lesson& m_lesson;
};
