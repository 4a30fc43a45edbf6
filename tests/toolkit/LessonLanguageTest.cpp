// The lesson's language: which one a start chooses and what it keeps, and
// the command that moves on to the next.
#include "Form.h"
#include "MemoryStore.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

class SpeakingForm : public Form {
public:
    // Started as asked, with `stored` kept from before, if anything.
    explicit SpeakingForm(const std::string& asked = "", const std::string& stored = "")
        : Form("Skrzevid", {0, 0, 200, 100}, White)
    {
        Lesson& lesson = this->lesson();
        lesson.Languages.all = {{"cs", "Čeština"}, {"en", "English"}, {"de", "Deutsch"}};
        lesson.OnLanguage = [this](std::size_t index) { spoken.push_back(this->lesson().Languages.all[index].code); };
        lesson.Texts.commands = {{Command::Help, "Help", "", "F1", "F1", "help"},
                                 {Command::Language, "Language", "", "", "", "the language"}};
        if (!stored.empty())
            store.kept["language"] = stored;
        StartOptions options;
        options.language = asked;
        lesson.start(options, &store);
    }

    // What was written last under "language", if anything.
    [[nodiscard]] std::optional<std::string> remembered() const
    {
        std::optional<std::string> last;
        for (const auto& [name, value] : store.written)
            if (name == "language")
                last = value;
        return last;
    }

    MemoryStore store;
    std::vector<std::string> spoken;  // every change of language, in order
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
        const SpeakingForm form(c.asked, c.stored);
        const std::string what = std::string("asked '") + c.asked + "', stored '" + c.stored + "'";
        EXPECT_EQ(form.lesson().language().code, c.language) << what;
        EXPECT_EQ(form.remembered(), c.remembered) << what;
        // The program's words change once, and only where the language does.
        EXPECT_EQ(form.spoken.size(), std::string(c.language) == "cs" ? 0u : 1u) << what;
    }
    EXPECT_FALSE(SpeakingForm().lesson().Languages.speaks(""));
}

TEST(FormLanguage, TheCommandMovesOnRoundTheLanguagesNamedInTheirOwnWords)
{
    SpeakingForm form;
    int changes = 0;
    form.lesson().Changed = [&] { ++changes; };
    const CommandText& row = form.lesson().Texts.commands[1];
    EXPECT_TRUE(form.lesson().isEnabled(Command::Language));
    for (const char* expected : {"en", "de", "cs"}) {
        EXPECT_EQ(form.lesson().label(row), row.label) << "the list's name, not a language's";
        EXPECT_TRUE(form.lesson().perform(Command::Language));
        EXPECT_EQ(form.lesson().language().code, expected);
        EXPECT_EQ(form.remembered(), expected) << "a person's choice is always kept";
    }
    EXPECT_EQ(changes, 3);
    // The help lists keys: a command without one is the menu's and the toolbar's.
    ASSERT_EQ(form.lesson().help().keys.size(), 1u);
    EXPECT_EQ(form.lesson().help().keys[0].first, "F1");

    SpeakingForm alone;
    alone.lesson().Languages.all.resize(1);
    EXPECT_FALSE(alone.lesson().isEnabled(Command::Language));
    EXPECT_FALSE(alone.lesson().perform(Command::Language));
}
