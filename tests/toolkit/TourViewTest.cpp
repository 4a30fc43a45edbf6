// The guided tour's panel on the desktop, on Qt's offscreen platform: every
// stop of every language, answered or not, fits its band with the real font
// at zoom 1 and 2; the window grows by it; and the keyboard works it as a
// group of radio buttons, with every command of the form still at hand.
#include "Languages.h"
#include "ShownWindow.h"
#include "qt/TourView.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QRawFont>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Every shown part of the panel inside it and apart from the others, each
// text inside its part, every character with a glyph in its font.
void expectFits(const QWidget& panel, const std::string& where)
{
    std::vector<const QWidget*> parts;
    for (const QWidget* part : panel.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (part->isHidden())
            continue;
        parts.push_back(part);
        const QRect box = part->geometry();
        EXPECT_TRUE(panel.rect().contains(box)) << where << ": " << part->objectName().toStdString() << " lies outside";
        if (const auto* label = qobject_cast<const QLabel*>(part)) {
            const int needed = label->wordWrap() ? label->heightForWidth(box.width()) : label->sizeHint().height();
            EXPECT_LE(needed, box.height()) << where << ": " << label->objectName().toStdString() << " '"
                                            << label->text().left(40).toStdString() << "...' needs " << needed;
            if (!label->wordWrap())
                EXPECT_LE(label->sizeHint().width(), box.width()) << where << ": " << label->text().toStdString();
            const QRawFont raw = QRawFont::fromFont(label->font());
            for (const char32_t c : label->text().toUcs4())
                EXPECT_TRUE(c == '\n' || raw.supportsCharacter(c)) << where << ": U+" << std::hex << unsigned(c);
        }
        if (const auto* group = qobject_cast<const QGroupBox*>(part)) {
            EXPECT_LE(group->layout()->minimumSize().height(), box.height()) << where << ": the answers";
            for (const QRadioButton* answer : group->findChildren<QRadioButton*>())
                EXPECT_LE(answer->sizeHint().width(), box.width()) << where << ": " << answer->text().toStdString();
        }
    }
    for (std::size_t i = 0; i < parts.size(); ++i) {
        for (std::size_t j = i + 1; j < parts.size(); ++j)
            EXPECT_FALSE(parts[i]->geometry().intersects(parts[j]->geometry()))
                << where << ": " << parts[i]->objectName().toStdString() << " over "
                << parts[j]->objectName().toStdString();
    }
}

} // namespace

TEST(TourPanel, EveryStopOfEveryLanguageFitsItsBand)
{
    const ShownWindow shown;
    Lesson& lesson = shown.form->lesson();
    EXPECT_EQ(shown.window->tour(), nullptr) << "no panel until the tour is asked for";
    for (const int zoom : {1, 2}) {
        if (zoom == 2)
            shown.press(Qt::Key_Plus, Qt::ControlModifier);
        for (std::size_t language = 0; language < lesson.Languages.all.size(); ++language) {
            lesson.perform(Command::Tour);
            const TourView* panel = shown.window->tour();
            ASSERT_NE(panel, nullptr);
            for (std::size_t stop = 0; !lesson.tour().atSummary(); ++stop) {
                const TourStop& now = *lesson.tour().currentStop();
                const std::string where =
                    lesson.language().code + " stop " + std::to_string(stop + 1) + ", zoom " + std::to_string(zoom);
                expectFits(*panel, where + ", unanswered");
                for (std::size_t answer = 0; answer < now.answers.size(); ++answer) {
                    lesson.chooseTourAnswer(answer);
                    expectFits(*panel, where + ", answer " + std::to_string(answer + 1));
                }
                lesson.chooseTourAnswer(now.right);
                lesson.nextTourStop();
            }
            expectFits(*panel, lesson.language().code + " summary, zoom " + std::to_string(zoom));
            lesson.perform(Command::Tour);
            lesson.perform(Command::Language);
        }
    }
}

// G opens the panel under the caption and the window grows by it; the
// keyboard is in the answers: the arrows choose, Space too, Tab reaches Next
// once the right one is chosen, letters still run the form's commands, and
// Escape leaves the tour with the keyboard back on the selector.
TEST(TourPanel, TheKeyboardWorksItAndTheWindowGrowsByIt)
{
    const ShownWindow shown;
    Lesson& lesson = shown.form->lesson();
    const int caption = shown.form->Label2->bounds().height;
    shown.press(Qt::Key_G);
    ASSERT_TRUE(lesson.tour().shown());
    TourView* panel = shown.window->tour();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_EQ(panel->geometry(), QRect(0, 489 + caption, 873, TourPanelHeight));
    EXPECT_EQ(shown.window->widget()->size(), QSize(873, 489 + caption + TourPanelHeight));

    const auto radios = panel->findChildren<QRadioButton*>();
    ASSERT_EQ(radios.size(), 3);
    EXPECT_EQ(QApplication::focusWidget(), radios[0]) << "the keyboard starts at the first answer";
    EXPECT_FALSE(radios[0]->isChecked());
    EXPECT_EQ(radios[0]->accessibleName().toStdString(), lesson.tour().currentStop()->answers[0].text);
    EXPECT_EQ(radios[0]->parentWidget()->accessibleName().toStdString(), lesson.tour().currentStop()->question);

    shown.press(Qt::Key_Down);  // the second answer, the right one at 0 V
    EXPECT_EQ(lesson.tour().chosen(), 1u);
    EXPECT_TRUE(radios[1]->isChecked());
    const std::string feedback = lesson.tour().currentStop()->answers[1].feedback;
    EXPECT_EQ(panel->findChild<QLabel*>("feedback")->text().toStdString(), feedback);
    EXPECT_NE(radios[1]->accessibleName().toStdString().find(feedback), std::string::npos)
        << "a screen reader hears the feedback where it is";
    shown.press(Qt::Key_Up);
    EXPECT_EQ(lesson.tour().chosen(), 0u);
    shown.press(Qt::Key_Space);  // the one with the focus, already chosen
    EXPECT_EQ(lesson.tour().chosen(), 0u);

    shown.press(Qt::Key_S);
    EXPECT_TRUE(shown.form->clock().slow()) << "the form's letters work in the panel";

    shown.press(Qt::Key_Down);
    auto* next = panel->findChild<QPushButton*>("next");
    ASSERT_TRUE(next->isEnabled());
    shown.press(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), next);
    shown.press(Qt::Key_Space);
    EXPECT_EQ(lesson.tour().stopIndex(), 1u);
    EXPECT_EQ(shown.form->ScrollBar1->Position, 1);
    EXPECT_EQ(QApplication::focusWidget(), panel->findChildren<QRadioButton*>().front());
    shown.press(Qt::Key_Down);
    lesson.perform(Command::Language);
    EXPECT_EQ(QApplication::focusWidget(), panel->findChildren<QRadioButton*>().front())
        << "the answers in another language, the keyboard on the first";

    shown.press(Qt::Key_Escape);
    EXPECT_FALSE(lesson.tour().shown());
    EXPECT_FALSE(panel->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), shown.selector());
    EXPECT_EQ(shown.window->widget()->size(), QSize(873, 489));
}
