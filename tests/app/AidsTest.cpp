// The aids on the program's own window: the caption under the scene, and the
// voice's words for each state and command; with or without them, the scene
// goes the same way tick by tick.
#include "FakeSpeech.h"
#include "FormFixture.h"
#include "Languages.h"
#include "../animation/SceneState.h"

#include <string>
#include <vector>

namespace {

using Said = std::pair<std::string, std::string>;  // language, text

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

    ASSERT_TRUE(f.lesson().perform(Command::Caption));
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
    f.lesson().perform(Command::Language);
    EXPECT_EQ(f.Label2->Caption.get(), englishTexts().sceneDescriptions[1]);

    ASSERT_TRUE(f.lesson().perform(Command::Caption));
    EXPECT_FALSE(f.Label2->Visible);
    EXPECT_EQ(f.contentBounds(), designed);

    // Full screen on a 1920 x 1080 screen holds the scene twice, but with
    // the caption only once.
    f.lesson().setScreenSize(1920, 1080);
    f.lesson().perform(Command::FullScreen);
    EXPECT_EQ(f.lesson().zoom(), 2);
    f.lesson().perform(Command::Caption);
    EXPECT_EQ(f.lesson().zoom(), 1);
    f.lesson().perform(Command::Caption);
    EXPECT_EQ(f.lesson().zoom(), 2);
}

// What the voice says, as the system's speech hears it at the end of each
// event: each state and each command's outcome in the language spoken, and
// of one event only the latest.
TEST_F(AidsTest, TheVoiceSaysEachNewStateAndEachCommandsOutcomeAndOnlyTheLatest)
{
    TForm1& f = form();
    FakeSpeech speech;
    speech.connect(f.lesson().voice());
    auto& said = speech.log.said;
    const auto lastSaid = [&] { return said.empty() ? Said{} : said.back(); };

    speech.event([&] { f.ScrollBar1->Position = 1; });
    speech.event([&] { f.lesson().perform(Command::Pause); });
    EXPECT_TRUE(said.empty()) << "silent until asked for";
    EXPECT_EQ(speech.log.starts, 0) << "no speech is started until the voice is asked for";

    speech.event([&] { f.lesson().perform(Command::Voice); });
    EXPECT_EQ(lastSaid(), (Said{"cs", "hlas zapnut"}));
    speech.event([&] { f.keyPress({Key::Right}); });
    EXPECT_EQ(lastSaid(), (Said{"cs", stateWords(czechTexts(), 2)}));
    EXPECT_EQ(lastSaid().second.rfind("napětí 0,4 voltu. ", 0), 0u);

    // A held key: one utterance per step, each cancelling the last.
    speech.event([&] { f.keyPress({Key::Home}); });
    said.clear();
    for (int i = 0; i < 6; ++i)
        speech.event([&] { f.keyPress({Key::Right, false, false, false, false, i > 0}); });
    ASSERT_EQ(said.size(), 4u) << "one per change, none at the end of the range";
    EXPECT_EQ(said.back(), (Said{"cs", stateWords(czechTexts(), 3)}));

    // A jump says only where it ends.
    said.clear();
    speech.event([&] { f.keyPress({Key::Home}); });
    ASSERT_EQ(said.size(), 1u);
    EXPECT_EQ(said.back().second, stateWords(czechTexts(), -1));

    // Within one event only the latest is said.
    said.clear();
    speech.event([&] {
        f.ScrollBar1->Position = 0;
        f.lesson().perform(Command::Slow);
    });
    EXPECT_EQ(said, (std::vector<Said>{{"cs", "zpomaleno"}}));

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
        speech.event([&] { f.lesson().perform(command.command); });
        const std::vector<Said> expected =
            command.said.empty() ? std::vector<Said>{} : std::vector<Said>{{"cs", command.said}};
        EXPECT_EQ(said, expected) << command.said;
    }

    // The new language, in itself and in its own voice; then its words.
    speech.event([&] { f.lesson().perform(Command::Language); });
    EXPECT_EQ(lastSaid(), (Said{"en", "English"}));
    speech.event([&] { f.keyPress({Key::End}); });
    EXPECT_EQ(lastSaid(), (Said{"en", stateWords(englishTexts(), 3)}));
    EXPECT_EQ(lastSaid().second.rfind("voltage 0.6 volts. 0.6 V, forward bias", 0), 0u);

    // Turned off, it stops at once.
    said.clear();
    const int stops = speech.log.stops;
    speech.event([&] { f.lesson().perform(Command::Voice); });
    EXPECT_EQ(speech.log.stops, stops + 1);
    speech.event([&] { f.keyPress({Key::Left}); });
    EXPECT_TRUE(said.empty());
    EXPECT_EQ(speech.log.starts, 1) << "one engine for the whole run";
}

// A system with an English voice and no Czech one.
TEST_F(AidsTest, WithoutAVoiceForTheLanguageItStaysSilentAndTheTitleAndTheHelpSaySo)
{
    TForm1& f = form();
    FakeSpeech speech({"en"});
    speech.connect(f.lesson().voice());
    EXPECT_EQ(f.lesson().title(), "Skrzevid") << "nobody asked for the voice";
    EXPECT_TRUE(f.lesson().help().notice.empty());

    speech.event([&] { f.lesson().perform(Command::Voice); });
    EXPECT_TRUE(speech.log.said.empty());
    EXPECT_EQ(f.lesson().title(), "Skrzevid – bez hlasu");
    EXPECT_EQ(f.lesson().help().notice, czechTexts().commands.noVoiceNotice);
    speech.event([&] { f.lesson().perform(Command::Pause); });
    EXPECT_EQ(f.lesson().title(), "Skrzevid – pozastaveno – bez hlasu");
    speech.event([&] { f.ScrollBar1->Position = 1; });
    EXPECT_TRUE(speech.log.said.empty());

    // The other language has a voice: its name is said in it.
    speech.event([&] { f.lesson().perform(Command::Language); });
    EXPECT_EQ(speech.log.said, (std::vector<Said>{{"en", "English"}}));
    EXPECT_EQ(f.lesson().title(), "Skrzevid – paused");
    EXPECT_TRUE(f.lesson().help().notice.empty());
    speech.event([&] { f.ScrollBar1->Position = 2; });
    EXPECT_EQ(speech.log.said.back(), (Said{"en", stateWords(englishTexts(), 2)}));

    // Turned off, the title no longer speaks of a voice, missing or not.
    speech.event([&] { f.lesson().chooseLanguage("cs"); });
    EXPECT_EQ(f.lesson().title(), "Skrzevid – pozastaveno – bez hlasu");
    speech.event([&] { f.lesson().perform(Command::Voice); });
    EXPECT_EQ(f.lesson().title(), "Skrzevid – pozastaveno");
}

// The aids explain the scene and change nothing in it: two windows driven
// alike, one with every aid on, go through the same frames tick by tick.
TEST_F(AidsTest, TheScenesTicksAreTheSameWithEveryAidOn)
{
    TForm1& plain = form();
    TForm1 aided;
    aided.create();
    for (const Aid& aid : Aids)
        ASSERT_TRUE(aided.lesson().perform(aid.command));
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
