// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>

#include <functional>

class QObject;
class QTimer;

// The beat of the rotation reports: a tick every 3000 ms between start() and close(). While
// nothing would be reported and nobody sees the stage, the timer is parked instead of waking
// the program for nothing; it comes back on the beat it had, so a report goes out exactly
// when it would have without the pause.
class RotationReporter
{
public:
    static constexpr int IntervalMs = 3000;

    // The timer is `owner`'s child (its one timer); `tick` runs on every beat.
    RotationReporter(QObject *owner, std::function<void()> tick);
    ~RotationReporter();
    RotationReporter(const RotationReporter &) = delete;
    RotationReporter &operator=(const RotationReporter &) = delete;

    // A second start restarts the beat rather than adding a second one.
    void start();
    void close();
    // Parks the timer when no tick is `wanted`, brings it back on the beat when one is.
    void follow(bool wanted);

    QTimer *timer() const { return m_rotationTimer; }

private:
    void timedOut();

    QTimer *m_rotationTimer;
    std::function<void()> m_tick;
    // Between start and close; the beat the ticks keep.
    bool m_started = false;
    QElapsedTimer m_beat;
};
