// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Hex text <-> bytes for the tables of the device suites: "4F 30 80 18" reads as written.

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <cstdint>
#include <vector>

inline QByteArray bytesFromHex(const QString &text)
{
    QString digits = text;
    // Blanks and commas are removed before QByteArray::fromHex, so "4F 30, 80" and "4F3080" give
    // the same three bytes.
    digits.remove(QRegularExpression(QStringLiteral("[\\s,]")));
    return QByteArray::fromHex(digits.toLatin1());
}

inline std::vector<std::uint8_t> vectorFromHex(const QString &text)
{
    const QByteArray bytes = bytesFromHex(text);
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

inline QString hexOf(const QByteArray &bytes)
{
    // Upper-case, space-separated hex in the same form as the test tables, so a failed comparison
    // reads like the expected text.
    return QString::fromLatin1(bytes.toHex(' ').toUpper());
}

inline QString hexOf(const std::vector<std::uint8_t> &bytes)
{
    // The vector overload goes through the QByteArray one, so both print alike.
    return hexOf(QByteArray(reinterpret_cast<const char *>(bytes.data()), int(bytes.size())));
}
