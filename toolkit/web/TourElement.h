// The guided tour's panel in the page: a section in the form's box, in the
// band the lesson gives it under the controls, scaled with the form. The
// stop's heading, what to look at and the question; the answers as native
// radio buttons in a radiogroup named by the question (arrows choose, Tab
// reaches Next); the feedback in a polite live region, so that a screen
// reader reads it as it comes; Next and End the tour. The keys the radio
// buttons and the buttons use themselves stay theirs; every other key goes
// on to the form.
#pragma once

#include "Lesson.h"
#include "web/Listener.h"

#include <string>
#include <vector>

class TourElement {
public:
    // `parent`: the form's box; `focus`: where the keyboard goes back to
    // as the tour ends.
    TourElement(Lesson& lesson, int parent, int focus);

    void follow();
    // The keyboard on the stop's first answer, or on the summary's button.
    void focusFirst();

private:
    void showContent(const TourPanelContent& content);
    void setAnswers(const std::vector<std::string>& answers);

    Lesson& m_lesson;
    int m_focus;
    int m_section;
    int m_heading;
    int m_look;      // the text and the question
    int m_text;
    int m_question;
    int m_answers;   // the radiogroup
    int m_outcome;   // the feedback's column
    int m_feedback;  // the live region
    int m_buttons;
    int m_next;
    int m_leave;
    std::vector<int> m_radios;
    std::vector<Listener> m_listeners;
    std::vector<Listener> m_answerListeners;
    TourPanelContent m_shown;
    bool m_touring = false;
};
