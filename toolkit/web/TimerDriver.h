// Drives a timer component from the page's setInterval. A running interval
// is never restarted: it is set only when the component goes from stopped
// to running (or its interval changes), so enabling a running timer keeps
// its rhythm, as on the desktop.
#pragma once

#include "Timer.h"

class TimerDriver {
public:
    explicit TimerDriver(Timer& timer);
    ~TimerDriver();
    TimerDriver(const TimerDriver&) = delete;
    TimerDriver& operator=(const TimerDriver&) = delete;

private:
    void follow();
    void stop();

    Timer& m_timer;
    long m_interval = 0;      // the page's id of the running interval, 0 when stopped
    int m_runningEvery = 0;   // ms
};
