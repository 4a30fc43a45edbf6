// Gives a form's clock its one wake-up, from a QTimer on the GUI thread.
// The clock decides when; this only waits.
#pragma once

#include "Clock.h"

#include <QObject>
#include <QTimer>

class ClockDriver : public QObject {
public:
    ClockDriver(Clock& clock, QObject* parent);
    ~ClockDriver() override;

    [[nodiscard]] const QTimer& qtimer() const { return m_qtimer; }

private:
    void arm(std::optional<int> milliseconds);

    Clock& m_clock;
    QTimer m_qtimer;
    bool m_waking = false;  // the timer fired and the clock delivers its ticks
    bool m_asked = false;   // ... and has asked for its next wake-up
};
