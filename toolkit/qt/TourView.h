// The guided tour's panel on the desktop, in the band the lesson gives it
// under the form's controls: the stop's heading and what to look at, its
// question with the answers as a group of radio buttons (arrows choose, Tab
// reaches Next), the feedback of the answer chosen, and the buttons Next and
// End the tour; at the end the summary and the score. Its lettering is the
// lesson's, scaled with the zoom as every control is. A screen reader finds
// the question as the answers' group and hears the feedback as the new name
// of the answer it is on.
#pragma once

#include "Lesson.h"

#include <QWidget>
#include <string>
#include <vector>

class QButtonGroup;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

class TourView : public QWidget {
public:
    TourView(Lesson& lesson, QWidget* parent);

    // The panel as the lesson shows it now: hidden, or its words, in its band.
    void follow();
    void setZoom(int zoom);
    // Where the keyboard goes as a stop opens: its first answer, or the
    // summary's button.
    void focusFirst();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showContent(const TourPanelContent& content);
    void setAnswers(const std::vector<std::string>& answers);
    void layOutAnswers();
    void place();

    Lesson& m_lesson;
    int m_zoom = 1;
    TourPanelContent m_shown;  // at m_zoom
    QLabel* m_heading;
    QLabel* m_text;
    QLabel* m_questionText;
    QGroupBox* m_question;  // holds the answers, named by the question
    QVBoxLayout* m_answerRows;
    QButtonGroup* m_answers;
    std::vector<QRadioButton*> m_radios;
    QLabel* m_feedback;
    QPushButton* m_next;
    QPushButton* m_leave;
};
