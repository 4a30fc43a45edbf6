// The voice's policy, with the system's speech faked: voices that are still
// coming are waited for on the clock, and only so long; a speaker that fails
// is left alone until the language changes; an utterance is never read in
// another language's voice.
#include "FakeSpeech.h"
#include "Voice.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Said = std::vector<std::pair<std::string, std::string>>;

// A voice on a clock of fake time, speaking `language`.
struct Spoken {
    explicit Spoken(FakeSpeech& speech)
        : clock([this] { return now; })
        , voice(clock, [this] { return language; })
    {
        speech.connect(voice);
    }
    // Lets `ms` of real time pass, waking the clock as a front end would.
    void pass(int ms)
    {
        now += Clock::Microseconds{ms} * 1000;
        clock.wake();
    }

    Clock::Microseconds now = 0;
    std::string language = "cs";
    Clock clock;
    Voice voice;
};

} // namespace

TEST(Voice, VoicesThatAreStillComingAreWaitedForThenTheLatestIsSaid)
{
    FakeSpeech speech({"cs"}, Speaker::Answer::NotYet);
    Spoken spoken(speech);
    speech.event([&] { spoken.voice.setOn(true); });
    ASSERT_NE(speech.current, nullptr);
    EXPECT_FALSE(spoken.voice.missing()) << "not known yet";
    spoken.language = "en";  // no English voice has come yet
    speech.event([&] { spoken.voice.languageChanged(); });
    speech.event([&] { spoken.voice.say("first"); });
    speech.event([&] { spoken.voice.say("latest"); });
    EXPECT_TRUE(speech.log.said.empty());
    EXPECT_FALSE(spoken.voice.missing());

    speech.current->OnVoicesChanged();  // another voice, not English
    EXPECT_TRUE(speech.log.said.empty());
    // An English voice comes, and says the one that waited.
    speech.voices.insert("en");
    speech.current->OnVoicesChanged();
    EXPECT_EQ(speech.log.said, (Said{{"en", "latest"}}));
    EXPECT_FALSE(spoken.voice.missing());
    EXPECT_EQ(spoken.clock.nextWakeUp(), std::nullopt) << "no wait left running";
}

TEST(Voice, AWaitForVoicesThatNeverComeEndsWithTheVoiceMissing)
{
    FakeSpeech speech({}, Speaker::Answer::NotYet);
    Spoken spoken(speech);
    int changes = 0;
    spoken.voice.Changed = [&] { ++changes; };
    speech.event([&] { spoken.voice.setOn(true); });
    speech.event([&] { spoken.voice.say("waiting"); });
    spoken.pass(Voice::VoicesWait - 1);
    EXPECT_FALSE(spoken.voice.missing());
    spoken.pass(1);
    EXPECT_TRUE(spoken.voice.missing());
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(speech.log.said.empty()) << "nothing read in another language's voice";
    EXPECT_EQ(spoken.clock.nextWakeUp(), std::nullopt) << "the wait is over";
}

TEST(Voice, ASpeakerThatFailsIsLeftAloneUntilTheLanguageChanges)
{
    FakeSpeech speech;
    Spoken spoken(speech);
    speech.event([&] { spoken.voice.setOn(true); });
    speech.event([&] { spoken.voice.say("one"); });
    speech.current->OnFailure();
    EXPECT_TRUE(spoken.voice.missing());
    speech.event([&] { spoken.voice.say("two"); });
    EXPECT_EQ(speech.log.said, (Said{{"cs", "one"}}));

    spoken.language = "en";
    speech.event([&] { spoken.voice.languageChanged(); });
    EXPECT_FALSE(spoken.voice.missing());
    speech.event([&] { spoken.voice.say("three"); });
    EXPECT_EQ(speech.log.said, (Said{{"cs", "one"}, {"en", "three"}}));
}

// Said in Czech, then the language changes before the event is over: the
// utterance keeps its language, and is not read with an English voice.
TEST(Voice, AnUtteranceIsReadOnlyInItsOwnLanguagesVoice)
{
    FakeSpeech speech({"en"});
    Spoken spoken(speech);
    spoken.language = "en";
    speech.event([&] { spoken.voice.setOn(true); });
    speech.event([&] {
        spoken.language = "cs";
        spoken.voice.say("česky");
        spoken.language = "en";
    });
    EXPECT_TRUE(speech.log.said.empty());
    EXPECT_EQ(speech.log.calls, (std::vector<std::string>{"in en", "in cs"}));
}

TEST(Voice, WithoutAFrontEndOrWithoutSpeechNothingIsStarted)
{
    Clock clock;
    Voice alone(clock, [] { return std::string("cs"); });
    alone.setOn(true);
    alone.say("nobody hears this");
    EXPECT_FALSE(alone.missing()) << "no front end has said what it has";

    FakeSpeech none;
    none.available = false;
    Spoken spoken(none);
    none.event([&] { spoken.voice.setOn(true); });
    EXPECT_TRUE(spoken.voice.missing());
    EXPECT_EQ(none.log.starts, 1);
    none.event([&] { spoken.voice.setOn(false); });
    none.event([&] { spoken.voice.setOn(true); });
    EXPECT_EQ(none.log.starts, 1) << "started once";
}
