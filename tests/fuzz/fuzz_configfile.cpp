// SPDX-License-Identifier: GPL-3.0-or-later
// config.ini as the program meets it: any bytes are read, everything read is saved through
// the save flow into a new file, and that file is read again. Beyond the sanitizers: the
// save succeeds (the disk is fine, so a failure would be reported for the wrong reason) and
// every key reads back under the same name with the same value.
//
// Qt Gui is linked and its types registered, so that a value that reached QDataStream
// would be decoded as the program would decode it, polygons and images included.

#include "roundtrip.h"
#include "settings/configfile.h"
#include "settings/configsave.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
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

RoundTrip::Values readAll(const QString &path)
{
    const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
    RoundTrip::Values values;
    const QStringList keys = settings->allKeys();
    for (const QString &key : keys) {
        values.insert(key, settings->value(key));
    }
    return values;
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
    qInstallMessageHandler(RoundTrip::quietMessages);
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

    const RoundTrip::Values read = readAll(readPath);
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
        RoundTrip::fail(QStringLiteral("save of %1 keys failed: %2").arg(read.size()).arg(error),
                        input);
    }

    const QString fault = RoundTrip::fault(read, readAll(savePath));
    if (!fault.isEmpty()) {
        RoundTrip::fail(fault, input);
    }

    QFile::remove(readPath);
    QFile::remove(savePath);
    return 0;
}
