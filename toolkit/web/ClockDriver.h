// Gives a form's clock its one wake-up, from the page's setTimeout. The
// clock decides when; this only waits.
#pragma once

#include "Clock.h"

class ClockDriver {
public:
    explicit ClockDriver(Clock& clock);
    ~ClockDriver();
    ClockDriver(const ClockDriver&) = delete;
    ClockDriver& operator=(const ClockDriver&) = delete;

private:
    void arm(std::optional<int> milliseconds);

    Clock& m_clock;
    int m_timeout = 0;  // the page's id of the wake-up asked for, 0 when none
};
