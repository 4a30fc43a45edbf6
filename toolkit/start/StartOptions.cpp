// Reading a start's options, from a command line or an address, by one
// table; and writing a view's address back.
#include "StartOptions.h"

#include "Aids.h"
#include "Commands.h"
#include "DecimalText.h"
#include "OptionTable.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

// Turns the words of a command line or the parameters of an address into StartOptions plus a list
// of problems, and a view back into a query. Both readers look each name up in the table that
// optionTable builds anew from the program's own languages and values, then call that row's apply
// function. Apply either changes the options or returns a message and leaves them as they were, so
// one bad option does not spoil the others. Input is taken in order, which is why a later option
// overrides an earlier one. Values are matched and printed through the same texts, so what is
// listed can be typed back.
std::string oneOf(const std::vector<std::string>& choices, std::string_view last)
{
    std::string text;
    // The first choice is tested before the last, so a single choice stands alone: "cs"; with
    // "or", three become "cs, en or de".
    for (std::size_t i = 0; i < choices.size(); ++i)
        text += (i == 0 ? "" : i + 1 == choices.size() ? " " + std::string(last) + " " : ", ") + choices[i];
    return text;
}

std::string joined(const std::vector<std::string>& choices, std::string_view separator)
{
    std::string text;
    for (const std::string& choice : choices)
        text += (text.empty() ? "" : std::string(separator)) + choice;
    return text;
}

namespace {

// The texts offered in help and in problems; decimal() has to read each back to within
// applyValue's tolerance, so a value needs to fit valueText's three decimals.
std::vector<std::string> valueTexts(const ProgramInfo& program)
{
    std::vector<std::string> texts;
    for (const double value : program.values)
        texts.push_back(valueText(value));
    return texts;
}

// A decimal with a point or a comma, and a minus sign as typed or as set:
// "-0.1", "0,2", "−0,1", ".4", "2". Its digits are read as one whole number
// by std::from_chars, which knows no locale's decimal sign, then divided.
std::optional<double> decimal(std::string_view text)
{
    bool negative = false;
    // The typed hyphen is one byte and the set minus sign several in UTF-8, hence the prefix is
    // removed by its own length. Only one sign is taken off: a second one stays in the digits and
    // fails below.
    for (const std::string_view minus : {"-", "\u2212"}) {
        if (text.starts_with(minus)) {
            negative = true;
            text.remove_prefix(minus.size());
            break;
        }
    }
    std::string digits(text);
    unsigned long long scale = 1;
    if (const auto point = digits.find_first_of(".,"); point != std::string::npos) {
        digits.erase(point, 1);
        // With the sign erased, what lies from `point` on is the decimals. Eighteen make a scale
        // of 10^18, which still fits; std::from_chars reports an overflow of `whole` but nothing
        // would report one of `scale`.
        if (digits.size() - point > 18)
            return std::nullopt;  // past what a whole number holds
        for (std::size_t i = point; i < digits.size(); ++i)
            scale *= 10;
    }
    unsigned long long whole = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), whole);
    // The whole text has to be used up, so "0.2V", "1.2.3" and a lone "." or "-" are no numbers.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    // "-0,1" arrives here as digits "01": whole is 1, scale is 10, and the sign goes back on to
    // give -0.1.
    const double value = static_cast<double>(whole) / static_cast<double>(scale);
    return negative ? -value : value;
}

std::optional<std::string> applyLanguage(StartOptions& options, std::string_view value, bool,
                                         const ProgramInfo& program)
{
    // The code has to match exactly, capitals included.
    if (std::find(program.languages.begin(), program.languages.end(), value) == program.languages.end())
        return "No language '" + std::string(value) + "': " + oneOf(program.languages, "or") + ".";
    options.language = value;
    return std::nullopt;
}

// Stores the index of the matching value, not the number, so the text must name one of the
// program's values; nothing is rounded to the nearest. Text that is no number gets the same
// message as a number not on the list.
std::optional<std::string> applyValue(StartOptions& options, std::string_view text, bool, const ProgramInfo& program)
{
    if (const auto value = decimal(text)) {
        for (std::size_t i = 0; i < program.values.size(); ++i) {
            // Compared with a tolerance because the typed number comes from a division and need
            // not equal the program's own double bit for bit.
            if (std::abs(program.values[i] - *value) < 1e-9) {
                options.value = i;
                return std::nullopt;
            }
        }
    }
    return "No " + program.valueName + " '" + std::string(text) + "': " + oneOf(valueTexts(program), "or") + ".";
}

std::optional<std::string> applyZoom(StartOptions& options, std::string_view text, bool, const ProgramInfo&)
{
    // Exactly one digit is read, so "02" is refused, and the test works for a MaxZoom of up to 9.
    // Were it 4, '1' to '4' would pass.
    if (text.size() == 1 && text[0] >= '1' && text[0] < '1' + MaxZoom) {
        options.zoom = text[0] - '0';
        return std::nullopt;
    }
    return "No zoom '" + std::string(text) + "': a whole number from 1 to " + std::to_string(MaxZoom) + ".";
}

// Apply is a plain function pointer and cannot capture anything, so the member to set is fixed as
// a template argument, one function per flag.
template <bool StartOptions::*flag>
std::optional<std::string> applyFlag(StartOptions& options, std::string_view, bool on, const ProgramInfo&)
{
    options.*flag = on;
    return std::nullopt;
}

// The aids asked for stay in the order of Aids, whatever the order asked in.
template <Command aid>
std::optional<std::string> applyAid(StartOptions& options, std::string_view, bool on, const ProgramInfo&)
{
    // Removed first in either case: an aid asked for twice is then listed once, and "labels=0"
    // after "labels" takes it out again.
    std::erase(options.aids, aid);
    if (on) {
        options.aids.push_back(aid);
        const auto rank = [](Command c) { return aidOf(c) - std::begin(Aids); };
        std::sort(options.aids.begin(), options.aids.end(), [&](Command a, Command b) { return rank(a) < rank(b); });
    }
    return std::nullopt;
}

template <Command aid>
Option aidOption()
{
    const Aid& row = *aidOf(aid);
    return {std::string(row.name), '\0', Takes::Nothing, Where::Both, applyAid<aid>, "",
            std::string(row.help) + " The choice is kept for the next start.", ""};
}

// Returns a copy, since the table lives only for this call. An address never finds the command
// line's own options, so "help" there counts as the site's. The first matching row wins, so a
// program's valueName must differ from the fixed names.
std::optional<Option> find(std::string_view name, const ProgramInfo& program, Where where)
{
    for (const Option& option : optionTable(program)) {
        if (option.where == Where::CommandLine && where != Where::CommandLine)
            continue;
        if (option.name == name || (name.size() == 1 && option.shortName != '\0' && name[0] == option.shortName))
            return option;
    }
    return std::nullopt;
}

// A flag's value in an address: none, or one that says yes or no.
std::optional<bool> flagValue(const std::optional<std::string>& value)
{
    // A bare "paused" and an empty "paused=" both mean yes; the words are matched in small letters
    // only.
    if (!value || value->empty() || *value == "1" || *value == "true" || *value == "yes" || *value == "on")
        return true;
    if (*value == "0" || *value == "false" || *value == "no" || *value == "off")
        return false;
    return std::nullopt;
}

} // namespace

// The selector's value is named by the program.
std::vector<Option> optionTable(const ProgramInfo& program)
{
    // Rows are matched by position to Option's fields. Rows that take nothing must use an apply
    // that cannot fail, because readAddress drops its result.
    const std::string kept = " The choice is kept for the next start.";
    const std::string zooms = "1-" + std::to_string(MaxZoom);
    return {
        {"help", 'h', Takes::Nothing, Where::CommandLine, applyFlag<&StartOptions::help>, "", "Shows these options.",
         ""},
        {"version", 'v', Takes::Nothing, Where::CommandLine, applyFlag<&StartOptions::version>, "",
         "Shows the program's version.", ""},
        {"lang", '\0', Takes::Value, Where::Both, applyLanguage, "language",
         "The language of the program's texts: " + oneOf(program.languages, "or") + " ("
             + (program.languages.empty() ? "" : program.languages.front()) + " unless chosen)." + kept,
         joined(program.languages, "|")},
        {program.valueName, '\0', Takes::Value, Where::Both, applyValue, program.valueName,
         "Opens at this " + program.valueName + ": " + oneOf(valueTexts(program), "or")
             + ", with a decimal point or comma.",
         joined(valueTexts(program), "|")},
        {"paused", '\0', Takes::Nothing, Where::Both, applyFlag<&StartOptions::paused>, "",
         "Opens paused, on the first picture of the " + program.valueName + "'s animation.", ""},
        {"slow", '\0', Takes::Nothing, Where::Both, applyFlag<&StartOptions::slow>, "",
         "Opens in slow motion, four times slower.", ""},
        {"zoom", '\0', Takes::Value, Where::Both, applyZoom, "factor",
         "Opens enlarged, every pixel a block of 1 to " + std::to_string(MaxZoom)
             + " screen pixels across, for this start, whatever zoom was kept.",
         zooms},
        {"fullscreen", '\0', Takes::Nothing, Where::Both, applyFlag<&StartOptions::fullScreen>, "",
         "Opens in full screen.", ""},
        aidOption<Command::Labels>(),
        aidOption<Command::Caption>(),
        aidOption<Command::Voice>(),
        {"tour", '\0', Takes::Nothing, Where::Both, applyFlag<&StartOptions::tour>, "",
         "Opens with the guided tour, which walks through the " + program.valueName
             + "s with a question at each.",
         ""},
    };
}

std::string valueText(double value)
{
    return decimalText(value, 3);
}

StartRequest readCommandLine(const std::vector<std::string>& arguments, const ProgramInfo& program,
                             const std::vector<ForeignOption>& foreign)
{
    StartRequest request;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // A lone "-" is too short to be an option and is reported as an argument.
        if (argument.size() < 2 || argument[0] != '-') {
            request.problems.push_back({argument, "Unexpected argument '" + argument + "'."});
            continue;
        }
        std::string_view name = argument;
        name.remove_prefix(name.starts_with("--") ? 2 : 1);
        std::optional<std::string> value;
        if (const auto equals = name.find('='); equals != std::string_view::npos) {
            value = std::string(name.substr(equals + 1));
            name = name.substr(0, equals);
        }
        // Foreign options are looked up before the program's, so a shared name goes to the
        // toolkit.
        const auto other = std::find_if(foreign.begin(), foreign.end(),
                                        [&](const ForeignOption& o) { return o.name == name; });
        if (other != foreign.end()) {
            // Steps over the following argument only when the value was not joined by "=".
            if (other->takesValue && !value)
                ++i;
            continue;
        }
        const std::optional<Option> option = find(name, program, Where::CommandLine);
        if (!option) {
            request.problems.push_back({argument, "Unknown option '" + std::string(name) + "'."});
            continue;
        }
        const std::string written = "--" + option->name;
        if (option->takes == Takes::Nothing && value) {
            request.problems.push_back({argument, "Unexpected value after '" + written + "'."});
            continue;
        }
        if (option->takes == Takes::Value && !value) {
            if (i + 1 == arguments.size()) {
                request.problems.push_back({argument, "Missing value after '" + written + "'."});
                continue;
            }
            // Taken whatever it starts with, so that "--voltage -0.1" reads -0.1 as the value and
            // not as an option.
            value = arguments[++i];
        }
        // A flag always comes with yes here, as a value joined to it was refused above; only an
        // address can switch one off.
        if (auto problem = option->apply(request.options, value.value_or(""), true, program))
            request.problems.push_back({written + (value ? " " + *value : ""), std::move(*problem)});
    }
    return request;
}

StartRequest readAddress(const std::vector<AddressParameter>& parameters, const ProgramInfo& program)
{
    StartRequest request;
    for (const auto& [name, value] : parameters) {
        const std::optional<Option> option = find(name, program, Where::Both);
        if (!option)
            continue;  // the site's own
        const std::string given = name + (value ? "=" + *value : "");
        if (option->takes == Takes::Value) {
            // A missing value is passed as empty text, so "?voltage" is answered with the list of
            // values.
            if (auto problem = option->apply(request.options, value.value_or(""), true, program))
                request.problems.push_back({given, std::move(*problem)});
        } else if (const auto on = flagValue(value)) {
            option->apply(request.options, {}, *on, program);
        } else {
            // flagValue gives nothing only for a value that is present, so `value` can be read
            // here.
            request.problems.push_back({given, "No value '" + *value + "' for '" + name + "': none, 1 or 0."});
        }
    }
    return request;
}

std::string addressQuery(const StartOptions& view, const ProgramInfo& program)
{
    std::string query;
    // The "&" goes before every parameter but the first, and the query carries no leading "?".
    const auto add = [&](const std::string& parameter) { query += (query.empty() ? "" : "&") + parameter; };
    // An index outside the program's values throws std::out_of_range. With values -0.1, 0, 0.2,
    // index 2 writes "voltage=0.2".
    if (view.value)
        add(program.valueName + "=" + valueText(program.values.at(*view.value)));
    if (view.paused)
        add("paused");
    if (view.slow)
        add("slow");
    if (view.zoom > 0)
        add("zoom=" + std::to_string(view.zoom));
    if (view.fullScreen)
        add("fullscreen");
    if (!view.language.empty())
        add("lang=" + view.language);
    for (const Command aid : view.aids)
        add(std::string(aidOf(aid)->name));
    return query;
}
