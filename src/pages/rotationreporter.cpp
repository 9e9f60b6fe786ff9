// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/rotationreporter.h"

#include <QTimer>

#include <utility>

RotationReporter::RotationReporter(QObject *owner, std::function<void()> tick)
    : m_rotationTimer(new QTimer(owner))
    , m_tick(std::move(tick))
{
    // The timer is the connection's context, so the lambda holding `this` is dropped together with
    // the timer.
    QObject::connect(m_rotationTimer, &QTimer::timeout, m_rotationTimer, [this] { timedOut(); });
}

RotationReporter::~RotationReporter()
{
    // Deleting the child also takes it out of the owner's child list, so the owner cannot delete
    // it a second time.
    delete m_rotationTimer;
}

void RotationReporter::start()
{
    m_started = true;
    m_beat.start();
    m_rotationTimer->start(IntervalMs);
}

void RotationReporter::close()
{
    m_started = false;
    m_rotationTimer->stop();
}

void RotationReporter::follow(bool wanted)
{
    if (!m_started) {
        return;
    }
    if (!wanted) {
        m_rotationTimer->stop();
        return;
    }
    if (!m_rotationTimer->isActive()) {
        // Example: the beat started at 0 ms, the timer was parked at 4000 ms and follow(true)
        // comes at 7500 ms. 7500 % 3000 = 1500, so a 1500 ms shot fires at 9000 ms, on the beat,
        // and timedOut() sets the interval back to 3000.
        const qint64 intoBeat = m_beat.elapsed() % IntervalMs;
        m_rotationTimer->start(static_cast<int>(IntervalMs - intoBeat));
    }
}

void RotationReporter::timedOut()
{
    if (m_rotationTimer->interval() != IntervalMs) {
        // The first tick after a parked timer came back: on the beat again from here.
        m_rotationTimer->start(IntervalMs);
    }
    m_tick();
}
