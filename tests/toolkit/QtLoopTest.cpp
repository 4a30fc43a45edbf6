// Qt's own event loop on real timers, as the program runs it: an exception
// in a handler is reported and the loop goes on, and closing the window
// while a timer runs ends the loop. They wait on real time, so they run with
// the window tests, not the unit tests.
#include "qt/ClockDriver.h"
#include "qt/FormWindow.h"
#include "TForm1.h"

#include <QApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

TEST(ErrorReport, ExceptionInAHandlerIsShownAndTheLoopGoesOn)
{
    Clock clock;
    ClockDriver driver(clock, nullptr);
    Timer failing(1, true);
    Timer counting(1, true);
    failing.attachTo(clock);
    counting.attachTo(clock);
    failing.OnTimer = [&](Component*) {
        failing.Enabled = false;
        throw std::runtime_error("no timer left");
    };
    // Quitting closes every window, so the report is looked for before that.
    QString reported;
    int ticks = 0;
    counting.OnTimer = [&](Component*) {
        if (++ticks < 20)
            return;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible())
                reported = box->text();
        QApplication::quit();
    };
    // A safety net only, gone with the test, so that no later test's loop meets it.
    const QObject net;
    QTimer::singleShot(5000, &net, [] { QApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(reported, "no timer left");
}

// The real loop and the form's real timer: the close comes as an event of
// its own once the timer has ticked, as a window manager's would, with the
// timer still running; no guess at how long a tick takes.
TEST(FormWindow, ClosingTheWindowWhileATimerRunsEndsTheLoop)
{
    TForm1 form;
    Form1 = &form;
    form.create();
    std::unique_ptr<FormWindow> window;
    int ticks = 0;
    form.Timer1->OnTimer = [&](Component*) {
        if (++ticks == 2)
            QMetaObject::invokeMethod(window.get(), &QWidget::close, Qt::QueuedConnection);
    };
    form.Timer1->Enabled = true;
    window = std::make_unique<FormWindow>(form);
    window->show();
    const QObject net;  // as above
    QTimer::singleShot(5000, &net, [] { QApplication::exit(1); });
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_GE(ticks, 2);
    EXPECT_TRUE(form.Timer1->Enabled);
    window.reset();
    Form1 = nullptr;
}
