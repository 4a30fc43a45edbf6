#include "CommandLine.h"

#include "Form.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <cstdlib>

namespace {

// The options QGuiApplication and QApplication take from the command line,
// with whether each takes a value. They are theirs to act on; here they are
// only let through.
const struct {
    const char* name;
    bool value;
} QtOptions[] = {
    {"platform", true}, {"platformpluginpath", true}, {"platformtheme", true}, {"plugin", true},
    {"qwindowgeometry", true}, {"qwindowicon", true}, {"qwindowtitle", true}, {"geometry", true},
    {"display", true}, {"style", true}, {"stylesheet", true}, {"session", true},
    {"reverse", false}, {"widgetcount", false}, {"nograb", false}, {"dograb", false}, {"sync", false},
};

// What each aid's option does, by the aid.
QString aidHelp(Command aid)
{
    switch (aid) {
    case Command::Labels:
        return QStringLiteral("Names the lines and the junction on the picture, with a legend.");
    case Command::Caption:
        return QStringLiteral("Writes below the picture what it shows.");
    case Command::Voice:
        return QStringLiteral("Reads out the voltage and what the picture shows, where the system has "
                              "a voice for the language.");
    default:
        return {};
    }
}

QString aidOptions()
{
    QString options;
    for (const Command aid : Form::Aids)
        options += QStringLiteral(", --") + QString::fromLatin1(Form::aidKey(aid));
    return options;
}

[[noreturn]] void fail(const ProgramInfo& program, QString what, const QString& languages)
{
    if (what.endsWith('.'))
        what.chop(1);
    const QString line = QString::fromStdString(program.name).toLower() + ": " + what
        + " (options: --lang " + languages + aidOptions() + ", --help, --version)\n";
    std::fputs(line.toLocal8Bit().constData(), stderr);
    std::exit(2);
}

} // namespace

CommandLine readCommandLine(int argc, char** argv, const ProgramInfo& program)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    QStringList languages;
    for (const std::string& code : program.languages)
        languages << QString::fromStdString(code);
    const QString choices = languages.join('|');

    QCommandLineParser parser;
    // -platform as Qt writes it, and --lang as well as -lang.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(QString::fromStdString(program.name)
                                     + " shows a tunnel diode at five bias voltages.");
    const QCommandLineOption help({"h", "help"}, "Shows these options.");
    const QCommandLineOption version({"v", "version"}, "Shows the program's version.");
    const QCommandLineOption language(
        "lang",
        "The language of the program's texts: " + languages.join(" or ") + " (" + languages.value(0)
            + " unless chosen). The choice is kept for the next start.",
        "language");
    parser.addOptions({help, version, language});
    // Each aid turned on for this start, kept for the next like a choice in the menu.
    for (const Command aid : Form::Aids)
        parser.addOption({QString::fromLatin1(Form::aidKey(aid)),
                          aidHelp(aid) + QStringLiteral(" The choice is kept for the next start.")});
    for (const auto& option : QtOptions) {
        QCommandLineOption qt(QString::fromLatin1(option.name));
        if (option.value)
            qt.setValueName("value");
        qt.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(qt);
    }

    if (!parser.parse(arguments))
        fail(program, parser.errorText(), choices);
    if (parser.isSet(help)) {
        // Qt names the program from an application object, which is not there yet.
        const QString text = parser.helpText().replace(QStringLiteral("<executable_name>"),
                                                       QFileInfo(arguments.value(0)).fileName());
        std::fputs(text.toLocal8Bit().constData(), stdout);
        std::exit(0);
    }
    if (parser.isSet(version)) {
        std::printf("%s %s\n", program.name.c_str(), program.version.c_str());
        std::exit(0);
    }
    if (!parser.positionalArguments().isEmpty())
        fail(program, "Unexpected argument '" + parser.positionalArguments().first() + "'.", choices);
    CommandLine line;
    line.platformGiven = parser.isSet(QStringLiteral("platform"));
    for (const Command aid : Form::Aids) {
        if (parser.isSet(QString::fromLatin1(Form::aidKey(aid))))
            line.aids.emplace_back(Form::aidKey(aid));
    }
    if (parser.isSet(language)) {
        const QString asked = parser.value(language);
        if (!languages.contains(asked))
            fail(program, "No language '" + asked + "'.", choices);
        line.language = asked.toStdString();
    }
    return line;
}
