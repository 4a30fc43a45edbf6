// What --help prints, and the one line of a command line's problem, from
// the table of options.
#include "OptionTable.h"
#include "StartOptions.h"

#include <algorithm>
#include <cctype>

namespace {

constexpr std::size_t Width = 79;

// `text` wrapped at spaces to lines of `width`, each line but the first
// indented by `indent`, each ending in a newline.
std::string wrapped(const std::string& text, std::size_t width, std::size_t indent)
{
    std::string lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = std::min(text.size(), start + width);
        if (end < text.size()) {
            const std::size_t space = text.rfind(' ', end);
            if (space != std::string::npos && space > start)
                end = space;
        }
        lines += (start == 0 ? "" : std::string(indent, ' ')) + text.substr(start, end - start) + "\n";
        start = end + (end < text.size() && text[end] == ' ' ? 1 : 0);
    }
    return lines;
}

} // namespace

std::string commandLineHelp(const ProgramInfo& program, const std::string& invokedAs)
{
    std::vector<std::pair<std::string, std::string>> rows;
    std::size_t column = 0;
    for (const Option& option : optionTable(program)) {
        std::string left = option.shortName != '\0' ? std::string("-") + option.shortName + ", " : "";
        left += "--" + option.name;
        if (!option.hint.empty())
            left += " <" + option.hint + ">";
        column = std::max(column, left.size());
        rows.emplace_back(left, option.help);
    }
    column += 4;  // two to the left, two between
    std::string text = "Usage: " + invokedAs + " [options]\n" + program.name + " shows " + program.shows
        + ".\n\nOptions:\n";
    for (const auto& [left, what] : rows)
        text += "  " + left + std::string(column - 2 - left.size(), ' ') + wrapped(what, Width - column, column);
    return text;
}

// What a start may ask first, then --help and --version.
std::string commandLineProblem(const ProgramInfo& program, const OptionProblem& problem)
{
    std::string message = problem.message;
    if (!message.empty() && message.back() == '.')
        message.pop_back();
    std::vector<Option> listed = optionTable(program);
    std::stable_partition(listed.begin(), listed.end(),
                          [](const Option& option) { return option.where == Where::Both; });
    std::string all;
    for (const Option& option : listed)
        all += (all.empty() ? "--" : ", --") + option.name + (option.choices.empty() ? "" : " " + option.choices);
    std::string name = program.name;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name + ": " + message + " (options: " + all + ")";
}
