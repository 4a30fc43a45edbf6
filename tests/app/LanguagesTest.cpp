// Every word of the program in every language it speaks, and the window
// that follows the language and the bias state together.
#include "Catalogue.h"
#include "FormFixture.h"
#include "Languages.h"

#include <set>
#include <string>

namespace {

// Every text a person may meet, with a name to report it by.
std::vector<std::pair<std::string, std::string>> everyText(const ProgramTexts& t)
{
    std::vector<std::pair<std::string, std::string>> all{
        {"language name", t.language.name},
        {"read-out description", t.readOutDescription},
        {"selector name", t.selectorName},
        {"scene name", t.sceneName},
        {"paused title", t.commands.pausedTitle},
        {"slow title", t.commands.slowTitle},
        {"toolbar name", t.commands.toolbarName},
        {"help title", t.commands.helpTitle},
        {"help keys heading", t.commands.helpKeysHeading},
        {"help now heading", t.commands.helpNowHeading},
        {"help about heading", t.commands.helpAboutHeading},
        {"help about", t.commands.helpAbout},
        {"close label", t.commands.closeLabel},
        {"menu keys", t.commands.menuKeys.first},
        {"menu keys' help", t.commands.menuKeys.second},
        {"no voice title", t.commands.noVoiceTitle},
        {"no voice notice", t.commands.noVoiceNotice},
        {"junction", t.names.junction},
        {"electron", t.names.electron},
        {"hole", t.names.hole},
        {"operating point", t.names.operatingPoint},
    };
    for (const auto* symbol : {&t.names.conduction, &t.names.valence, &t.names.fermi}) {
        all.emplace_back("symbol", symbol->letter);
        all.emplace_back("symbol's subscript", symbol->subscript);
        all.emplace_back("symbol's meaning", symbol->meaning);
    }
    for (std::size_t i = 0; i < t.readOuts.size(); ++i) {
        all.emplace_back("read-out " + std::to_string(i), t.readOuts[i]);
        all.emplace_back("scene description " + std::to_string(i), t.sceneDescriptions[i]);
        all.emplace_back("spoken voltage " + std::to_string(i), t.spokenVoltages[i]);
    }
    for (const auto& [keys, help] : t.commands.selectorKeys) {
        all.emplace_back("selector keys", keys);
        all.emplace_back("selector keys' help", help);
    }
    for (const CommandText& row : t.commands.commands) {
        const std::string name = "command " + std::to_string(static_cast<int>(row.command));
        all.emplace_back(name + " help", row.help);
        if (row.command != Command::Language)  // named by the language it gives, and says it
            all.emplace_back(name + " label", row.label);
        // The voice says what every command does, a toggle both ways; but
        // the language's name, saving, where a dialog follows, and the
        // tour, whose first stop says what to look at.
        if (row.command != Command::Language && row.command != Command::SavePicture && row.command != Command::Tour)
            all.emplace_back(name + " said", row.said);
        if (Lesson::isToggle(row.command) && row.command != Command::Voice)  // off, the voice is silent
            all.emplace_back(name + " said when off", row.saidOff);
    }
    const TourWords& tour = t.tourWords;
    for (const std::string* word : {&tour.title, &tour.stopHeading, &tour.next, &tour.toSummary, &tour.leave,
                                    &tour.close, &tour.summaryHeading, &tour.summary, &tour.score})
        all.emplace_back("tour's word", *word);
    for (const TourStop& stop : t.tourStops) {
        const std::string name = "tour at " + std::to_string(stop.position);
        all.emplace_back(name + " title", stop.title);
        all.emplace_back(name + " look", stop.look);
        all.emplace_back(name + " question", stop.question);
        for (const TourAnswer& answer : stop.answers) {
            all.emplace_back(name + " answer", answer.text);
            all.emplace_back(name + " feedback", answer.feedback);
        }
    }
    return all;
}

} // namespace

TEST(Languages, EveryTextHasAnEntryInEveryLanguage)
{
    const ProgramTexts& czech = *languages().front();
    EXPECT_EQ(czech.language.code, "cs") << "Czech is the default";
    std::set<std::string> codes;
    for (const ProgramTexts* texts : languages()) {
        const std::string code = texts->language.code;
        EXPECT_TRUE(codes.insert(code).second) << code << " twice";
        for (const auto& [what, text] : everyText(*texts))
            EXPECT_FALSE(text.empty()) << code << ": " << what;
        // The same commands in the same order with the same keys, so that
        // the menu, the toolbar and the help keep their places.
        ASSERT_EQ(texts->commands.commands.size(), czech.commands.commands.size()) << code;
        for (std::size_t i = 0; i < czech.commands.commands.size(); ++i) {
            const CommandText& row = texts->commands.commands[i];
            const CommandText& model = czech.commands.commands[i];
            EXPECT_EQ(row.command, model.command) << code << " row " << i;
            EXPECT_EQ(row.ariaKeys, model.ariaKeys) << code << " row " << i;
            EXPECT_EQ(row.keys.empty(), model.keys.empty()) << code << " row " << i;
            EXPECT_EQ(row.activeLabel.empty(), model.activeLabel.empty()) << code << " row " << i;
            // The zoom is said where each language says it.
            EXPECT_EQ(row.said.find("{}") == std::string::npos, model.said.find("{}") == std::string::npos)
                << code << " row " << i;
        }
        EXPECT_EQ(texts->commands.selectorKeys.size(), czech.commands.selectorKeys.size()) << code;
        // Five states, five different read-outs and descriptions.
        EXPECT_EQ(std::set(texts->readOuts.begin(), texts->readOuts.end()).size(), 5u) << code;
        EXPECT_EQ(std::set(texts->sceneDescriptions.begin(), texts->sceneDescriptions.end()).size(), 5u)
            << code;
        EXPECT_EQ(std::set(texts->spokenVoltages.begin(), texts->spokenVoltages.end()).size(), 5u) << code;
    }
}

// A key mistyped in the code or in a catalogue would leave a text blank in
// every language, which the build's check of the catalogues cannot see.
TEST(Languages, TheProgramAsksForEveryKeyOfEveryCatalogueAndForNoOther)
{
    ProgramTexts asked;
    std::set<std::string> keys;
    for (const auto& [key, text] : textsByKey(asked))
        keys.insert(key);
    for (const Catalogue& catalogue : bakedCatalogues()) {
        std::set<std::string> held;
        for (const auto& [key, text] : catalogue.texts)
            held.insert(std::string(key));
        for (const std::string& key : held)
            EXPECT_TRUE(keys.contains(key)) << catalogue.code << ": '" << key << "' is never asked for";
        for (const std::string& key : keys) {
            // Blank in every language: labels that no command shows.
            if (!held.contains(key) && !bakedCatalogues().front().text(key).empty())
                ADD_FAILURE() << catalogue.code << ": no '" << key << "'";
        }
    }
    EXPECT_EQ(bakedCatalogues().front().code, "cs");
}

TEST(Languages, TheEnglishReadOutKeepsTheCzechPatternWithADecimalPoint)
{
    const std::array<std::string, 5> czech{"Napětí: -0,1V", "Napětí:  0V", "Napětí: 0,2V",
                                           "Napětí: 0,4V", "Napětí: 0,6V"};
    const std::array<std::string, 5> english{"Voltage: -0.1V", "Voltage:  0V", "Voltage: 0.2V",
                                             "Voltage: 0.4V", "Voltage: 0.6V"};
    EXPECT_EQ(czechTexts().readOuts, czech);
    EXPECT_EQ(englishTexts().readOuts, english);
}

using LanguageFormTest = FormFixture;

// The read-out, the description and the names follow the state whichever
// way it is reached, and the language whenever it changes, mid-scene too.
TEST_F(LanguageFormTest, TheWindowSpeaksOneLanguageInEveryStateAndSwitchesMidScene)
{
    TForm1& f = form();
    const auto expectWords = [&](const ProgramTexts& t, int position) {
        const std::size_t state = static_cast<std::size_t>(position + 1);
        EXPECT_EQ(f.Label1->Caption.get(), t.readOuts[state]) << t.language.code << " at " << position;
        EXPECT_EQ(f.Panel2->AccessibleDescription.get(), t.sceneDescriptions[state])
            << t.language.code << " at " << position;
        EXPECT_EQ(f.Label1->AccessibleDescription.get(), t.readOutDescription);
        EXPECT_EQ(f.ScrollBar1->AccessibleName.get(), t.selectorName);
        EXPECT_EQ(f.Panel2->AccessibleName.get(), t.sceneName);
        EXPECT_EQ(f.lesson().Texts.helpTitle, t.commands.helpTitle);
        EXPECT_EQ(f.lesson().help().now, t.sceneDescriptions[state]);
    };
    expectWords(czechTexts(), 0);
    ASSERT_EQ(f.lesson().language().code, "cs");
    // Every language, then back to the first one spoken.
    std::vector<const ProgramTexts*> order(languages().begin() + 1, languages().end());
    order.push_back(languages().front());
    order.push_back(languages().back());
    for (const ProgramTexts* texts : order) {
        for (int position : {1, 2, 3, 2, 1, 0, -1, 3, -1, 2}) {
            f.ScrollBar1->Position = position;
            expectWords(f.texts(), position);
        }
        ASSERT_TRUE(f.lesson().chooseLanguage(texts->language.code));  // at 0.4 V
        EXPECT_EQ(f.lesson().language().code, texts->language.code);
        expectWords(*texts, 2);
    }
    f.lesson().chooseLanguage("en");
    f.lesson().perform(Command::Pause);
    EXPECT_EQ(f.lesson().title(), "Skrzevid – paused");
}
