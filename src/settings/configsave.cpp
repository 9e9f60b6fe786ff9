// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/configsave.h"

#include "settings/configfile.h"
#include "settings/configlocation.h"
#include "settings/configtext.h"
#include "settings/filesafety.h"
#include "settings/inicodec.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace ConfigFile {
namespace {

using FileSafety::ScratchDir;
using Text::tr;

bool writeMap(const QString &path, const QSettings::SettingsMap &map, QString *error)
{
    const auto fail = [&](const QString &why) {
        qDebug() << "config: save failed:" << path << why;
        if (error) {
            *error = why;
        }
        return false;
    };
    const QString shown = Text::shown(path);
    const auto cannotWrite = [&](int code) {
        return fail(tr("Cannot write %1: %2.").arg(shown, Text::systemError(code)));
    };

    QString target;
    int code = 0;
    if (!FileSafety::resolveLinks(path, target, code)) {
        return cannotWrite(code);
    }
    const QFileInfo targetInfo(target);
    const QString dir = targetInfo.absolutePath();
    if (!QDir().mkpath(dir)) {
        return fail(tr("Cannot create the folder %1.").arg(QDir::toNativeSeparators(dir)));
    }
    const QByteArray targetName = QFile::encodeName(target);
    struct stat existing
    {
    };
    const bool exists = ::stat(targetName.constData(), &existing) == 0;
    if (!exists && errno != ENOENT) {
        return cannotWrite(errno);
    }
    if (exists && !S_ISREG(existing.st_mode)) {
        return fail(tr("Cannot write %1: it is not a regular file.").arg(shown));
    }
    // As Qt's own save-file class: a file the user may not write is not replaced, even
    // where the folder would let a rename do it.
    if (exists && !FileSafety::mayWrite(target, code)) {
        return cannotWrite(code);
    }

    FileSafety::clearStaleScratch(dir, targetInfo.fileName());
    FileSafety::clearStaleRollback(target);
    ScratchDir scratch(dir, targetInfo.fileName());
    // Other names share the file (hard links): only a write into the file itself reaches
    // them all. Without a place for a scratch file beside it, too.
    const bool inPlace = exists && (existing.st_nlink > 1 || !scratch.isValid());
    if (!scratch.isValid() && !inPlace) {
        return cannotWrite(scratch.error());
    }
    // No room beside the file for the old text: it goes to the user's cache instead, so a
    // rewrite cut short is still put right at the next open or save.
    std::optional<ScratchDir> elsewhere;
    ScratchDir *journal = &scratch;
    if (inPlace && !scratch.isValid()) {
        const QString folder = FileSafety::rollbackFolder();
        if (!folder.isEmpty()) {
            elsewhere.emplace(folder, FileSafety::rollbackName(target));
            journal = &*elsewhere;
        }
    }
    const QByteArray text = IniCodec::encode(map);
    const bool written = inPlace
        ? FileSafety::writeInPlace(target, text, journal, code)
        : FileSafety::replaceByRename(scratch.filePath(QString::fromLatin1(Text::FileName)), target,
                                      text, exists ? &existing : nullptr, code);
    if (!written) {
        return cannotWrite(code);
    }
    if (error) {
        error->clear();
    }
    return true;
}

} // namespace

bool commit(QSettings *settings, QString *error)
{
    Q_ASSERT_X(settings, "ConfigFile::commit", "settings");
    const QString path = filePath(settings);
    const auto fail = [&](const QString &why) {
        qDebug() << "config: save failed:" << path << why;
        if (error) {
            *error = why;
        }
        return false;
    };
    if (path.isEmpty()) {
        return fail(tr("Cannot write %1.").arg(QString::fromLatin1(Text::FileName)));
    }
    // What could not be read is not written over: it would be lost.
    const QString unreadable = settings->property(Text::UnreadableProperty).toString();
    if (!unreadable.isEmpty()) {
        return fail(unreadable);
    }

    // Every key, whichever group the caller is in.
    const QString group = settings->group();
    while (!settings->group().isEmpty()) {
        settings->endGroup();
    }
    QSettings::SettingsMap map;
    const QStringList keys = settings->allKeys();
    for (const QString &key : keys) {
        map.insert(key, settings->value(key));
    }
    if (!group.isEmpty()) {
        settings->beginGroup(group);
    }
    return writeMap(path, map, error);
}

bool save(const QString &path, const std::function<void(QSettings *)> &write, QString *error,
          QString *savedTo)
{
    // The program's own file, not written yet, starts as the one the program read, so that
    // a save moving to the per-user file keeps everything else that one holds.
    QString readFrom = path;
    if (!QFileInfo::exists(path) && samePath(path, defaultPath())) {
        readFrom = loadPath();
    }
    const std::unique_ptr<QSettings> settings(open(readFrom, nullptr, error));
    if (!samePath(readFrom, path)) {
        // A file elsewhere that cannot be read never keeps the settings from being saved.
        settings->setProperty(Text::PathProperty, path);
        settings->setProperty(Text::UnreadableProperty, QVariant());
    }
    write(settings.get());
    if (!commit(settings.get(), error)) {
        return false;
    }
    if (savedTo) {
        *savedTo = QFileInfo(path).absoluteFilePath();
    }
    return true;
}

} // namespace ConfigFile
