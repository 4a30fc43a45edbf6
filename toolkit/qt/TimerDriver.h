// Drives a timer component from a QTimer on the GUI thread. QTimer::start()
// restarts a running timer, so it is called only when the component goes
// from stopped to running (or its interval changes).
#pragma once

#include "Timer.h"

#include <QObject>
#include <QTimer>

class TimerDriver : public QObject {
public:
    TimerDriver(Timer& timer, QObject* parent);
    ~TimerDriver() override;

    [[nodiscard]] const QTimer& qtimer() const { return m_qtimer; }

private:
    void follow();

    Timer& m_timer;
    QTimer m_qtimer;
};
