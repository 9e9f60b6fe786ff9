// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/lockdirectory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace LockDirectory {
namespace {

// A std::mutex: the queue worker reads the root, and ThreadSanitizer sees through this one.
std::mutex &rootMutex()
{
    static std::mutex mutex;
    return mutex;
}

QString &runtimeRoot()
{
    static QString root = QStringLiteral("/run/user");
    return root;
}

QString cacheFolder()
{
    // Not /tmp: anyone can make files there, ours included, before we do.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    return cache.startsWith(QLatin1Char('/')) ? cache + QStringLiteral("/headset-companion")
                                              : QString();
}

void tell(QString *problem, const QString &text)
{
    if (problem) {
        *problem = text;
    }
}

QString errnoText()
{
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace

QStringList candidates()
{
    QStringList dirs;
    QString session;
    {
        std::lock_guard<std::mutex> lock(rootMutex());
        session = QStringLiteral("%1/%2").arg(runtimeRoot()).arg(::getuid());
    }
    // The login manager's folder first, whatever a process's variable says: one that names
    // another folder (a 0777 one, a file, someone else's) must not give that process a lock
    // place of its own beside the session's copies.
    dirs << session;
    const QString variable = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (variable.startsWith(QLatin1Char('/')) && QDir::cleanPath(variable) != session) {
        dirs << variable;
    }
    const QString cache = cacheFolder();
    if (!cache.isEmpty()) {
        dirs << cache;
    }
    return dirs;
}

bool isRuntimeDirectory(const QString &dir)
{
    return dir != cacheFolder();
}

QString path(QString *problem)
{
    const QStringList dirs = candidates();
    QStringList problems;
    for (int i = 0; i < dirs.size(); ++i) {
        // Only a runtime directory may simply be missing; that is no warning.
        const bool runtime = isRuntimeDirectory(dirs.at(i));
        struct stat st = {};
        if (runtime && ::lstat(QFile::encodeName(dirs.at(i)).constData(), &st) != 0
            && errno == ENOENT) {
            continue;
        }
        QString why;
        if (isPrivate(dirs.at(i), runtime ? Create::No : Create::Yes, &why)) {
            return dirs.at(i);
        }
        problems << why;
    }
    tell(problem,
         problems.isEmpty() ? QStringLiteral("no folder for lock files")
                            : problems.join(QStringLiteral("; ")));
    return QString();
}

bool isPrivate(const QString &dir, Create create, QString *problem)
{
    const QByteArray name = QFile::encodeName(dir);
    struct stat st = {};
    // Made only when missing: the writer lock looks here for every message.
    if (::lstat(name.constData(), &st) != 0 && errno == ENOENT && create == Create::Yes) {
        QDir().mkpath(QFileInfo(dir).absolutePath());
        ::mkdir(name.constData(), 0700);
    }
    if (::lstat(name.constData(), &st) != 0) {
        tell(problem, QStringLiteral("no directory %1: %2").arg(dir, errnoText()));
        return false;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        tell(problem, QStringLiteral("not the user's own directory, not used: %1").arg(dir));
        return false;
    }
    if ((st.st_mode & 022) != 0) {
        if (create == Create::No || ::chmod(name.constData(), 0700) != 0) {
            tell(problem, QStringLiteral("directory writable by others, not used: %1").arg(dir));
            return false;
        }
    }
    return true;
}

int openLockFile(const QString &path, QString *problem)
{
    const QByteArray name = QFile::encodeName(path);
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY);
    }
    if (fd < 0) {
        tell(problem, QStringLiteral("cannot open %1: %2").arg(path, errnoText()));
        return -1;
    }
    struct stat st = {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        tell(problem, QStringLiteral("not the user's own file, not used: %1").arg(path));
        ::close(fd);
        return -1;
    }
    return fd;
}

void setRuntimeRootForTesting(const QString &root)
{
    std::lock_guard<std::mutex> lock(rootMutex());
    runtimeRoot() = root;
}

} // namespace LockDirectory
