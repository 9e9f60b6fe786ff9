// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What "read, written and read again without change" means for the config fuzz targets:
// every key comes back under the same name with the same value, and no key appears.

#include <QByteArray>
#include <QDataStream>
#include <QDebug>
#include <QMap>
#include <QString>
#include <QVariant>

#include <cstdio>
#include <cstdlib>

namespace RoundTrip {

using Values = QMap<QString, QVariant>;

// Compared as stored by QDataStream: a double NaN in an @Variant value is unequal to itself
// under QVariant's operator==, yet it came back unchanged.
inline QByteArray serialized(const QVariant &value)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream << value;
    return bytes;
}

// Qt's INI text keeps no type where it writes a value as plain text: an @Variant(...) bool,
// number or key sequence is saved as its text and reads back as that string, and a list
// item that starts with '@' or holds a NUL turns a string list into a list of variants
// holding the same strings, or back. The text the program reads is the same.
inline bool isListOfStrings(const QVariant &value)
{
    if (value.type() == QVariant::StringList) {
        return true;
    }
    if (value.type() != QVariant::List) {
        return false;
    }
    const QVariantList items = value.toList();
    for (const QVariant &item : items) {
        if (item.type() != QVariant::String) {
            return false;
        }
    }
    return true;
}

inline bool unchanged(const QVariant &before, const QVariant &after)
{
    if (serialized(before) == serialized(after)) {
        return true;
    }
    switch (before.type()) {
    case QVariant::Bool:
    case QVariant::Int:
    case QVariant::UInt:
    case QVariant::LongLong:
    case QVariant::ULongLong:
    case QVariant::Double:
    case QVariant::KeySequence:
        return after.type() == QVariant::String && after.toString() == before.toString();
    case QVariant::StringList:
    case QVariant::List:
        return isListOfStrings(before) && isListOfStrings(after)
            && after.toStringList() == before.toStringList();
    default:
        return false;
    }
}

inline QString described(const QVariant &value)
{
    QString text;
    QDebug(&text) << value;
    return text;
}

// What changed between `before` and `after`, in words; empty when nothing did. Names match
// without regard to letter case in the program, and Qt writes a group named "general" in
// other letter case as [%General], which reads back as "General".
inline QString fault(const Values &before, Values after)
{
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        QString name = it.key();
        if (!after.contains(name)) {
            for (auto other = after.cbegin(); other != after.cend(); ++other) {
                if (!before.contains(other.key())
                    && other.key().compare(name, Qt::CaseInsensitive) == 0) {
                    name = other.key();
                    break;
                }
            }
        }
        if (!after.contains(name)) {
            return QStringLiteral("key '%1' lost").arg(it.key());
        }
        const QVariant value = after.take(name);
        if (!unchanged(it.value(), value)) {
            return QStringLiteral("key '%1' changed: %2 became %3")
                .arg(it.key(), described(it.value()), described(value));
        }
    }
    if (!after.isEmpty()) {
        return QStringLiteral("key '%1' appeared").arg(after.firstKey());
    }
    return QString();
}

// The readers' notes on damaged lines would drown the fuzzer's own output.
inline void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
}

[[noreturn]] inline void fail(const QString &what, const QByteArray &input)
{
    std::fprintf(stderr, "config round trip: %s\n  input: %s\n", qPrintable(what),
                 input.toPercentEncoding(" =[]/\n,\"@").constData());
    std::abort();
}

} // namespace RoundTrip
