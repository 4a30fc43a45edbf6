// Reading a start's options, from a command line or an address, by one
// table; and writing a view's address back.
#include "StartOptions.h"

#include "Aids.h"
#include "DecimalText.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string_view>

namespace {

enum class Takes { Nothing, Value };
enum class Where { Both, CommandLine };

// What an option does with its value, or a flag with its yes or no; a
// problem's message where it cannot.
using Apply = std::optional<std::string> (*)(StartOptions&, std::string_view value, bool on, const ProgramInfo&);

struct Option {
    std::string name;
    char shortName;  // '\0': none
    Takes takes;
    Where where;
    Apply apply;
};

std::string oneOf(const std::vector<std::string>& choices, const char* last)
{
    std::string text;
    for (std::size_t i = 0; i < choices.size(); ++i)
        text += (i == 0 ? "" : i + 1 == choices.size() ? std::string(" ") + last + " " : ", ") + choices[i];
    return text;
}

std::string joined(const std::vector<std::string>& choices, const char* separator)
{
    std::string text;
    for (const std::string& choice : choices)
        text += (text.empty() ? "" : separator) + choice;
    return text;
}

std::vector<std::string> valueTexts(const ProgramInfo& program)
{
    std::vector<std::string> texts;
    for (const double value : program.values)
        texts.push_back(valueText(value));
    return texts;
}

// A decimal with a point or a comma, and a minus sign as typed or as set.
std::optional<double> decimal(std::string_view text)
{
    bool negative = false;
    if (text.starts_with("-")) {
        negative = true;
        text.remove_prefix(1);
    } else if (text.starts_with("\u2212")) {
        negative = true;
        text.remove_prefix(std::string_view("\u2212").size());
    }
    double whole = 0;
    double fraction = 0;
    double scale = 1;
    bool digits = false;
    bool afterPoint = false;
    for (const char c : text) {
        if (c >= '0' && c <= '9') {
            digits = true;
            if (afterPoint)
                fraction += (c - '0') * (scale /= 10);
            else
                whole = whole * 10 + (c - '0');
        } else if ((c == '.' || c == ',') && !afterPoint) {
            afterPoint = true;
        } else {
            return std::nullopt;
        }
    }
    if (!digits)
        return std::nullopt;
    const double value = whole + fraction;
    return negative ? -value : value;
}

std::optional<std::string> applyLanguage(StartOptions& options, std::string_view value, bool,
                                         const ProgramInfo& program)
{
    if (std::find(program.languages.begin(), program.languages.end(), value) == program.languages.end())
        return "No language '" + std::string(value) + "': " + oneOf(program.languages, "or") + ".";
    options.language = value;
    return std::nullopt;
}

std::optional<std::string> applyValue(StartOptions& options, std::string_view text, bool, const ProgramInfo& program)
{
    if (const auto value = decimal(text)) {
        for (std::size_t i = 0; i < program.values.size(); ++i) {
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
    if (text.size() == 1 && text[0] >= '1' && text[0] < '1' + MaxZoom) {
        options.zoom = text[0] - '0';
        return std::nullopt;
    }
    return "No zoom '" + std::string(text) + "': a whole number from 1 to " + std::to_string(MaxZoom) + ".";
}

template <bool StartOptions::*flag>
std::optional<std::string> applyFlag(StartOptions& options, std::string_view, bool on, const ProgramInfo&)
{
    options.*flag = on;
    return std::nullopt;
}

// The aids asked for stay in the form's order, whatever the order asked in.
template <Command aid>
std::optional<std::string> applyAid(StartOptions& options, std::string_view, bool on, const ProgramInfo&)
{
    std::erase(options.aids, aid);
    if (on) {
        options.aids.push_back(aid);
        const auto rank = [](Command c) { return aidOf(c) - std::begin(Aids); };
        std::sort(options.aids.begin(), options.aids.end(), [&](Command a, Command b) { return rank(a) < rank(b); });
    }
    return std::nullopt;
}

// In the order --help lists them. The selector's value is named by the program.
std::vector<Option> options(const ProgramInfo& program)
{
    return {
        {"help", 'h', Takes::Nothing, Where::CommandLine, applyFlag<&StartOptions::help>},
        {"version", 'v', Takes::Nothing, Where::CommandLine, applyFlag<&StartOptions::version>},
        {"lang", '\0', Takes::Value, Where::Both, applyLanguage},
        {program.valueName, '\0', Takes::Value, Where::Both, applyValue},
        {"paused", '\0', Takes::Nothing, Where::Both, applyFlag<&StartOptions::paused>},
        {"slow", '\0', Takes::Nothing, Where::Both, applyFlag<&StartOptions::slow>},
        {"zoom", '\0', Takes::Value, Where::Both, applyZoom},
        {"fullscreen", '\0', Takes::Nothing, Where::Both, applyFlag<&StartOptions::fullScreen>},
        {std::string(aidOf(Command::Labels)->name), '\0', Takes::Nothing, Where::Both, applyAid<Command::Labels>},
        {std::string(aidOf(Command::Caption)->name), '\0', Takes::Nothing, Where::Both, applyAid<Command::Caption>},
        {std::string(aidOf(Command::Voice)->name), '\0', Takes::Nothing, Where::Both, applyAid<Command::Voice>},
    };
}

std::optional<Option> find(std::string_view name, const ProgramInfo& program, Where where)
{
    for (const Option& option : options(program)) {
        if (option.where == Where::CommandLine && where != Where::CommandLine)
            continue;
        if (option.name == name || (name.size() == 1 && option.shortName != '\0' && name[0] == option.shortName))
            return option;
    }
    return std::nullopt;
}

// What each option is for, and the name of its value, for --help.
struct Help {
    std::string value;
    std::string what;
};

Help helpOf(const Option& option, const ProgramInfo& program)
{
    const std::string kept = " The choice is kept for the next start.";
    const std::string_view name = option.name;
    if (name == "help")
        return {"", "Shows these options."};
    if (name == "version")
        return {"", "Shows the program's version."};
    if (name == "lang")
        return {"language", "The language of the program's texts: " + oneOf(program.languages, "or") + " ("
                                + program.languages.front() + " unless chosen)." + kept};
    if (name == "paused")
        return {"", "Opens paused, on the first picture of the " + program.valueName + "'s animation."};
    if (name == "slow")
        return {"", "Opens in slow motion, four times slower."};
    if (name == "zoom")
        return {"factor", "Opens enlarged, every pixel a block of 1 to " + std::to_string(MaxZoom)
                              + " screen pixels across."};
    if (name == "fullscreen")
        return {"", "Opens in full screen."};
    if (name == "labels")
        return {"", "Names the lines and the junction on the picture, with a legend." + kept};
    if (name == "caption")
        return {"", "Writes below the picture what it shows." + kept};
    if (name == "voice")
        return {"", "Reads out the voltage and what the picture shows, where the system has a voice for "
                    "the language." + kept};
    return {program.valueName, "Opens at this " + program.valueName + ": " + oneOf(valueTexts(program), "or")
                                   + ", with a decimal point or comma."};
}

// A flag's value in an address: none, or one that says yes or no.
std::optional<bool> flagValue(const std::optional<std::string>& value)
{
    if (!value || value->empty() || *value == "1" || *value == "true" || *value == "yes" || *value == "on")
        return true;
    if (*value == "0" || *value == "false" || *value == "no" || *value == "off")
        return false;
    return std::nullopt;
}

} // namespace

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
        const auto other = std::find_if(foreign.begin(), foreign.end(),
                                        [&](const ForeignOption& o) { return o.name == name; });
        if (other != foreign.end()) {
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
            value = arguments[++i];
        }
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
            if (auto problem = option->apply(request.options, value.value_or(""), true, program))
                request.problems.push_back({given, std::move(*problem)});
        } else if (const auto on = flagValue(value)) {
            option->apply(request.options, {}, *on, program);
        } else {
            request.problems.push_back({given, "No value '" + *value + "' for '" + name + "': none, 1 or 0."});
        }
    }
    return request;
}

std::string commandLineHelp(const ProgramInfo& program, const std::string& invokedAs)
{
    constexpr std::size_t Width = 79;
    std::vector<std::pair<std::string, std::string>> rows;
    std::size_t column = 0;
    for (const Option& option : options(program)) {
        const Help help = helpOf(option, program);
        std::string left = option.shortName != '\0' ? std::string("-") + option.shortName + ", " : "";
        left += "--" + option.name;
        if (!help.value.empty())
            left += " <" + help.value + ">";
        column = std::max(column, left.size());
        rows.emplace_back(left, help.what);
    }
    column += 4;  // two to the left, two between
    std::string text = "Usage: " + invokedAs + " [options]\n" + program.name + " shows a tunnel diode at "
        + std::to_string(program.values.size()) + " bias voltages.\n\nOptions:\n";
    for (const auto& [left, what] : rows) {
        std::string line = "  " + left + std::string(column - 2 - left.size(), ' ');
        std::size_t start = 0;
        // Words wrapped to the width, under the column.
        while (start < what.size()) {
            std::size_t end = std::min(what.size(), start + (Width - column));
            if (end < what.size()) {
                const std::size_t space = what.rfind(' ', end);
                if (space != std::string::npos && space > start)
                    end = space;
            }
            line += what.substr(start, end - start) + "\n";
            start = end + (end < what.size() && what[end] == ' ' ? 1 : 0);
            if (start < what.size())
                line += std::string(column, ' ');
        }
        text += line;
    }
    return text;
}

std::string commandLineProblem(const ProgramInfo& program, const OptionProblem& problem)
{
    std::string message = problem.message;
    if (!message.empty() && message.back() == '.')
        message.pop_back();
    // What a start may ask first, then --help and --version.
    std::vector<Option> listed = options(program);
    std::stable_partition(listed.begin(), listed.end(),
                          [](const Option& option) { return option.where == Where::Both; });
    std::string all;
    for (const Option& option : listed) {
        std::string one = "--" + option.name;
        if (option.apply == applyLanguage)
            one += " " + joined(program.languages, "|");
        else if (option.apply == applyValue)
            one += " " + joined(valueTexts(program), "|");
        else if (option.apply == applyZoom)
            one += " 1-" + std::to_string(MaxZoom);
        all += (all.empty() ? "" : ", ") + one;
    }
    std::string name = program.name;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name + ": " + message + " (options: " + all + ")";
}

std::string addressQuery(const StartOptions& view, const ProgramInfo& program)
{
    std::string query;
    const auto add = [&](const std::string& parameter) { query += (query.empty() ? "" : "&") + parameter; };
    if (view.value)
        add(program.valueName + "=" + valueText(program.values.at(*view.value)));
    if (view.paused)
        add("paused");
    if (view.slow)
        add("slow");
    if (view.zoom > 1)
        add("zoom=" + std::to_string(view.zoom));
    if (view.fullScreen)
        add("fullscreen");
    if (!view.language.empty())
        add("lang=" + view.language);
    for (const Command aid : view.aids)
        add(std::string(aidOf(aid)->name));
    return query;
}
