#pragma once

#include <QByteArray>
#include <QSettings>
#include <QString>
#include <QVariant>

#include "settings/filesafety.h"

#include <functional>

class QObject;

// The one INI file the program keeps its settings in, and the settings objects the flows
// open on it or on any file the user picks.
//
// Group and key names match without regard to letter case, as in the Windows program's
// INI store: "7.1Soundsurround" reads what "7.1SoundSurround" wrote, and files written on
// Windows with other letter case load. QSettings on Linux compares case-sensitively (it
// ignores Qt::CaseInsensitive on a registered format, too), so the folding is done by
// beginGroup(), value() and setValue() below: code that reads or writes the settings
// file goes through them rather than the QSettings members of the same names. Groups
// whose names differ only in letter case ([equalizer] and [EQUALIZER] in one file) are
// read as one group.
//
// The file is read once, by this code, into a settings object that lives in memory: no
// temporary copy on disk, nothing that can block on a FIFO, and no copy shared with other
// objects on the same path (QSettings would share one, unwritten changes included).
// Only commit() and save() write the file.
namespace ConfigFile {

// Reading any file the user names goes through FileSafety.
using FileSafety::MaxFileSize;
using FileSafety::readFile;
using FileSafety::ReadError;
using FileSafety::Source;

// Where the program's config.ini is written: beside the executable for portable use (the
// build tree, an unpacked copy), when a config.ini there is writable by the current user,
// or none exists and the directory is the user's own; never beside an installed copy (an
// executable in bin/ beside share/headset-companion/, whoever runs it). Otherwise in the
// per-user configuration directory, <config>/headset-companion/config.ini.
QString defaultPath();

// Where the program's settings are read from: defaultPath() when that file exists, else a
// config.ini beside the executable that the user may read but not write (left there by a
// run as root, or shipped with the program), else defaultPath().
QString loadPath();

// The reason in words for the user, naming the file.
QString describe(const ReadError &error, const QString &path);

// A settings object holding what the file at `path` holds, in INI format. The text on
// disk is exactly what QSettings::IniFormat reads and writes; a UTF-8 byte order mark is
// skipped; a file of garbage reads as no keys, as does a missing file. A file that cannot
// be read (a FIFO, a device, a folder, one above MaxFileSize, one the user may not read)
// also reads as no keys, `error` (if given) says why, and commit() then refuses to write
// over it. The caller owns the object (through `parent`, if given).
QSettings *open(const QString &path, QObject *parent = nullptr, QString *error = nullptr);

// A settings object holding what `text` holds in INI format; it belongs to no file.
QSettings *fromText(const QByteArray &text, QObject *parent = nullptr);

// The file a settings object of open() reads and commit() writes.
QString filePath(const QSettings *settings);

// The QSettings format of the objects open() makes; registered on first use.
QSettings::Format format();

// Writes every key of `settings` (an object of open()) to its file now and tells whether
// they reached the disk. On failure the previous file is left as it was and `error` (if
// given) says why, in words for the user. A missing directory on the way to the file is
// created first. A symlink is written through to its target, a file with other hard links
// is rewritten in place so that they all keep sharing it, the file keeps its mode and
// owner (a new one follows the umask), and the scratch files of a save that was cut short
// by a kill are cleared away.
bool commit(QSettings *settings, QString *error = nullptr);

// The save flow: `write` fills a settings object that starts as a copy of the file at
// `path` (for the program's own file, defaultPath(), not yet written: of loadPath()), and
// the file is replaced only when all of it was written, as commit() does. On failure the
// file is as it was and `error` says why. `savedTo` (if given) receives the file written.
bool save(const QString &path, const std::function<void(QSettings *)> &write,
          QString *error = nullptr, QString *savedTo = nullptr);

// QSettings::beginGroup(name), where `name` picks the group already in the file whose
// name differs at most in letter case (exact spelling first); a new group takes `name`
// as given. Pair with settings->endGroup().
void beginGroup(QSettings *settings, const QString &name);

// QSettings::value(key, defaultValue), where `key` (relative to the current group) finds
// the stored key whose name differs at most in letter case; exact spelling first.
QVariant value(QSettings *settings, const QString &key,
               const QVariant &defaultValue = QVariant());

// QSettings::setValue(key, value), overwriting the stored key whose name differs at most
// in letter case instead of adding a second one beside it.
void setValue(QSettings *settings, const QString &key, const QVariant &value);

// Tests stand in for the directory of the running executable; an empty string restores it.
void setApplicationDirForTesting(const QString &dir);

} // namespace ConfigFile
