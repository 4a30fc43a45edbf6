// The languages the program speaks as a list in the toolbar, each in its
// own words and read in its own language; choosing one is the person's
// choice, remembered like the others.
#pragma once

#include "Lesson.h"
#include "web/Listener.h"

class LanguageList {
public:
    // `focus`: the element that keeps the keyboard focus once chosen.
    LanguageList(Lesson& lesson, int parent, int focus);
    LanguageList(const LanguageList&) = delete;
    LanguageList& operator=(const LanguageList&) = delete;

    // The label in the language spoken, and that language chosen.
    void follow(const CommandText& text);

private:
    Lesson& m_lesson;
    int m_label;
    int m_caption;
    int m_select;
    Listener m_changed;
};
