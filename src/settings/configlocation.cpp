// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/configlocation.h"

#include "settings/configtext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ConfigFile {
namespace {

// Names both the share/ folder whose presence marks an installed copy and the subfolder of the
// per-user config path.
const char *const UserSubdir = "headset-companion";

QMutex &testDirMutex()
{
    static QMutex m;
    return m;
}

QString &testApplicationDir()
{
    static QString dir;
    return dir;
}

QString applicationDir()
{
    {
        QMutexLocker lock(&testDirMutex());
        if (!testApplicationDir().isEmpty()) {
            return testApplicationDir();
        }
    }
    return QCoreApplication::applicationDirPath();
}

QString userPath()
{
    const QString userDir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return QDir(userDir).filePath(QString::fromLatin1(UserSubdir) + QLatin1Char('/')
                                  + QString::fromLatin1(Text::FileName));
}

// AT_EACCESS checks the effective user and group, the same identity that geteuid() compares owners
// against in defaultPath().
bool writableByMe(const QByteArray &path, int mode)
{
    return ::faccessat(AT_FDCWD, path.constData(), mode, AT_EACCESS) == 0;
}

} // namespace

QString defaultPath()
{
    const QString dir = applicationDir();
    QString beside = QDir(dir).filePath(QString::fromLatin1(Text::FileName));
    // An installed copy (…/bin beside …/share/headset-companion) never writes beside itself.
    const bool installed
        = QFileInfo(dir + QStringLiteral("/../share/") + QString::fromLatin1(UserSubdir)).isDir();
    if (!installed) {
        const QByteArray besideName = QFile::encodeName(beside);
        struct stat st
        {
        };
        // Any stat failure other than a missing file, or a non-regular or read-only file, falls
        // through to the per-user path.
        if (::stat(besideName.constData(), &st) == 0) {
            // A file the user cannot write (one left by a run as root, say) is only read.
            if (S_ISREG(st.st_mode) && writableByMe(besideName, W_OK)) {
                return beside;
            }
        } else if (errno == ENOENT) {
            const QByteArray dirName = QFile::encodeName(dir);
            struct stat ds
            {
            };
            // A missing file is only created in a folder the effective user owns and may write and
            // enter, so a writable folder owned by someone else still sends it to the per-user
            // path.
            if (::stat(dirName.constData(), &ds) == 0 && S_ISDIR(ds.st_mode)
                && ds.st_uid == ::geteuid() && writableByMe(dirName, W_OK | X_OK)) {
                return beside;
            }
        }
    }
    return userPath();
}

QString loadPath()
{
    QString path = defaultPath();
    if (QFileInfo::exists(path)) {
        return path;
    }
    QString beside = QDir(applicationDir()).filePath(QString::fromLatin1(Text::FileName));
    // When the default already is the file beside the executable, that check was just made, so the
    // default is returned and may not exist yet.
    if (!samePath(path, beside) && QFileInfo(beside).isFile()) {
        return beside;
    }
    return path;
}

bool samePath(const QString &a, const QString &b)
{
    return QFileInfo(a).absoluteFilePath() == QFileInfo(b).absoluteFilePath();
}

void setApplicationDirForTesting(const QString &dir)
{
    QMutexLocker lock(&testDirMutex());
    testApplicationDir() = dir;
}

} // namespace ConfigFile
