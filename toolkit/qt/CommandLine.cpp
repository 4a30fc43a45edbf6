#include "qt/CommandLine.h"

#include <QFileInfo>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The options QGuiApplication and QApplication take from the command line,
// with whether each takes a value. They are theirs to act on; here they are
// only let through.
const ForeignOption QtOptions[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true}, {"geometry", true},
    {"display", true}, {"style", true}, {"stylesheet", true}, {"session", true},
    {"reverse", false}, {"widgetcount", false}, {"nograb", false}, {"dograb", false}, {"sync", false},
};

// -platform or --platform, with its value after it or after "=".
bool namesPlatform(std::string_view argument)
{
    if (!argument.starts_with('-'))
        return false;
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    return argument.substr(0, argument.find('=')) == "platform";
}

} // namespace

CommandLine readCommandLine(int argc, char** argv, const ProgramInfo& program)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    const StartRequest request =
        readCommandLine(arguments, program, {std::begin(QtOptions), std::end(QtOptions)});
    // The first problem is enough: the line names every option anyway.
    if (!request.problems.empty()) {
        const std::string line = commandLineProblem(program, request.problems.front()) + '\n';
        std::fputs(line.c_str(), stderr);
        std::exit(2);
    }
    if (request.options.help) {
        // As the person typed the program's name, without its folder.
        const std::string invokedAs = QFileInfo(QString::fromLocal8Bit(argv[0])).fileName().toStdString();
        std::fputs(commandLineHelp(program, invokedAs).c_str(), stdout);
        std::exit(0);
    }
    if (request.options.version) {
        std::printf("%s %s\n", program.name.c_str(), program.version.c_str());
        std::exit(0);
    }
    CommandLine line{request.options};
    for (const std::string& argument : arguments)
        line.platformGiven = line.platformGiven || namesPlatform(argument);
    return line;
}
