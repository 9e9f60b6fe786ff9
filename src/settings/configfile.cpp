// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/configfile.h"

#include "settings/configtext.h"
#include "settings/inicodec.h"

#include <QAtomicInteger>
#include <QDebug>
#include <QFileInfo>

#include <unistd.h>

namespace ConfigFile {
namespace {

// What `text` holds, groups folded, with a note in the trace for what was left out.
QSettings::SettingsMap decoded(const QByteArray &text)
{
    IniCodec::DecodeNotes notes;
    const QSettings::SettingsMap map = IniCodec::decode(text, &notes);
    if (notes.binaryValues > 0) {
        qDebug() << "config:" << notes.binaryValues << "@Variant values are not read";
    }
    if (notes.damaged) {
        qDebug() << "config: some lines could not be read";
    }
    return foldGroups(map);
}

// A settings object that belongs to no file: QSettings needs a path, and this one can never
// be created (/dev/null is no folder), so nothing it holds ever reaches a disk by itself,
// and, the path being new each time, no other object shares its keys.
QSettings *detached(const QSettings::SettingsMap &map, QObject *parent)
{
    static QAtomicInteger<quint64> counter(0);
    const QString nowhere = QStringLiteral("/dev/null/headset-companion-%1-%2.ini")
                                .arg(qint64(::getpid()))
                                .arg(counter.fetchAndAddRelaxed(1) + 1);
    auto *settings = new QSettings(nowhere, format(), parent);
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        settings->setValue(it.key(), it.value());
    }
    return settings;
}

bool readIni(QIODevice &device, QSettings::SettingsMap &map)
{
    if (device.size() > MaxFileSize) {
        return false;
    }
    map = decoded(device.read(MaxFileSize + 1));
    return true;
}

bool writeIni(QIODevice &, const QSettings::SettingsMap &)
{
    // The objects of this format belong to no file; commit() writes.
    return false;
}

} // namespace

QString describe(const ReadError &error, const QString &path)
{
    const QString shown = path == QLatin1String("-") ? QStringLiteral("-") : Text::shown(path);
    return readErrorText(error, shown, Wording::Window);
}

QSettings::Format format()
{
    // Case-sensitive on purpose: Qt on Linux ignores Qt::CaseInsensitive here anyway, and
    // the folding of beginGroup()/value()/setValue() then behaves the same everywhere.
    static const QSettings::Format registered
        = QSettings::registerFormat(QStringLiteral("ini"), readIni, writeIni, Qt::CaseSensitive);
    return registered;
}

QSettings *open(const QString &path, QObject *parent, QString *error)
{
    // A save of this file that a kill cut short is undone before anything reads it.
    QString target;
    int code = 0;
    if (FileSafety::resolveLinks(path, target, code)) {
        const QFileInfo info(target);
        FileSafety::clearStaleScratch(info.absolutePath(), info.fileName());
        FileSafety::clearStaleRollback(target);
    }
    QByteArray text;
    ReadError readError;
    QString why;
    if (!readFile(path, text, readError) && readError.kind != ReadError::Missing) {
        why = describe(readError, path);
    }
    QSettings *settings = detached(decoded(text), parent);
    settings->setProperty(Text::PathProperty, path);
    if (!why.isEmpty()) {
        qWarning() << "config:" << why;
        settings->setProperty(Text::UnreadableProperty, why);
    }
    if (error) {
        *error = why;
    }
    return settings;
}

QSettings *fromText(const QByteArray &text, QObject *parent)
{
    return detached(decoded(text), parent);
}

QString filePath(const QSettings *settings)
{
    return settings ? settings->property(Text::PathProperty).toString() : QString();
}

} // namespace ConfigFile
