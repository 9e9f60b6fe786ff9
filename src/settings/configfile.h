#pragma once

#include <QSettings>
#include <QString>
#include <QVariant>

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
// file goes through them rather than the QSettings members of the same names.
namespace ConfigFile {

// Where config.ini lives: beside the executable when that directory already holds one or
// can be written (portable use, the build tree); otherwise in the per-user configuration
// directory, <config>/headset-companion/config.ini. Every flow that means "the program's
// config.ini" takes this path.
QString defaultPath();

// A settings object on `path` in INI format. The text on disk is exactly what
// QSettings::IniFormat reads and writes; a file of garbage reads as no keys. Writes that
// the disk cuts short fail (see commit()) instead of leaving a truncated file. The caller
// owns the object (through `parent`, if given).
QSettings *open(const QString &path, QObject *parent = nullptr);

// The QSettings format open() uses; registered on first use.
QSettings::Format format();

// Writes pending changes now and tells whether they reached the disk. On failure the
// previous file is left as it was and `error` (if given) says why, in words for the user.
// A missing directory on the way to the file is created first.
bool commit(QSettings *settings, QString *error = nullptr);

// The save flow: `write` fills a settings object that starts as a copy of the file at `path`,
// and the file is replaced only when all of it was written, in one step. On failure the file
// is as it was, nothing of the attempt is written later, and `error` says why, in words for the
// user. A missing directory on the way to the file is created first.
bool save(const QString &path, const std::function<void(QSettings *)> &write,
          QString *error = nullptr);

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
