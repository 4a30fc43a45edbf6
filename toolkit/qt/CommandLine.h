// The program's command line, read before anything needs a display:
//   --lang <code>   the language for this start, and the next ones
//   --labels, --caption, --voice
//                   an aid that explains the picture, on for this start and
//                   the next ones (the form's aid keys)
//   --help, -h      what the options are
//   --version, -v   the program's version
// Qt's own options (-platform, -style, ...) are left for the application
// object. --help and --version print and exit with status 0; an unknown
// option, a stray argument or a language the program does not speak is one
// line on stderr and exit status 2.
#pragma once

#include "ProgramInfo.h"

#include <string>
#include <vector>

struct CommandLine {
    std::string language;  // asked for; empty where none was
    std::vector<std::string> aids;  // asked for, by their keys: "voice"
    bool platformGiven = false;  // -platform: Qt is told where to show the window
};

[[nodiscard]] CommandLine readCommandLine(int argc, char** argv, const ProgramInfo& program);
