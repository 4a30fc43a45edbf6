// The guided tour on the program's own window: its path through the states,
// its questions and what it says of each answer, the aids it shows while it
// lasts, its panel's room, and the voice reading it.
#include "FakeSpeech.h"
#include "FormFixture.h"
#include "Languages.h"
#include "MemoryStore.h"
#include "TourPlan.h"

#include <string>
#include <vector>

namespace {

using Said = std::pair<std::string, std::string>;  // language, text

const TourStop& czechStop(std::size_t index)
{
    return czechTexts().tourStops.at(index);
}

// A wrong answer of the stop on show, and the right one.
std::size_t wrongAnswer(const TourStop& stop)
{
    return stop.right == 0 ? 1 : 0;
}

} // namespace

class TourTest : public FormFixture {
protected:
    void SetUp() override
    {
        FormFixture::SetUp();
        form().ScrollBar1->Changed = [this] { positions.push_back(form().ScrollBar1->Position); };
    }
    Lesson& lesson() { return form().lesson(); }
    [[nodiscard]] TourPanelContent panel() { return lesson().tourPanel(); }

    std::vector<int> positions;  // every change of the selector, in order
};

// G begins it; each stop is reached from the last as the arrows would reach
// it, one step at a time, in the order that builds the curve; Next waits for
// the right answer; the summary counts the questions answered right at the
// first try.
TEST_F(TourTest, WalksTheStatesInTheOrderOfTheCurveAndCountsTheFirstTries)
{
    form().ScrollBar1->Position = 2;
    positions.clear();
    ASSERT_TRUE(form().keyPress({Key::G}));
    ASSERT_TRUE(lesson().tour().shown());
    EXPECT_EQ(positions, (std::vector<int>{1, 0}));

    std::vector<int> stops;
    for (std::size_t i = 0; i < TourPlan.size(); ++i) {
        const TourStop& stop = czechStop(i);
        stops.push_back(form().ScrollBar1->Position);
        const TourPanelContent shown = panel();
        EXPECT_EQ(shown.heading, "Zastávka " + std::to_string(i + 1) + " z 5: " + stop.title);
        EXPECT_EQ(shown.text, stop.look);
        EXPECT_EQ(shown.question, stop.question);
        ASSERT_EQ(shown.answers.size(), TourPlan[i].answers);
        EXPECT_FALSE(shown.nextEnabled);
        EXPECT_FALSE(shown.chosen);

        // Wrong first at the odd stops: a hint, and another try.
        if (i % 2 == 1) {
            lesson().chooseTourAnswer(wrongAnswer(stop));
            EXPECT_EQ(panel().feedback, stop.answers[wrongAnswer(stop)].feedback);
            EXPECT_FALSE(panel().right);
            lesson().nextTourStop();
            EXPECT_EQ(lesson().tour().stopIndex(), i) << "Next waits for the right answer";
        }
        lesson().chooseTourAnswer(stop.right);
        EXPECT_EQ(panel().feedback, stop.answers[stop.right].feedback);
        EXPECT_TRUE(panel().right);
        EXPECT_TRUE(panel().nextEnabled);
        EXPECT_EQ(panel().next, i + 1 < TourPlan.size() ? "Dál" : "Shrnutí");
        lesson().nextTourStop();
    }
    EXPECT_EQ(stops, (std::vector<int>{0, 1, 2, 3, -1}));
    EXPECT_EQ(positions, (std::vector<int>{1, 0, 1, 2, 3, 2, 1, 0, -1}));

    ASSERT_TRUE(lesson().tour().atSummary());
    EXPECT_EQ(panel().heading, czechTexts().tourWords.summaryHeading);
    EXPECT_EQ(panel().text, czechTexts().tourWords.summary);
    EXPECT_EQ(panel().feedback, "Napoprvé jste správně odpověděli na 3 z 5 otázek.");
    EXPECT_TRUE(panel().answers.empty());
    EXPECT_EQ(panel().leave, "Zavřít");

    ASSERT_TRUE(form().keyPress({Key::G}));
    EXPECT_FALSE(lesson().tour().shown());
    EXPECT_EQ(panel(), TourPanelContent{});
}

// While the tour lasts the names and the caption are on; afterwards they are
// as the person had them, or as they chose them meanwhile. None of it is
// kept for the next start.
TEST_F(TourTest, ShowsTheNamesAndTheCaptionWhileItLastsAndKeepsNothing)
{
    MemoryStore store;
    lesson().start({}, &store);
    lesson().perform(Command::Caption);  // the person's own
    store.written.clear();

    lesson().perform(Command::Tour);
    EXPECT_TRUE(lesson().aidOn(Command::Labels));
    EXPECT_TRUE(lesson().aidOn(Command::Caption));
    lesson().perform(Command::Tour);
    EXPECT_FALSE(lesson().aidOn(Command::Labels));
    EXPECT_TRUE(lesson().aidOn(Command::Caption)) << "the person had it on";

    lesson().perform(Command::Caption);  // off, by the person
    lesson().perform(Command::Tour);
    lesson().perform(Command::Labels);  // off, by the person
    lesson().perform(Command::Labels);  // and on again: theirs now
    lesson().perform(Command::Tour);
    EXPECT_TRUE(lesson().aidOn(Command::Labels)) << "chosen during the tour";
    EXPECT_FALSE(lesson().aidOn(Command::Caption));

    EXPECT_EQ(store.written, (std::vector<std::pair<std::string, std::string>>{
                                 {"caption", "false"}, {"labels", "false"}, {"labels", "true"}}))
        << "only the person's own choices are kept";
}

// Its panel lies under the caption, as wide as the form, and the content
// grows by it; full screen fits the whole. Escape leaves full screen first,
// then the tour. The commands work meanwhile.
TEST_F(TourTest, ItsPanelTakesRoomUnderTheCaptionAndEscapeLeavesFullScreenFirst)
{
    const Rect designed{0, 0, 873, 489};
    lesson().perform(Command::Tour);
    const int caption = form().Label2->bounds().height;
    EXPECT_EQ(lesson().tourBounds(), (Rect{0, 489 + caption, 873, TourPanelHeight}));
    EXPECT_EQ(form().contentBounds(), (Rect{0, 0, 873, 489 + caption + TourPanelHeight}));
    EXPECT_EQ(form().controlsBounds(), (Rect{0, 0, 873, 489 + caption}));
    lesson().perform(Command::Caption);  // the person turns the caption off: the panel moves up
    EXPECT_EQ(lesson().tourBounds(), (Rect{0, 489, 873, TourPanelHeight}));

    lesson().setScreenSize(2600, 1600);
    lesson().perform(Command::FullScreen);
    EXPECT_EQ(lesson().zoom(), 2) << "two forms of 873 x 721 fit 2600 x 1600";
    EXPECT_TRUE(lesson().perform(Command::Pause));
    EXPECT_TRUE(form().keyPress({Key::Escape}));
    EXPECT_FALSE(lesson().fullScreen());
    EXPECT_TRUE(lesson().tour().shown());
    EXPECT_TRUE(form().keyPress({Key::Escape}));
    EXPECT_FALSE(lesson().tour().shown());
    EXPECT_EQ(form().contentBounds(), designed);
    EXPECT_FALSE(form().keyPress({Key::Escape})) << "then Escape is nobody's";
}

// An answer chosen again, or one past the last, changes nothing; Next
// before the right answer neither. An answer keeps the buttons on screen,
// another language or the next stop asks anew.
TEST_F(TourTest, AnAnswerTwiceOrOnePastTheLastChangesNothing)
{
    lesson().perform(Command::Tour);
    const TourStop& first = czechStop(0);
    int changes = 0;
    lesson().Changed = [&] { ++changes; };
    lesson().chooseTourAnswer(first.answers.size());
    lesson().nextTourStop();
    EXPECT_EQ(changes, 0);
    lesson().chooseTourAnswer(wrongAnswer(first));
    lesson().chooseTourAnswer(wrongAnswer(first));
    EXPECT_EQ(changes, 1);
    const TourPanelContent unanswered = panel();
    lesson().chooseTourAnswer(first.right);
    EXPECT_FALSE(panel().asksAnew(unanswered)) << "an answer keeps the answers' buttons";
    const TourPanelContent czech = panel();
    lesson().perform(Command::Language);
    EXPECT_EQ(panel().feedback, englishTexts().tourStops[0].answers[first.right].feedback)
        << "the same stop and answer, in the new language";
    EXPECT_TRUE(panel().asksAnew(czech)) << "the answers in other words";
    EXPECT_EQ(panel().next, "Next");
    const TourPanelContent english = panel();
    lesson().nextTourStop();
    EXPECT_TRUE(panel().asksAnew(english));
    lesson().perform(Command::Tour);
    lesson().perform(Command::Tour);
    EXPECT_EQ(lesson().tour().stopIndex(), 0u) << "a new tour starts at its first stop";
    EXPECT_EQ(lesson().tour().rightAtFirstTry(), 0u);
}

// With the voice on, it reads each stop's look and question in place of the
// state's own words, the feedback of each answer, and says when it ends.
TEST_F(TourTest, TheVoiceReadsTheStopTheQuestionAndTheFeedback)
{
    FakeSpeech speech;
    speech.connect(lesson().voice());
    speech.event([&] { lesson().perform(Command::Voice); });
    auto& said = speech.log.said;

    said.clear();
    speech.event([&] { form().keyPress({Key::G}); });
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said.back(), (Said{"cs", czechStop(0).look + " " + czechStop(0).question}));
    speech.event([&] { lesson().chooseTourAnswer(czechStop(0).right); });
    EXPECT_EQ(said.back(), (Said{"cs", czechStop(0).answers[czechStop(0).right].feedback}));
    speech.event([&] { lesson().nextTourStop(); });
    EXPECT_EQ(said.back(), (Said{"cs", czechStop(1).look + " " + czechStop(1).question}));
    speech.event([&] { form().keyPress({Key::Escape}); });
    EXPECT_EQ(said.back(), (Said{"cs", "průvodce ukončen"}));
}

TEST_F(TourTest, AStartMayAskForIt)
{
    StartOptions asked;
    asked.tour = true;
    asked.paused = true;
    lesson().start(asked, nullptr);
    EXPECT_TRUE(lesson().tour().shown());
    EXPECT_EQ(form().ScrollBar1->Position, czechStop(0).position);
    EXPECT_TRUE(form().clock().paused());
}
