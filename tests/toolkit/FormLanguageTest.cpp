// The form's language: which one a start chooses and what it remembers, and
// the command that moves on to the next.
#include "Form.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

class SpeakingForm : public Form {
public:
    SpeakingForm()
        : Form("Skrzevid", {0, 0, 200, 100}, White)
    {
        Languages = {{"cs", "Čeština"}, {"en", "English"}, {"de", "Deutsch"}};
        OnLanguage = [this](std::size_t index) { spoken.push_back(Languages[index].code); };
        OnLanguageChosen = [this](const std::string& code) { remembered = code; };
        Texts.commands = {{Command::Help, "Help", "", "F1", "F1", "help"},
                          {Command::Language, "Language", "", "", "", "the language"}};
    }

    std::vector<std::string> spoken;  // every change of language, in order
    std::optional<std::string> remembered;
};

} // namespace

TEST(FormLanguage, AStartTakesWhatWasAskedThenWhatWasStoredAndRemembersOnlyAChange)
{
    const struct {
        const char* asked;
        const char* stored;
        const char* language;
        std::optional<std::string> remembered;
    } cases[] = {
        {"", "", "cs", std::nullopt},          // nobody chose: the default, nothing written
        {"", "en", "en", std::nullopt},        // the stored choice, not written again
        {"en", "", "en", "en"},                // asked for: remembered
        {"en", "en", "en", std::nullopt},      // asked for what is stored already
        {"cs", "", "cs", std::nullopt},        // asked for the default, nothing stored
        {"cs", "en", "cs", "cs"},              // asked back to the default
        {"xx", "en", "en", std::nullopt},      // a language it does not speak is passed over
        {"", "xx", "cs", std::nullopt},        // ... also a stored one
        {"EN", "", "cs", std::nullopt},        // codes are exact
    };
    for (const auto& c : cases) {
        SpeakingForm form;
        form.startLanguage(c.asked, c.stored);
        const std::string what = std::string("asked '") + c.asked + "', stored '" + c.stored + "'";
        EXPECT_EQ(form.language().code, c.language) << what;
        EXPECT_EQ(form.remembered, c.remembered) << what;
        // The program's words change once, and only where the language does.
        EXPECT_EQ(form.spoken.size(), std::string(c.language) == "cs" ? 0u : 1u) << what;
    }
    EXPECT_FALSE(SpeakingForm().speaks(""));
}

TEST(FormLanguage, TheCommandMovesOnRoundTheLanguagesNamedInTheirOwnWords)
{
    SpeakingForm form;
    int changes = 0;
    form.Changed = [&] { ++changes; };
    const CommandText& row = form.Texts.commands[1];
    EXPECT_TRUE(form.isEnabled(Command::Language));
    for (const char* expected : {"en", "de", "cs"}) {
        EXPECT_EQ(form.label(row), row.label) << "the list's name, not a language's";
        EXPECT_TRUE(form.perform(Command::Language));
        EXPECT_EQ(form.language().code, expected);
        EXPECT_EQ(form.remembered, expected) << "a person's choice is always remembered";
    }
    EXPECT_EQ(changes, 3);
    // The help lists keys: a command without one is the menu's and the toolbar's.
    ASSERT_EQ(form.help().keys.size(), 1u);
    EXPECT_EQ(form.help().keys[0].first, "F1");

    SpeakingForm alone;
    alone.Languages.resize(1);
    EXPECT_FALSE(alone.isEnabled(Command::Language));
    EXPECT_FALSE(alone.perform(Command::Language));
}
