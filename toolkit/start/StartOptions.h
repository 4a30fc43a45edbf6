// What a person may ask of a start: on the desktop's command line
// (--voltage 0.2 --paused --zoom 2) or in the page's address
// (?voltage=0.2&paused&zoom=2). One reading for both, so that both give the
// same start; and the address of the view on show, which reads back as it.
//
//   --lang CODE         the language, kept for the next starts
//   --voltage V         a value of the selector; a decimal comma too ("0,2")
//   --paused, --slow    the clock, paused on the first picture of the state
//   --zoom K            1 to the form's largest zoom
//   --fullscreen
//   --labels, --caption, --voice
//                       an aid, kept for the next starts
//   --tour              the guided tour
//   --help, -h, --version, -v
//                       the command line's only
//
// A command line knows no other option: anything else is a problem. An
// address may carry parameters of the site it is on, which are left alone.
// An option given twice counts as given last.
#pragma once

#include "Commands.h"
#include "ProgramInfo.h"

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct StartOptions {
    std::string language;               // empty: none asked for
    std::optional<std::size_t> value;   // an index into ProgramInfo::values
    bool paused = false;
    bool slow = false;
    int zoom = 0;                       // 0: none asked for
    bool fullScreen = false;
    std::vector<Command> aids;          // in the order of Aids
    bool tour = false;                  // opens with the guided tour
    bool help = false;
    bool version = false;

    friend bool operator==(const StartOptions&, const StartOptions&) = default;
};

// What could not be used, said for the person who typed it.
struct OptionProblem {
    std::string given;    // as given: "--zoom 7", "zoom=7"
    std::string message;  // one sentence in English: "The zoom is a whole number from 1 to 4."

    friend bool operator==(const OptionProblem&, const OptionProblem&) = default;
};

struct StartRequest {
    StartOptions options;                // without what had a problem
    std::vector<OptionProblem> problems;
};

// An option that is not the program's but its toolkit's (Qt's -platform),
// to be passed over with its value, if it takes one.
struct ForeignOption {
    std::string name;
    bool takesValue = false;
};

// The command line without the program's own name. Options start with one
// dash or two; a value follows its option, or "=" joins them.
[[nodiscard]] StartRequest readCommandLine(const std::vector<std::string>& arguments, const ProgramInfo& program,
                                           const std::vector<ForeignOption>& foreign = {});
// The address's parameters in order, decoded: a name, and its value where
// it has one ("paused" has none).
using AddressParameter = std::pair<std::string, std::optional<std::string>>;
[[nodiscard]] StartRequest readAddress(const std::vector<AddressParameter>& parameters, const ProgramInfo& program);

// What --help prints (OptionsHelp.cpp); `invokedAs` is the program's name
// as it was started.
[[nodiscard]] std::string commandLineHelp(const ProgramInfo& program, const std::string& invokedAs);
// The one line of a command line's problem: "skrzevid: The zoom is ... (options: ...)".
[[nodiscard]] std::string commandLineProblem(const ProgramInfo& program, const OptionProblem& problem);

// The address's query for a view ("voltage=0.2&paused&zoom=2&lang=en&labels"),
// which readAddress reads back as the same options.
[[nodiscard]] std::string addressQuery(const StartOptions& view, const ProgramInfo& program);
// A value as the options write it: "-0.1", "0", "0.2".
[[nodiscard]] std::string valueText(double value);
