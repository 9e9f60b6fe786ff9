// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The one place the tests frame a message as the headset must receive it (Qt Core only, so
// that a suite running the real program can use it too).

#include <QByteArray>
#include <QString>

namespace Wire {

// One report: 4F 30 80 18, the message (command, length, payload), then the low byte of the
// sum of everything before it.
inline QByteArray frameBytes(const QByteArray &message)
{
    QByteArray report = QByteArray::fromHex("4F308018") + message;
    quint64 sum = 0;
    for (char c : report) {
        sum += static_cast<quint8>(c);
    }
    report.append(static_cast<char>(sum & 0xFF));
    return report;
}

// The same report as upper-case hex, bytes separated by blanks.
inline QString frame(const QByteArray &message)
{
    return QString::fromLatin1(frameBytes(message).toHex(' ').toUpper());
}

// The message of `command` with `payload`: command, length, payload.
inline QByteArray message(quint8 command, const QByteArray &payload)
{
    return QByteArray(1, static_cast<char>(command)) + static_cast<char>(payload.size()) + payload;
}

} // namespace Wire
