// An interval timer. Enabling a running timer, or disabling a stopped one,
// changes nothing; in particular it does not restart the interval. Enabling a
// stopped timer starts a fresh interval. The windowing layer delivers ticks
// through tick() on the GUI thread.
#pragma once

#include "Component.h"
#include "Property.h"

class Timer : public Component {
public:
    Timer(int interval, bool enabled)
        : Interval(*this, &Timer::setInterval, interval)
        , Enabled(*this, &Timer::setEnabled, enabled)
    {
    }

    Property<int, Timer> Interval;  // milliseconds
    Property<bool, Timer> Enabled;
    NotifyEvent OnTimer;

    void tick()
    {
        if (Enabled && OnTimer)
            OnTimer(this);
    }

private:
    void setInterval(int interval)
    {
        if (interval == Interval)
            return;
        Interval.m_value = interval;
        notifyChanged();
    }
    void setEnabled(bool enabled)
    {
        if (enabled == Enabled)
            return;
        Enabled.m_value = enabled;
        notifyChanged();
    }
};
