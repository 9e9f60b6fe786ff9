// SPDX-License-Identifier: GPL-3.0-or-later
// config.ini as the program meets it: any bytes are read, everything read is saved through
// the save flow into a new file, and that file is read again. Beyond the sanitizers: the
// save succeeds (the disk is fine, so a failure would be reported for the wrong reason) and
// every key reads back under the same name with the same value.
//
// Qt Gui is linked and its types registered, so that a value that reached QDataStream
// would be decoded as the program would decode it, polygons and images included.

#include "settings/configfile.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDataStream>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QPolygonF>
#include <QSettings>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

QTemporaryDir *workDir = nullptr;

using Values = QMap<QString, QVariant>;

Values readAll(const QString &path)
{
    const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
    Values values;
    const QStringList keys = settings->allKeys();
    for (const QString &key : keys) {
        values.insert(key, settings->value(key));
    }
    return values;
}

// Compared as stored by QDataStream: a double NaN in an @Variant value is unequal to itself
// under QVariant's operator==, yet it came back unchanged.
QByteArray serialized(const QVariant &value)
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
bool isListOfStrings(const QVariant &value)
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

bool unchanged(const QVariant &before, const QVariant &after)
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

QString described(const QVariant &value)
{
    QString text;
    QDebug(&text) << value;
    return text;
}

// The reader's notes on damaged lines would drown the fuzzer's own output.
void quietMessages(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(text));
    }
}

[[noreturn]] void fail(const QString &what, const QByteArray &input)
{
    std::fprintf(stderr, "config round trip: %s\n  input: %s\n", qPrintable(what),
                 input.toPercentEncoding(" =[]/\n,\"@").constData());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // As in headsetctl, which reads config.ini without a display.
    static QCoreApplication app(*argc, *argv);
    // Links Qt Gui and registers its types with QVariant.
    if (!QVariant::fromValue(QPolygonF(QVector<QPointF> {QPointF(1, 2)})).canConvert<QPolygonF>()) {
        std::fprintf(stderr, "Qt Gui types are not registered\n");
        std::exit(1);
    }
    qInstallMessageHandler(quietMessages);
    // Static, so that it is removed when libFuzzer exits.
    static QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/hc-fuzz-config.XXXXXX"));
    workDir = &dir;
    if (!workDir->isValid()) {
        std::fprintf(stderr, "no scratch directory\n");
        std::exit(1);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static quint64 round = 0;
    ++round;
    const QByteArray input(reinterpret_cast<const char *>(data), int(size));
    // Names of their own for each input: nothing may be served from an earlier one.
    const QString readPath = workDir->filePath(QStringLiteral("in%1.ini").arg(round));
    const QString savePath = workDir->filePath(QStringLiteral("saved%1.ini").arg(round));
    {
        QFile file(readPath);
        if (!file.open(QIODevice::WriteOnly) || file.write(input) != input.size()) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(readPath));
            std::exit(1);
        }
    }

    const Values read = readAll(readPath);
    QString error;
    const bool saved = ConfigFile::save(
        savePath,
        [&](QSettings *settings) {
            for (auto it = read.cbegin(); it != read.cend(); ++it) {
                settings->setValue(it.key(), it.value());
            }
        },
        &error);
    if (!saved) {
        fail(QStringLiteral("save of %1 keys failed: %2").arg(read.size()).arg(error), input);
    }

    // Names match without regard to letter case in the program, and Qt writes a group named
    // "general" in other letter case as [%General], which reads back as "General".
    Values back = readAll(savePath);
    for (auto it = read.cbegin(); it != read.cend(); ++it) {
        QString name = it.key();
        if (!back.contains(name)) {
            for (auto other = back.cbegin(); other != back.cend(); ++other) {
                if (!read.contains(other.key())
                    && other.key().compare(name, Qt::CaseInsensitive) == 0) {
                    name = other.key();
                    break;
                }
            }
        }
        if (!back.contains(name)) {
            fail(QStringLiteral("key '%1' lost").arg(it.key()), input);
        }
        const QVariant value = back.take(name);
        if (!unchanged(it.value(), value)) {
            fail(QStringLiteral("key '%1' changed: %2 became %3")
                     .arg(it.key(), described(it.value()), described(value)),
                 input);
        }
    }
    if (!back.isEmpty()) {
        fail(QStringLiteral("key '%1' appeared").arg(back.firstKey()), input);
    }

    QFile::remove(readPath);
    QFile::remove(savePath);
    return 0;
}
