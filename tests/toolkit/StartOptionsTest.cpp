// One reading of a start's options for the command line and the address:
// every option with good and bad values, both decimal signs, repeats, the
// toolkit's own options passed over, and the view's address read back.
#include "Form.h"
#include "StartOptions.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The readers report a voltage as its index in this list, not as the number: -0.1 is 0, 0.0 is 1
// and 0.6 is 4. Reordering or inserting an entry shifts the expected `value` in the tests below,
// and the lists of allowed voltages in the messages change with it.
const ProgramInfo Program{"Skrzevid", "id", "1.0", {"cs", "en"}, "voltage", {-0.1, 0.0, 0.2, 0.4, 0.6}};

// Starts from the defaults and changes only what the lambda sets, so a comparison also fails when
// a reader touches a field the row doesn't name. The parameter is a plain function pointer, so the
// lambdas can't capture anything.
StartOptions with(void (*set)(StartOptions&))
{
    StartOptions options;
    set(options);
    return options;
}

// Lets one row of command-line arguments serve both readers. A flag must not be followed by a bare
// word here, because that word would be taken as its value.
std::vector<AddressParameter> address(const std::vector<std::string>& arguments)
{
    // "--zoom 2" as the address writes it: "zoom=2"; "--paused" as "paused".
    std::vector<AddressParameter> parameters;
    // Indexed because an option may use up the argument after it. Only a leading "--" marks the
    // next argument as an option, so in "--voltage", "-0,1" the second stays a value despite its
    // minus sign.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        // Drops the two dashes unchecked: an argument of one dash would be misread, and an empty
        // one would make substr throw.
        std::string name = arguments[i].substr(2);
        // Splits at the first '=', so "--voltage=-0.1" becomes the pair "voltage" and "-0.1".
        if (const auto equals = name.find('='); equals != std::string::npos)
            parameters.emplace_back(name.substr(0, equals), name.substr(equals + 1));
        else if (i + 1 < arguments.size() && !arguments[i + 1].starts_with("--"))
            parameters.emplace_back(name, arguments[++i]);
        else
            parameters.emplace_back(name, std::nullopt);
    }
    return parameters;
}

} // namespace

// The rows also fix how repeats work: the last value wins, so "0.2" followed by "0.4" yields index
// 3, while a flag given twice is the same as once. Neither counts as a problem.
TEST(StartOptions, EachOptionReadsAlikeFromTheCommandLineAndTheAddress)
{
    const struct {
        std::vector<std::string> arguments;
        StartOptions yields;
    } cases[] = {
        {{}, {}},
        {{"--voltage", "0.2"}, with([](StartOptions& o) { o.value = 2; })},
        {{"--voltage", "0,2"}, with([](StartOptions& o) { o.value = 2; })},
        {{"--voltage=-0.1"}, with([](StartOptions& o) { o.value = 0; })},
        {{"--voltage", "-0,1"}, with([](StartOptions& o) { o.value = 0; })},
        {{"--voltage", "\u22120.1"}, with([](StartOptions& o) { o.value = 0; })},
        {{"--voltage", "0"}, with([](StartOptions& o) { o.value = 1; })},
        {{"--voltage", "0.60"}, with([](StartOptions& o) { o.value = 4; })},
        {{"--voltage", ".4"}, with([](StartOptions& o) { o.value = 3; })},
        {{"--voltage", "0."}, with([](StartOptions& o) { o.value = 1; })},
        {{"--voltage", "0.200000000000000000"}, with([](StartOptions& o) { o.value = 2; })},
        {{"--voltage", "0.2", "--voltage", "0.4"}, with([](StartOptions& o) { o.value = 3; })},
        {{"--paused"}, with([](StartOptions& o) { o.paused = true; })},
        {{"--slow", "--slow"}, with([](StartOptions& o) { o.slow = true; })},
        {{"--zoom", "4"}, with([](StartOptions& o) { o.zoom = 4; })},
        {{"--zoom=1", "--zoom", "3"}, with([](StartOptions& o) { o.zoom = 3; })},
        {{"--fullscreen"}, with([](StartOptions& o) { o.fullScreen = true; })},
        {{"--lang", "en"}, with([](StartOptions& o) { o.language = "en"; })},
        {{"--voice", "--labels"}, with([](StartOptions& o) { o.aids = {Command::Labels, Command::Voice}; })},
        {{"--caption"}, with([](StartOptions& o) { o.aids = {Command::Caption}; })},
        {{"--voltage", "0.6", "--paused", "--zoom", "2", "--lang", "cs", "--labels"},
         with([](StartOptions& o) {
             o.value = 4;
             o.paused = true;
             o.zoom = 2;
             o.language = "cs";
             o.aids = {Command::Labels};
         })},
    };
    for (const auto& c : cases) {
        // The rows have no names, so the joined arguments identify the failing one.
        std::string written;
        for (const std::string& argument : c.arguments)
            written += argument + " ";
        const StartRequest line = readCommandLine(c.arguments, Program);
        // Reading front() of an empty list is no danger here: gtest evaluates the streamed message
        // only when the check fails, and then there is at least one problem.
        EXPECT_TRUE(line.problems.empty()) << written << line.problems.front().message;
        EXPECT_EQ(line.options, c.yields) << written;
        const StartRequest page = readAddress(address(c.arguments), Program);
        EXPECT_TRUE(page.problems.empty()) << written;
        EXPECT_EQ(page.options, c.yields) << written;
    }
}

// A bad value is a problem that names the option and what it may be; the
// rest of the start stands.
TEST(StartOptions, ABadValueIsAProblemThatSaysWhatIsAllowed)
{
    const struct {
        std::vector<std::string> arguments;
        // As the command line reports it, with a space before the value; the address form is
        // derived from it below.
        std::string given;
        std::string message;
    } cases[] = {
        {{"--voltage", "0.3"}, "--voltage 0.3", "No voltage '0.3': -0.1, 0, 0.2, 0.4 or 0.6."},
        {{"--voltage", "0.2V"}, "--voltage 0.2V", "No voltage '0.2V': -0.1, 0, 0.2, 0.4 or 0.6."},
        {{"--voltage", ","}, "--voltage ,", "No voltage ',': -0.1, 0, 0.2, 0.4 or 0.6."},
        {{"--voltage", "1.2.3"}, "--voltage 1.2.3", "No voltage '1.2.3': -0.1, 0, 0.2, 0.4 or 0.6."},
        {{"--voltage", "+0.2"}, "--voltage +0.2", "No voltage '+0.2': -0.1, 0, 0.2, 0.4 or 0.6."},
        {{"--voltage", "0.2-"}, "--voltage 0.2-", "No voltage '0.2-': -0.1, 0, 0.2, 0.4 or 0.6."},
        {{"--voltage", "0.2000000000000000000"}, "--voltage 0.2000000000000000000",
         "No voltage '0.2000000000000000000': -0.1, 0, 0.2, 0.4 or 0.6."},
        {{"--zoom", "7"}, "--zoom 7", "No zoom '7': a whole number from 1 to 4."},
        {{"--zoom", "0"}, "--zoom 0", "No zoom '0': a whole number from 1 to 4."},
        {{"--zoom", "2.0"}, "--zoom 2.0", "No zoom '2.0': a whole number from 1 to 4."},
        {{"--lang", "xx"}, "--lang xx", "No language 'xx': cs or en."},
    };
    for (const auto& c : cases) {
        std::vector<std::string> arguments = c.arguments;
        // A good option goes in front of the bad one to show that it still takes effect. The next
        // argument starts with "--", so address() gives "paused" no value.
        arguments.insert(arguments.begin(), "--paused");
        const StartRequest line = readCommandLine(arguments, Program);
        // ASSERT rather than EXPECT, because the next lines index problems[0], which must exist.
        ASSERT_EQ(line.problems.size(), 1u) << c.given;
        EXPECT_EQ(line.problems[0], (OptionProblem{c.given, c.message}));
        EXPECT_EQ(line.options, with([](StartOptions& o) { o.paused = true; })) << c.given;

        const StartRequest page = readAddress(address(arguments), Program);
        ASSERT_EQ(page.problems.size(), 1u) << c.given;
        EXPECT_EQ(page.problems[0].message, c.message);
        // Turns the command line's form into the address's: "--zoom 7" loses its dashes to become
        // "zoom 7", and the space, at 6 in the full text and so at 4 here, is replaced to give
        // "zoom=7".
        EXPECT_EQ(page.problems[0].given, c.given.substr(2).replace(c.given.find(' ') - 2, 1, "="));
        EXPECT_EQ(page.options, line.options);
    }
}

TEST(StartOptions, TheCommandLineKnowsNoOtherOptionAndPassesTheToolkitsOn)
{
    // The bool says whether the option takes a value. With true for "platform", the "offscreen"
    // after it is passed over too instead of being reported like "stray".
    const std::vector<ForeignOption> qt{{"platform", true}, {"reverse", false}};
    const struct {
        std::vector<std::string> arguments;
        std::string problem;  // empty: none
        StartOptions yields;
    } cases[] = {
        {{"-platform", "offscreen", "--zoom", "2"}, "", with([](StartOptions& o) { o.zoom = 2; })},
        {{"--platform=xcb", "-reverse", "-lang", "en"}, "", with([](StartOptions& o) { o.language = "en"; })},
        {{"-h"}, "", with([](StartOptions& o) { o.help = true; })},
        {{"--version"}, "", with([](StartOptions& o) { o.version = true; })},
        {{"--bogus"}, "Unknown option 'bogus'.", {}},
        {{"stray"}, "Unexpected argument 'stray'.", {}},
        {{"-"}, "Unexpected argument '-'.", {}},
        {{"--lang"}, "Missing value after '--lang'.", {}},
        {{"--paused=yes"}, "Unexpected value after '--paused'.", {}},
        {{"--caption=yes"}, "Unexpected value after '--caption'.", {}},
    };
    for (const auto& c : cases) {
        const StartRequest line = readCommandLine(c.arguments, Program, qt);
        if (c.problem.empty()) {
            EXPECT_TRUE(line.problems.empty()) << c.arguments.front() << ": " << line.problems.front().message;
        } else {
            ASSERT_EQ(line.problems.size(), 1u) << c.arguments.front();
            EXPECT_EQ(line.problems[0].message, c.problem);
        }
        // Checked for the refused rows as well: "--paused=yes" is a problem and must not pause
        // either.
        EXPECT_EQ(line.options, c.yields) << c.arguments.front();
    }
    // A start's own option names the options in its one line, --help last.
    EXPECT_EQ(commandLineProblem(Program, {"--zoom 7", "No zoom '7': a whole number from 1 to 4."}),
              "skrzevid: No zoom '7': a whole number from 1 to 4 (options: --lang cs|en, "
              "--voltage -0.1|0|0.2|0.4|0.6, --paused, --slow, --zoom 1-4, --fullscreen, --labels, --caption, "
              "--voice, --tour, --help, --version)");
}

// Unlike on the command line, an unknown name is no problem here, and even "help" is passed over.
// A flag is on when it has no value, an empty one, "1" or "true", and off with "0".
TEST(StartOptions, TheAddressLeavesTheSitesParametersAndReadsAFlagsYesOrNo)
{
    const StartRequest page = readAddress({{"utm_source", "mail"},
                                           {"help", std::nullopt},
                                           {"paused", "1"},
                                           {"slow", "true"},
                                           {"labels", ""},
                                           {"caption", "0"},
                                           {"voice", "maybe"}},
                                          Program);
    ASSERT_EQ(page.problems.size(), 1u);
    EXPECT_EQ(page.problems[0], (OptionProblem{"voice=maybe", "No value 'maybe' for 'voice': none, 1 or 0."}));
    // "caption" was turned off and "voice" refused, so neither may appear among the aids.
    EXPECT_EQ(page.options, with([](StartOptions& o) {
                  o.paused = true;
                  o.slow = true;
                  o.aids = {Command::Labels};
              }));
    // A later no takes back an earlier yes.
    EXPECT_EQ(readAddress({{"labels", std::nullopt}, {"labels", "0"}}, Program).options, StartOptions{});
}

// Checks the written query literally as well as reading it back, so its order and its flags
// without '=' are fixed too.
TEST(StartOptions, AViewsAddressReadsBackAsTheSameView)
{
    const StartOptions views[] = {
        with([](StartOptions& o) {
            o.value = 2;
            o.language = "cs";
        }),
        with([](StartOptions& o) {
            // Index 0 is a real choice, -0.1, and must be written like the others.
            o.value = 0;
            o.paused = true;
            o.slow = true;
            o.zoom = 3;
            o.language = "en";
            o.aids = {Command::Labels, Command::Caption, Command::Voice};
        }),
    };
    EXPECT_EQ(addressQuery(views[0], Program), "voltage=0.2&lang=cs");
    EXPECT_EQ(addressQuery(views[1], Program), "voltage=-0.1&paused&slow&zoom=3&lang=en&labels&caption&voice");
    for (const StartOptions& view : views) {
        std::vector<AddressParameter> parameters;
        // The added '&' ends the last pair, which the loop would otherwise never see.
        std::string query = addressQuery(view, Program) + "&";
        // Each round takes the text before the first '&' and erases both: "voltage=0.2&lang=cs&"
        // gives two pairs, then the empty rest ends the loop.
        for (std::size_t at; (at = query.find('&')) != std::string::npos; query.erase(0, at + 1)) {
            const std::string pair = query.substr(0, at);
            const auto equals = pair.find('=');
            // Without '=', `equals` is npos: the name is then the whole pair, and the value stays
            // absent rather than empty. Nothing is percent-decoded, so the views above must need
            // no escaping.
            parameters.emplace_back(pair.substr(0, equals), equals == std::string::npos
                                                                ? std::nullopt
                                                                : std::optional(pair.substr(equals + 1)));
        }
        EXPECT_EQ(readAddress(parameters, Program).options, view);
    }
}

TEST(StartOptions, TheHelpListsEveryOptionWithWhatItTakes)
{
    const std::string help = commandLineHelp(Program, "skrzevid");
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix.
    EXPECT_EQ(help.rfind("Usage: skrzevid [options]\n", 0), 0u);
    for (const char* option : {"-h, --help", "-v, --version", "--lang <language>", "--voltage <voltage>",
                               "--paused", "--slow", "--zoom <factor>", "--fullscreen", "--labels", "--caption",
                               "--voice", "-0.1, 0, 0.2, 0.4 or 0.6"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    std::size_t start = 0;
    // Measures each line without its newline, so 79 characters still pass. Text after the last
    // newline would not be measured.
    for (std::size_t end; (end = help.find('\n', start)) != std::string::npos; start = end + 1)
        EXPECT_LE(end - start, 79u) << help.substr(start, end - start);
}
