// The program's command line, read before anything needs a display, by the
// core's one reading of a start's options (StartOptions.h): the language,
// the voltage, paused, slow, zoom, full screen, the aids, --help and
// --version. Qt's own options (-platform, -style, ...) are passed over with
// their values and left for the application object. --help and --version
// print and exit with status 0; any option the program cannot use is one
// line on stderr and exit status 2.
#pragma once

#include "ProgramInfo.h"
#include "StartOptions.h"

struct CommandLine {
    StartOptions asked;
    bool platformGiven = false;  // -platform: Qt is told where to show the window
};

[[nodiscard]] CommandLine readCommandLine(int argc, char** argv, const ProgramInfo& program);
