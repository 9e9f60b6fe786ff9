// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the equalizer and effect pages put on the wire, written out from the headset's
// documented bytes (not from the program's message builder), and a way to collect what
// really reached the virtual headset.

#include "common/wire.h"
#include "device/cmaincontrol.h"
#include "device/threadsync.h"
#include "virtual-headset/virtualheadset.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QMetaType>
#include <QMutexLocker>
#include <QStringList>
#include <QtTest>

#include <array>
#include <functional>

namespace EqualizerWire {

using Gains = std::array<int, 10>;

// The worked example: every band at 0 dB.
inline QByteArray flatMessage()
{
    return QByteArray::fromHex("212602000400"
                               "002007D000"
                               "004007D000"
                               "007D07D000"
                               "00FA07D000"
                               "01F407D000"
                               "000000000000000000"
                               "212602050900"
                               "03E807D000"
                               "07D007D000"
                               "0FA007D000"
                               "1F4007D000"
                               "3E8007D000"
                               "000000000000000000"
                               "3106020101020201");
}

// The gain of band n (1..10) is the last byte of its record.
constexpr std::array<int, 10> GainOffsets = {10, 15, 20, 25, 30, 50, 55, 60, 65, 70};

inline QByteArray message(const Gains &gains)
{
    QByteArray bytes = flatMessage();
    for (std::size_t band = 0; band < gains.size(); ++band) {
        bytes[GainOffsets[band]] = char(qint8(gains[band]));
    }
    return bytes;
}

// One framed report: 4F 30 80 18, command, length, payload, low byte of the sum.
inline QString frame(const QByteArray &commandAndPayload)
{
    return Wire::frame(commandAndPayload);
}

// The three reports an 88-byte equalizer message becomes.
inline QStringList frames(const QByteArray &message88)
{
    return {frame(message88.mid(0, 40)), frame(message88.mid(40, 40)), frame(message88.mid(80, 8))};
}

inline QStringList frames(const Gains &gains)
{
    return frames(message(gains));
}

// Runs `act` with the queue worker held, so that a burst of messages (reset, load) waits
// in the queue in full instead of meeting its cap of 7 while the worker is busy; then lets
// the worker send it all and returns every report the headset received, as hex lines.
// A sentinel message sent last shows that nothing else is on its way, so an empty list
// really means nothing was sent.
inline QStringList wireOf(const std::function<void()> &act)
{
    CMainControl *control = CMainControl::getInstance();
    control->stopMsgTask();
    VirtualHeadset::clearReports();
    act();
    const int queued = control->queuedCount();
    if (queued >= 7) {
        return {QStringLiteral("(burst of %1 messages: too long to see in full)").arg(queued)};
    }
    control->startMsgTask();

    bool sentinelSent = false;
    QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents();
        const std::vector<VirtualHeadset::Report> reports = VirtualHeadset::reports();
        if (!sentinelSent) {
            const bool drained = control->queuedCount() == 0;
            // Every message of a burst is written as whole reports before the next one.
            if (drained && reports.size() >= std::size_t(3 * queued)) {
                control->slotAddQueueMessageData(Wire::marker());
                sentinelSent = true;
            }
        } else {
            QStringList lines;
            if (Wire::linesBeforeMarker(reports, lines)) {
                VirtualHeadset::clearReports();
                return lines;
            }
        }
        VirtualHeadset::waitForReports(reports.size() + 1, 10);
    }
    return {QStringLiteral("(the queue never drained)")};
}

} // namespace EqualizerWire

Q_DECLARE_METATYPE(EqualizerWire::Gains)
Q_DECLARE_METATYPE(QList<EqualizerWire::Gains>)

namespace QTest {
template<> inline char *toString(const EqualizerWire::Gains &gains)
{
    QStringList values;
    for (int gain : gains) {
        values << QString::number(gain);
    }
    return qstrdup(qPrintable(values.join(QStringLiteral(", "))));
}
} // namespace QTest
