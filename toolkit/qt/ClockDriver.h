// Gives a form's clock its one wake-up, from a single-shot QTimer on the
// GUI thread. The clock decides when; this only waits.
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
};
