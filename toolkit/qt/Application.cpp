// Process set-up, the start and the event loop.
#include "qt/Application.h"

#include "qt/CommandLine.h"

#include <QDirIterator>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>
#include <vector>

namespace {

bool displayAvailable(const CommandLine& line)
{
    // An explicit platform (offscreen, vnc, ...) is the user's choice.
    return line.platformGiven || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Where Qt was told to look for a desktop, for a message that says it found none.
std::string displaySettings()
{
    std::string settings;
    for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
        const QByteArray value = qgetenv(name);
        if (value.isEmpty())
            continue;
        settings += (settings.empty() ? "" : ", ") + std::string(name) + '=' + value.toStdString();
    }
    return settings;
}

// Watches Qt's messages while it starts its platform. When no platform
// starts, Qt says so in a fatal message that suggests reinstalling, and
// aborts; the program says what happened in its own sentence and exits
// instead. Qt's warnings on the way there, one per platform it tried, would
// only bury that sentence: they are held back, and shown if the start
// succeeds after all. Debug output is shown at once: it appears only when
// someone asked for it.
class PlatformStart {
public:
    PlatformStart() { s_previous = qInstallMessageHandler(&handle); }
    ~PlatformStart()
    {
        qInstallMessageHandler(s_previous);
        std::vector<Held> held;
        {
            const std::lock_guard lock(s_mutex);
            held.swap(s_held);
        }
        for (const Held& message : held)
            s_previous(message.type,
                       QMessageLogContext(nullptr, 0, nullptr, message.category.c_str()),
                       message.text);
    }
    PlatformStart(const PlatformStart&) = delete;
    PlatformStart& operator=(const PlatformStart&) = delete;

private:
    struct Held {
        QtMsgType type;
        std::string category;
        QString text;
    };

    static void handle(QtMsgType type, const QMessageLogContext& context, const QString& text)
    {
        if (type == QtFatalMsg) {
            // Only the platform can fail fatally while the application starts.
            const std::string sentence = s_program + " needs a graphical desktop, but could not open "
                                         "a window with the display settings it was given ("
                + displaySettings() + ").\n";
            std::fputs(sentence.c_str(), stderr);
            std::fflush(stderr);
            // Half an application exists: no destructor may run.
            std::_Exit(EXIT_FAILURE);
        }
        if (type == QtDebugMsg) {
            s_previous(type, context, text);
            return;
        }
        const std::lock_guard lock(s_mutex);
        s_held.push_back({type, context.category ? context.category : "", text});
    }

public:
    static inline std::string s_program;  // the name its sentence gives

private:
    static inline QtMessageHandler s_previous = nullptr;
    static inline std::mutex s_mutex;
    static inline std::vector<Held> s_held;
};

// Every image under the folder is one size of the same icon, a PNG. Read as
// such, without asking every image plugin whether it knows the file, which
// would load them all at start.
QIcon iconFromFolder(const QString& folder)
{
    QIcon icon;
    QDirIterator images(folder, QDir::Files, QDirIterator::Subdirectories);
    while (images.hasNext()) {
        QImageReader reader(images.next(), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace

void Application::useDevicePixels()
{
    // Every position in the program is a literal pixel: scaling the scene
    // by a desktop factor would blur it and misplace the sprites.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCALE_FACTOR");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    // Where a platform scales regardless (Wayland), scale by whole factors only.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
}

Application::Application(int& argc, char** argv, const ProgramInfo& program)
    : m_choices(program.settingsName)
{
    const CommandLine line = readCommandLine(argc, argv, program);
    m_asked = line.asked;
    if (!displayAvailable(line)) {
        std::fputs((program.name + " needs a graphical desktop, but no display was found "
                                   "(neither DISPLAY nor WAYLAND_DISPLAY is set).\n")
                       .c_str(),
                   stderr);
        std::exit(EXIT_FAILURE);
    }
    useDevicePixels();
    {
        PlatformStart::s_program = program.name;
        const PlatformStart start;
        m_qapp = std::make_unique<ReportingApplication>(argc, argv);
    }
    QGuiApplication::setDesktopFileName(QString::fromStdString(program.id));
    QCoreApplication::setApplicationVersion(QString::fromStdString(program.version));
    const QIcon icon = iconFromFolder(QStringLiteral(":/window-icon"));
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
}

Application::~Application() = default;

int Application::run()
{
    // Not the application's display name, which Qt would add to every
    // window title that does not end with it ("Skrzevid – pozastaveno").
    m_qapp->setReportTitle(QString::fromStdString(form().Caption));
    form().lesson().start(m_asked, &m_choices);
    // The window shows the zoom and full screen the start asked for from
    // its first show.
    m_window = std::make_unique<FormWindow>(form());
    m_window->show();
    return QApplication::exec();
}
