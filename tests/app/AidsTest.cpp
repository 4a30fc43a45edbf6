// The aids on the program's own window: the caption under the scene, and the
// voice's words for each state and command; with or without them, the scene
// goes the same way tick by tick.
#include "FormFixture.h"
#include "Languages.h"
#include "../animation/SceneState.h"

#include <string>
#include <vector>

namespace {

std::string stateWords(const ProgramTexts& t, int position)
{
    const auto state = static_cast<std::size_t>(position + 1);
    return t.spokenVoltages[state] + ". " + t.sceneDescriptions[state];
}

} // namespace

using AidsTest = FormFixture;

TEST_F(AidsTest, TheCaptionShowsTheStatesDescriptionUnderTheSceneAndTakesRoomOnlyWhenShown)
{
    TForm1& f = form();
    const Rect designed{0, 0, 873, 489};
    EXPECT_FALSE(f.Label2->Visible);
    EXPECT_EQ(f.contentBounds(), designed);

    ASSERT_TRUE(f.perform(Command::Caption));
    EXPECT_TRUE(f.Label2->Visible);
    EXPECT_TRUE(f.Label2->WordWrap);
    EXPECT_EQ(f.Label2->bounds().top, designed.bottom());
    EXPECT_EQ(f.Label2->bounds().width, designed.width);
    EXPECT_EQ(f.contentBounds(), (Rect{0, 0, 873, 489 + f.Label2->bounds().height}));
    EXPECT_EQ(f.Label2->Caption.get(), czechTexts().sceneDescriptions[1]);

    // Steps, jumps and a change of language.
    for (int position : {1, 3, -1, 2, 0}) {
        f.ScrollBar1->Position = position;
        EXPECT_EQ(f.Label2->Caption.get(), f.Panel2->AccessibleDescription.get()) << position;
        EXPECT_EQ(f.Label2->Caption.get(), czechTexts().sceneDescriptions[position + 1]) << position;
    }
    f.perform(Command::Language);
    EXPECT_EQ(f.Label2->Caption.get(), englishTexts().sceneDescriptions[1]);

    ASSERT_TRUE(f.perform(Command::Caption));
    EXPECT_FALSE(f.Label2->Visible);
    EXPECT_EQ(f.contentBounds(), designed);

    // Full screen on a 1920 x 1080 screen holds the scene twice, but with
    // the caption only once.
    f.setScreenSize(1920, 1080);
    f.perform(Command::FullScreen);
    EXPECT_EQ(f.zoom(), 2);
    f.perform(Command::Caption);
    EXPECT_EQ(f.zoom(), 1);
    f.perform(Command::Caption);
    EXPECT_EQ(f.zoom(), 2);
}

// A front end takes what the voice is to say once each event is over; each
// taken utterance cancels the one before it.
TEST_F(AidsTest, TheVoiceSaysEachNewStateAndEachCommandsOutcomeAndOnlyTheLatest)
{
    TForm1& f = form();
    std::vector<Utterance> said;
    const auto event = [&](auto&& what) {
        what();
        if (auto utterance = f.takeUtterance())
            said.push_back(*utterance);
    };
    const auto lastSaid = [&] { return said.empty() ? Utterance{} : said.back(); };

    event([&] { f.ScrollBar1->Position = 1; });
    event([&] { f.perform(Command::Pause); });
    EXPECT_TRUE(said.empty()) << "silent until asked for";

    event([&] { f.perform(Command::Voice); });
    EXPECT_EQ(lastSaid(), (Utterance{"hlas zapnut", "cs"}));
    event([&] { f.keyPress({Key::Right}); });
    EXPECT_EQ(lastSaid(), (Utterance{stateWords(czechTexts(), 2), "cs"}));
    EXPECT_EQ(lastSaid().text.rfind("napětí 0,4 voltu. ", 0), 0u);

    // A held key: one utterance per step, each cancelling the last.
    event([&] { f.keyPress({Key::Home}); });
    said.clear();
    for (int i = 0; i < 6; ++i)
        event([&] { f.keyPress({Key::Right, false, false, false, false, i > 0}); });
    ASSERT_EQ(said.size(), 4u) << "one per change, none at the end of the range";
    EXPECT_EQ(said.back(), (Utterance{stateWords(czechTexts(), 3), "cs"}));

    // A jump says only where it ends.
    said.clear();
    event([&] { f.keyPress({Key::Home}); });
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said.back().text, stateWords(czechTexts(), -1));

    // Within one event only the latest is left to take.
    f.ScrollBar1->Position = 0;
    f.perform(Command::Slow);
    EXPECT_EQ(f.takeUtterance(), (Utterance{"zpomaleno", "cs"}));
    EXPECT_EQ(f.takeUtterance(), std::nullopt);

    const struct {
        Command command;
        std::string said;  // nothing where empty
    } commands[] = {
        {Command::Slow, "běžná rychlost"}, {Command::Pause, "pokračuje"}, {Command::Pause, "pozastaveno"},
        {Command::Step, "krok"},           {Command::ZoomIn, "zvětšení 2"}, {Command::ZoomIn, "zvětšení 3"},
        {Command::ZoomReset, "zvětšení 1"}, {Command::ZoomOut, ""},        {Command::Labels, "popisky zobrazeny"},
        {Command::Labels, "popisky skryty"}, {Command::Caption, "popis zobrazen"},
        {Command::Caption, "popis skryt"},
    };
    for (const auto& command : commands) {
        said.clear();
        event([&] { f.perform(command.command); });
        const std::vector<Utterance> expected =
            command.said.empty() ? std::vector<Utterance>{} : std::vector<Utterance>{{command.said, "cs"}};
        EXPECT_EQ(said, expected) << command.said;
    }

    // The new language, in itself and in its own voice; then its words.
    event([&] { f.perform(Command::Language); });
    EXPECT_EQ(lastSaid(), (Utterance{"English", "en"}));
    event([&] { f.keyPress({Key::End}); });
    EXPECT_EQ(lastSaid(), (Utterance{stateWords(englishTexts(), 3), "en"}));
    EXPECT_EQ(lastSaid().text.rfind("voltage 0.6 volts. 0.6 V, forward bias", 0), 0u);

    // Turned off, it stops at once.
    event([&] { f.perform(Command::Voice); });
    EXPECT_EQ(lastSaid(), (Utterance{"", "en"}));
    said.clear();
    event([&] { f.keyPress({Key::Left}); });
    EXPECT_TRUE(said.empty());
}

TEST_F(AidsTest, WithoutAVoiceForTheLanguageItStaysSilentAndTheTitleAndTheHelpSaySo)
{
    TForm1& f = form();
    f.setVoiceMissing(true);
    EXPECT_EQ(f.title(), "Skrzevid") << "nobody asked for the voice";
    EXPECT_TRUE(f.help().notice.empty());

    f.perform(Command::Voice);
    EXPECT_EQ(f.takeUtterance(), std::nullopt);
    EXPECT_EQ(f.title(), "Skrzevid – bez hlasu");
    EXPECT_EQ(f.help().notice, czechTexts().commands.noVoiceNotice);
    f.perform(Command::Pause);
    EXPECT_EQ(f.title(), "Skrzevid – pozastaveno – bez hlasu");
    f.ScrollBar1->Position = 1;
    EXPECT_EQ(f.takeUtterance(), std::nullopt);

    // The other language may have a voice: its name is said in it, unless
    // the front end finds none for it either.
    f.perform(Command::Language);
    EXPECT_EQ(f.takeUtterance(), (Utterance{"English", "en"}));
    EXPECT_EQ(f.title(), "Skrzevid – paused");
    EXPECT_TRUE(f.help().notice.empty());
    f.ScrollBar1->Position = 2;
    EXPECT_EQ(f.takeUtterance(), (Utterance{stateWords(englishTexts(), 2), "en"}));
}

// The aids explain the scene and change nothing in it: two windows driven
// alike, one with every aid on, go through the same frames tick by tick.
TEST_F(AidsTest, TheScenesTicksAreTheSameWithEveryAidOn)
{
    TForm1& plain = form();
    TForm1 aided;
    aided.create();
    for (const Aid& aid : Aids)
        ASSERT_TRUE(aided.perform(aid.command));
    for (int position : {1, 3, -1, 2, 1}) {
        const int phase = Phase;  // one dash phase for all windows
        for (TForm1* f : {&plain, &aided}) {
            Form1 = f;
            Phase = phase;
            f->ScrollBar1->Position = position;
            for (int tick = 0; tick < 40; ++tick) {
                if (f->Timer1->Enabled)
                    f->Timer1Timer(nullptr);
                if (f->Timer2->Enabled)
                    f->Timer2Timer(nullptr);
                if (f->Timer3->Enabled)
                    f->Timer3Timer(nullptr);
            }
        }
        EXPECT_EQ(sceneState(aided), sceneState(plain)) << position;
        EXPECT_EQ(aided.Panel2->scene()->render(), plain.Panel2->scene()->render()) << position;
    }
    Form1 = &plain;
}
