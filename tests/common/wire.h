// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What reached the virtual headset, as readable hex lines, for the suites that check a
// page's reports byte for byte. Link `hc_test_support`.
//
//   QCOMPARE(Wire::received(), QStringList{Wire::frame(QByteArray::fromHex("3106020101020202"))});

#include "common/wireframe.h"
#include "device/cmaincontrol.h"
#include "virtual-headset/virtualheadset.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QString>
#include <QStringList>

namespace Wire {

inline QString hexOf(const VirtualHeadset::Bytes &bytes)
{
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size()))
            .toHex(' ')
            .toUpper());
}

// A lighting message that no page sends by itself in these suites: queued last, its report
// shows that everything queued before it has gone out.
inline QByteArray marker()
{
    return QByteArray::fromHex("350401010203");
}

// The reports in `reports` before the marker, one line each; a report the headset rejects is
// followed by a line that says so. Empty when the marker is not the last report.
inline bool linesBeforeMarker(const std::vector<VirtualHeadset::Report> &reports,
                              QStringList &lines)
{
    if (reports.empty() || hexOf(reports.back().bytes) != frame(marker())) {
        return false;
    }
    lines.clear();
    for (std::size_t i = 0; i + 1 < reports.size(); ++i) {
        lines << hexOf(reports[i].bytes);
        if (!reports[i].accepted) {
            lines << QStringLiteral("(rejected by the headset: %1)")
                         .arg(QString::fromStdString(reports[i].line));
        }
    }
    return true;
}

// Everything the headset received since the last call, once the queue has drained: the
// marker goes in behind what was queued, so an empty list really means nothing was sent.
inline QStringList received(int timeoutMs = 5000)
{
    CMainControl::getInstance()->slotAddQueueMessageData(marker());
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        const std::vector<VirtualHeadset::Report> reports = VirtualHeadset::reports();
        QStringList lines;
        if (linesBeforeMarker(reports, lines)) {
            VirtualHeadset::clearReports();
            return lines;
        }
        QCoreApplication::processEvents();
        VirtualHeadset::waitForReports(reports.size() + 1, 10);
    }
    return {QStringLiteral("(the queue never drained)")};
}

} // namespace Wire
