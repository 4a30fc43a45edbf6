/*
 * Turns a baked catalogue of keys and texts into a filled ProgramTexts. textsByKey first gives the
 * table its shape, taking the tour's stops from TourPlan and the command rows from
 * Lesson::commandRules, and lists every key with a pointer to the string it fills. programTexts
 * then looks up each key, copies the text through the pointer, and last makes the keys' labels
 * from the words just filled in. The pointers lead into the table itself, so the list is good only
 * while that table lives and its vectors keep their size.
 */
#include "Catalogue.h"

#include "Lesson.h"
#include "TourPlan.h"

#include <algorithm>
#include <array>

std::string_view Catalogue::text(std::string_view key) const
{
    // A binary search, so it relies on the entries being sorted by key; the baking tool writes
    // them from a std::map, which gives that order.
    const auto at = std::lower_bound(texts.begin(), texts.end(), key,
                                     [](const auto& entry, std::string_view k) { return entry.first < k; });
    // The search stops at the first key not less than the one asked for. For a missing key that is
    // its successor or the end, so both are tested, the end first because it cannot be
    // dereferenced.
    return at != texts.end() && at->first == key ? at->second : std::string_view{};
}

namespace {

// The states as a translator reads them, -0.1 V first.
constexpr std::array<const char*, 5> States{"-0.1 V", "0 V", "0.2 V", "0.4 V", "0.6 V"};

// The selector's keys in the help, by what they do.
constexpr std::array<const char*, 3> SelectorKeys{"raise", "lower", "ends"};

} // namespace

// Changes the table it is given: command rows and tour stops are made anew and lose what they
// held. Each vector reaches its final size before the address of a string in it is taken, since
// growing it later could move the strings.
std::vector<std::pair<std::string, std::string*>> textsByKey(ProgramTexts& t)
{
    std::vector<std::pair<std::string, std::string*>> all{
        {"language's own name", &t.language.name},
        {"read-out's description", &t.readOutDescription},
        {"selector's name", &t.selectorName},
        {"picture's name", &t.sceneName},
        {"title: paused", &t.commands.pausedTitle},
        {"title: slow motion", &t.commands.slowTitle},
        {"title: no voice", &t.commands.noVoiceTitle},
        {"notice: no voice", &t.commands.noVoiceNotice},
        {"notice: bad parameter", &t.commands.badParameterNotice},
        {"notice: picture not copied", &t.commands.pictureNotCopiedNotice},
        {"toolbar's name", &t.commands.toolbarName},
        {"toolbar: the button that opens it", &t.commands.toolbarOpener},
        {"help: title", &t.commands.helpTitle},
        {"help: keys heading", &t.commands.helpKeysHeading},
        {"help: now heading", &t.commands.helpNowHeading},
        {"help: about heading", &t.commands.helpAboutHeading},
        {"help: about", &t.commands.helpAbout},
        {"help: close", &t.commands.closeLabel},
        {"help: menu keys", &t.commands.menuKeys.first},
        {"help: menu keys do", &t.commands.menuKeys.second},
        {"name: junction", &t.names.junction},
        {"name: electron", &t.names.electron},
        {"name: hole", &t.names.hole},
        {"name: operating point", &t.names.operatingPoint},
        {"key: Ctrl", &t.keyWords.ctrl},
        {"key: Space", &t.keyWords.space},
        {"key: full stop", &t.keyWords.period},
        {"key: plus", &t.keyWords.plus},
        {"key: minus", &t.keyWords.minus},
    };
    for (std::size_t i = 0; i < States.size(); ++i) {
        // For i = 2 this is " at 0.2 V", giving the key "read-out at 0.2 V" for readOuts[2]. A
        // changed spelling in States changes the keys, and the catalogues have to follow.
        const std::string at = std::string(" at ") + States[i];
        all.emplace_back("read-out" + at, &t.readOuts[i]);
        all.emplace_back("description" + at, &t.sceneDescriptions[i]);
        all.emplace_back("spoken voltage" + at, &t.spokenVoltages[i]);
        all.emplace_back("file name's voltage" + at, &t.fileVoltages[i]);
    }
    const std::pair<const char*, PictureNameTexts::Symbol*> symbols[] = {
        {"conduction-band edge", &t.names.conduction},
        {"valence-band edge", &t.names.valence},
        {"Fermi level", &t.names.fermi},
    };
    // Three keys for each line, such as "symbol of the Fermi level: subscript".
    for (const auto& [line, symbol] : symbols) {
        const std::string name = std::string("symbol of the ") + line;
        all.emplace_back(name + ": letter", &symbol->letter);
        all.emplace_back(name + ": subscript", &symbol->subscript);
        all.emplace_back(name + ": meaning", &symbol->meaning);
    }
    t.commands.selectorKeys.resize(SelectorKeys.size());
    for (std::size_t i = 0; i < SelectorKeys.size(); ++i) {
        const std::string name = std::string("help: selector keys that ") + SelectorKeys[i];
        all.emplace_back(name, &t.commands.selectorKeys[i].first);
        all.emplace_back(name + ": what they do", &t.commands.selectorKeys[i].second);
    }
    const std::pair<const char*, std::string*> tourWords[] = {
        {"title", &t.tourWords.title},
        {"stop heading", &t.tourWords.stopHeading},
        {"next", &t.tourWords.next},
        {"next to the summary", &t.tourWords.toSummary},
        {"leave", &t.tourWords.leave},
        {"close", &t.tourWords.close},
        {"summary heading", &t.tourWords.summaryHeading},
        {"summary", &t.tourWords.summary},
        {"score", &t.tourWords.score},
    };
    for (const auto& [name, text] : tourWords)
        all.emplace_back(std::string("tour: ") + name, text);
    t.tourStops.assign(TourPlan.size(), {});
    for (std::size_t i = 0; i < TourPlan.size(); ++i) {
        TourStop& stop = t.tourStops[i];
        stop.position = TourPlan[i].position;
        stop.right = TourPlan[i].right;
        stop.answers.resize(TourPlan[i].answers);
        // Keys name the stop by its voltage, not by its place in the tour. The last stop has
        // position -1, so it takes States[0] and its keys begin "tour at -0.1 V: ". A position
        // outside the five states throws.
        const std::string name = std::string("tour at ") + States.at(static_cast<std::size_t>(stop.position + 1)) + ": ";
        all.emplace_back(name + "title", &stop.title);
        all.emplace_back(name + "look", &stop.look);
        all.emplace_back(name + "question", &stop.question);
        for (std::size_t a = 0; a < stop.answers.size(); ++a) {
            // Keys count answers from 1, while the plan's right answer counts from 0: at 0 V right
            // is 1, which is the text under "answer 2".
            const std::string number = std::to_string(a + 1);
            all.emplace_back(name + "answer " + number, &stop.answers[a].text);
            all.emplace_back(name + "feedback " + number, &stop.answers[a].feedback);
        }
    }
    t.commands.commands.clear();
    for (const CommandRule& rule : Lesson::commandRules()) {
        // An unlisted command gets no row, and so no keys for a catalogue to fill.
        if (rule.listed)
            t.commands.commands.push_back({rule.command});
    }
    // A second loop, because push_back in the first may move the rows and leave earlier pointers
    // dangling.
    for (CommandText& row : t.commands.commands) {
        const std::string name = std::string("command ") + Lesson::rule(row.command).name + ": ";
        all.emplace_back(name + "label", &row.label);
        all.emplace_back(name + "label while on", &row.activeLabel);
        all.emplace_back(name + "help", &row.help);
        all.emplace_back(name + "said", &row.said);
        all.emplace_back(name + "said when off", &row.saidOff);
    }
    return all;
}

ProgramTexts programTexts(const Catalogue& catalogue)
{
    ProgramTexts texts;
    texts.language.code = std::string(catalogue.code);
    // Assigning a string_view copies the characters, so the table does not depend on the catalogue
    // afterwards. A key the catalogue lacks leaves an empty string.
    for (const auto& [key, text] : textsByKey(texts))
        *text = catalogue.text(key);
    // Has to follow the loop above: keyLabel is given keyWords, which are blank until then.
    for (CommandText& row : texts.commands.commands) {
        row.keys = keyLabel(row.command, texts.keyWords);
        row.ariaKeys = ariaKeyShortcuts(row.command);
    }
    return texts;
}
