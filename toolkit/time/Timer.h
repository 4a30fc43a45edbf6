// An interval timer. Enabling a running timer, or disabling a stopped one,
// changes nothing; in particular it does not restart the interval. Enabling a
// stopped timer starts a fresh interval. Once attached to a clock, the clock
// decides when it ticks (Clock.h); until then, or in tests, tick() delivers
// a tick by hand.
#pragma once

#include "Clock.h"
#include "Component.h"
#include "Property.h"

// Program time is what pause, single steps and slow motion act on; real time
// is for the controls, which work the same whatever the animations do.
enum class TimeBase { Program, Real };

class Timer : public Component {
public:
    Timer(int interval, bool enabled, TimeBase time = TimeBase::Program)
        : Interval(*this, &Timer::setInterval, interval)
        , Enabled(*this, &Timer::setEnabled, enabled)
        , Time(time)
    {
    }
    ~Timer() override
    {
        if (m_clock)
            m_clock->detach(*this);
    }

    Property<int, Timer> Interval;  // milliseconds
    Property<bool, Timer> Enabled;
    const TimeBase Time;
    NotifyEvent OnTimer;

    void tick()
    {
        if (Enabled && OnTimer)
            OnTimer(this);
    }

    void attachTo(Clock& clock) override
    {
        m_clock = &clock;
        clock.attach(*this);
    }

private:
    void setInterval(int interval)
    {
        if (interval == Interval)
            return;
        Interval.m_value = interval;
        changed();
    }
    void setEnabled(bool enabled)
    {
        if (enabled == Enabled)
            return;
        Enabled.m_value = enabled;
        changed();
    }
    void changed()
    {
        if (m_clock)
            m_clock->follow(*this);
        notifyChanged();
    }

    Clock* m_clock = nullptr;
};
