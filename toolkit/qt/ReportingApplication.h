// Qt's application with the program's error report and its end of an
// event: every event passes through notify(), so this is where an exception
// that escapes a handler is caught (Qt would end the event loop) and shown
// once the event is done, and where work waits for the end of the event.
#pragma once

#include "AfterEvent.h"

#include <QApplication>
#include <functional>

class ReportingApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override;

    // Runs `work` once the outermost event now being handled is done, or at
    // once outside any event: a handler's many changes then reach Qt
    // together, without a posted event of their own.
    static void afterEvent(std::function<void()> work);

    // The title of the error report's box; the program's name by default.
    void setReportTitle(QString title) { m_reportTitle = std::move(title); }

private:
    AfterEvent m_afterEvent;
    QString m_reportTitle = applicationName();
};
