// The one table of a start's options, which the reader (StartOptions.cpp)
// and the help (OptionsHelp.cpp) share: each option's name, what it takes,
// where it may be given, what it does to the options, and its words for
// --help and for a problem's line.
#pragma once

#include "ProgramInfo.h"
#include "StartOptions.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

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
    std::string hint;     // the value's name in --help: "language"; empty for a flag
    std::string help;     // what --help says of it
    std::string choices;  // what a problem's line lists as its values: "cs|en"; empty: none
};

// In the order --help lists them.
[[nodiscard]] std::vector<Option> optionTable(const ProgramInfo& program);

// "a, b or c"
[[nodiscard]] std::string oneOf(const std::vector<std::string>& choices, std::string_view last);
// "a|b|c"
[[nodiscard]] std::string joined(const std::vector<std::string>& choices, std::string_view separator);
