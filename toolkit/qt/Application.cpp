// Process set-up, the event loop and the default error report.
#include "Application.h"

#include <QDirIterator>
#include <QIcon>
#include <QMessageBox>
#include <QMetaObject>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace {

bool displayAvailable()
{
    // An explicit platform (offscreen, vnc, ...) is the user's choice.
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        || !qEnvironmentVariableIsEmpty("DISPLAY")
        || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// Every image under the folder is one size of the same icon.
QIcon iconFromFolder(const QString& folder)
{
    QIcon icon;
    QDirIterator images(folder, QDir::Files, QDirIterator::Subdirectories);
    while (images.hasNext())
        icon.addFile(images.next());
    return icon;
}

void reportError(const QString& message)
{
    auto* box = new QMessageBox(QMessageBox::Critical, QApplication::applicationDisplayName(),
                                message, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

} // namespace

bool ReportingApplication::notify(QObject* receiver, QEvent* event)
{
    QString message;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        message = QString::fromLocal8Bit(error.what());
    } catch (...) {
        message = QStringLiteral("Unknown error.");
    }
    QMetaObject::invokeMethod(this, [message] { reportError(message); }, Qt::QueuedConnection);
    return true;
}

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

Application::Application(int& argc, char** argv, const char* desktopId)
{
    if (!displayAvailable()) {
        std::fputs("Skrzevid needs a graphical desktop, but no display was found "
                   "(neither DISPLAY nor WAYLAND_DISPLAY is set).\n",
                   stderr);
        std::exit(EXIT_FAILURE);
    }
    useDevicePixels();
    m_qapp = std::make_unique<ReportingApplication>(argc, argv);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(desktopId));
    const QIcon icon = iconFromFolder(QStringLiteral(":/window-icon"));
    if (!icon.isNull())
        QApplication::setWindowIcon(icon);
}

Application::~Application() = default;

int Application::run()
{
    QApplication::setApplicationDisplayName(QString::fromStdString(m_form->Caption));
    m_window = std::make_unique<FormWindow>(*m_form);
    m_window->show();
    return QApplication::exec();
}
