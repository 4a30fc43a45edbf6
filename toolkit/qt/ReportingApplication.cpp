// The error report, and the end of each event.
#include "qt/ReportingApplication.h"

#include <QMessageBox>
#include <QMetaObject>
#include <cassert>
#include <exception>
#include <optional>
#include <utility>

namespace {

void reportError(const QString& title, const QString& message)
{
    // Shown without exec(), so no nested event loop starts here; the box outlives this call and
    // deletes itself when closed.
    auto* box = new QMessageBox(QMessageBox::Critical, title, message, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

} // namespace

bool ReportingApplication::notify(QObject* receiver, QEvent* event)
{
    m_afterEvent.enter();
    // Stays true when the handler throws: the event then counts as handled.
    bool handled = true;
    // Kept past the catch blocks so that leave() also matches enter() after a throw; a handler
    // that sends an event re-enters notify(), so the calls nest.
    std::optional<QString> failure;
    try {
        handled = QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        failure = QString::fromLocal8Bit(error.what());
    } catch (...) {
        failure = QStringLiteral("Unknown error.");
    }
    m_afterEvent.leave();
    if (failure)
        QMetaObject::invokeMethod(this, [this, message = *failure] { reportError(m_reportTitle, message); },
                                  Qt::QueuedConnection);
    return handled;
}

void ReportingApplication::afterEvent(std::function<void()> work)
{
    // Null before an application exists or where it is of another class.
    auto* app = dynamic_cast<ReportingApplication*>(QCoreApplication::instance());
    assert(app && "the program's own application runs the event loop");
    app->m_afterEvent.run(std::move(work));
}
