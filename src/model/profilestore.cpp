// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/profilestore.h"

#include "settings/configfile.h"
#include "settings/configsave.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace {

// Every profile file is its name plus this suffix; names() strips it again, and checkName counts
// its bytes toward the file-name limit.
constexpr const char *Suffix = ".ini";
// What a save adds to the file's name for its scratch folder: ".save-XXXXXX".
constexpr int ScratchSuffixLength = 12;
// The longest file name the usual Linux file systems take, in bytes.
constexpr int MaxFileNameBytes = 255;

// A path as shown in messages: made absolute, with the platform's separators.
QString shown(const QString &path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
}

// The system's text for an errno code, decoded from the locale's encoding.
QString systemError(int code)
{
    return QString::fromLocal8Bit(std::strerror(code));
}

bool hasControlOrBrokenText(const QString &name)
{
    for (int i = 0; i < name.size(); ++i) {
        const QChar c = name.at(i);
        if (c.category() == QChar::Other_Control) {
            return true;
        }
        // The low half of a valid pair is skipped here, so the next round does not see it as a
        // lone surrogate.
        if (c.isHighSurrogate() && i + 1 < name.size() && name.at(i + 1).isLowSurrogate()) {
            ++i;
        } else if (c.isSurrogate()) {
            return true;
        }
    }
    return false;
}

// Replaces `to` with `from` only when no file is called `to` yet, in one step, so that a
// profile saved under the new name in the meantime is never lost.
int renameNoReplace(const QByteArray &from, const QByteArray &to)
{
    // Returns 0 or the errno of the failing step; with RENAME_NOREPLACE a taken name gives EEXIST
    // and the old file stays as it was.
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0) {
        return 0;
    }
    // EINVAL and ENOSYS mean the flag or the call itself is not supported, so only those fall
    // through to the link-based path; any other error is final.
    if (errno != EINVAL && errno != ENOSYS) {
        return errno;
    }
    // A file system without it: a second link fails on a taken name just as well.
    if (::link(from.constData(), to.constData()) != 0) {
        return errno;
    }
    // Once the link exists the profile is already under the new name; if removing the old link
    // fails, both names remain and the unlink errno is returned.
    return ::unlink(from.constData()) == 0 ? 0 : errno;
}

} // namespace

ProfileStore::ProfileStore(const QString &directory)
    : m_directory(directory)
{
}

QString ProfileStore::defaultDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/headset-companion/profiles");
}

QString ProfileStore::filePath(const QString &name) const
{
    // A name such as "a/b" would point into a subfolder, which is why every caller runs checkName
    // first.
    return QDir(m_directory).filePath(name + QLatin1String(Suffix));
}

// The rules are checked in order and the first one broken gives the message, so an empty name is
// reported as empty, not as too short for some other rule.
QString ProfileStore::checkName(const QString &name)
{
    if (name.isEmpty()) {
        return QCoreApplication::translate("ProfileStore", "A profile needs a name.");
    }
    if (name.contains(QLatin1Char('/'))) {
        return QCoreApplication::translate("ProfileStore", "A profile name cannot contain \"/\".");
    }
    if (name.startsWith(QLatin1Char('.'))) {
        return QCoreApplication::translate("ProfileStore",
                                           "A profile name cannot start with \".\".");
    }
    if (hasControlOrBrokenText(name)) {
        return QCoreApplication::translate("ProfileStore",
                                           "A profile name cannot contain control characters.");
    }
    // 64 characters of four bytes each would not fit a file name with its suffixes.
    const int bytes
        = QFile::encodeName(name).size() + int(std::strlen(Suffix)) + ScratchSuffixLength;
    // Characters are counted as code points, so a surrogate pair counts once, and the encoded
    // bytes are checked as well: 64 four-byte characters give 256 + 4 + 12 = 272 bytes, over 255,
    // so they are refused although they are within 64 characters, while 60 ASCII characters give
    // 76 bytes and pass.
    if (name.toUcs4().size() > MaxNameLength || bytes > MaxFileNameBytes) {
        return QCoreApplication::translate("ProfileStore",
                                           "A profile name can be at most %1 characters long.")
            .arg(MaxNameLength);
    }
    return QString();
}

bool ProfileStore::nameLess(const QString &a, const QString &b)
{
    // Case-insensitive first, exact spelling only to break ties, so "apple" sorts before "Banana",
    // and "A" before "a" (code 65 before 97), giving a fixed order even for names that differ only
    // in case.
    const int folded = a.compare(b, Qt::CaseInsensitive);
    return folded != 0 ? folded < 0 : a < b;
}

QStringList ProfileStore::names(QString *error) const
{
    if (error) {
        error->clear();
    }
    const QDir dir(m_directory);
    // A folder that was never created means no profiles, not a failure, so `error` stays empty.
    if (!dir.exists()) {
        return {};
    }
    if (!QFileInfo(m_directory).isReadable()) {
        if (error) {
            *error
                = QCoreApplication::translate("ProfileStore", "Cannot read the profiles folder %1.")
                      .arg(shown(m_directory));
        }
        return {};
    }
    QStringList result;
    // QDir::System also lists special files such as FIFOs and sockets, so they show up as names
    // and reading them reports the problem.
    const QStringList files
        = dir.entryList({QStringLiteral("*") + QLatin1String(Suffix)}, QDir::Files | QDir::System);
    for (const QString &file : files) {
        const QString name = file.chopped(int(std::strlen(Suffix)));
        // File names that no profile may have, such as ".x.ini", are left out, since read, save
        // and remove would refuse them anyway.
        if (checkName(name).isEmpty()) {
            result << name;
        }
    }
    std::sort(result.begin(), result.end(), nameLess);
    return result;
}

bool ProfileStore::contains(const QString &name) const
{
    // A bad name is false without touching the disk.
    return checkName(name).isEmpty() && QFileInfo::exists(filePath(name));
}

bool ProfileStore::read(const QString &name, Profile &profile, QString &error) const
{
    error = checkName(name);
    if (!error.isEmpty()) {
        return false;
    }
    const QString path = filePath(name);
    QByteArray text;
    ConfigFile::ReadError readError;
    // A missing file gets its own message naming the profile; every other read failure is
    // described by ConfigFile.
    if (!ConfigFile::readFile(path, text, readError)) {
        error = readError.kind == ConfigFile::ReadError::Missing
            ? QCoreApplication::translate("ProfileStore", "There is no profile \"%1\" (%2).")
                  .arg(name, shown(path))
            : ConfigFile::describe(readError, path);
        return false;
    }
    const std::unique_ptr<QSettings> settings(ConfigFile::fromText(text));
    Profile::ReadError why;
    if (!Profile::read(settings.get(), text, profile, why)) {
        // The line is given only when Profile::read could place the fault (line above 0).
        error = why.line > 0
            ? QCoreApplication::translate("ProfileStore", "The profile %1 is damaged: line %2: %3.")
                  .arg(shown(path))
                  .arg(why.line)
                  .arg(why.text)
            : QCoreApplication::translate("ProfileStore", "The profile %1 is damaged: %2.")
                  .arg(shown(path), why.text);
        qWarning() << "profiles:" << error;
        return false;
    }
    return true;
}

bool ProfileStore::save(const QString &name, const Profile &profile, QString &error) const
{
    error = checkName(name);
    if (!error.isEmpty()) {
        return false;
    }
    // An empty profile is refused before any file is touched, so no empty file is ever created.
    if (profile.isEmpty()) {
        error = QCoreApplication::translate("ProfileStore",
                                            "A profile without settings is not saved.");
        return false;
    }
    // ConfigFile::save runs the callback to fill the settings and reports failure through `error`.
    return ConfigFile::save(
        filePath(name), [&](QSettings *settings) { profile.write(settings); }, &error);
}

bool ProfileStore::remove(const QString &name, QString &error) const
{
    error = checkName(name);
    if (!error.isEmpty()) {
        return false;
    }
    const QString path = filePath(name);
    if (::unlink(QFile::encodeName(path).constData()) == 0) {
        return true;
    }
    // errno is taken at once, because the message-building calls below may change it; ENOENT means
    // there was no such profile.
    const int code = errno;
    error = code == ENOENT
        ? QCoreApplication::translate("ProfileStore", "There is no profile \"%1\" (%2).")
              .arg(name, shown(path))
        : QCoreApplication::translate("ProfileStore", "Cannot delete %1: %2.")
              .arg(shown(path), systemError(code));
    return false;
}

bool ProfileStore::rename(const QString &from, const QString &to, QString &error) const
{
    error = checkName(from);
    if (error.isEmpty()) {
        error = checkName(to);
    }
    if (!error.isEmpty()) {
        return false;
    }
    const QString fromPath = filePath(from);
    // The source is checked before the same-name case, so renaming a missing profile to itself
    // still fails.
    if (!QFileInfo::exists(fromPath)) {
        error = QCoreApplication::translate("ProfileStore", "There is no profile \"%1\" (%2).")
                    .arg(from, shown(fromPath));
        return false;
    }
    if (from == to) {
        return true;
    }
    const QString toPath = filePath(to);
    // EEXIST means the new name was taken, whether at the start or in the meantime.
    const int code = renameNoReplace(QFile::encodeName(fromPath), QFile::encodeName(toPath));
    if (code == 0) {
        return true;
    }
    error = code == EEXIST
        ? QCoreApplication::translate("ProfileStore", "A profile named \"%1\" exists already.")
              .arg(to)
        : QCoreApplication::translate("ProfileStore", "Cannot rename %1: %2.")
              .arg(shown(fromPath), systemError(code));
    return false;
}

QString ProfileStore::step(const QStringList &names, const QString &current, int step)
{
    if (names.isEmpty()) {
        return QString();
    }
    const int count = names.size();
    const int at = names.indexOf(current);
    if (at < 0) {
        // A step of 0 with no current name also takes the last.
        return step > 0 ? names.first() : names.last();
    }
    // The double modulo keeps the index in range for negative steps: with [a, b, c], step 1 from c
    // gives (3 % 3 + 3) % 3 = 0, so a, and step -1 from a gives (-1 % 3 + 3) % 3 = 2, so c.
    return names.at(((at + step) % count + count) % count);
}
