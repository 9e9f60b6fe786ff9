#include "app/singleinstance.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

enum class Create { No, Yes };

// Whether `dir` is a directory nobody but the user can write to: owned by the user, not a
// symlink, and not writable by group or others. The fallback directory is made here (0700)
// and put right when it is the user's.
bool isPrivateDirectory(const QString &dir, Create create)
{
    const QByteArray name = QFile::encodeName(dir);
    if (create == Create::Yes) {
        QDir().mkpath(QFileInfo(dir).absolutePath());
        ::mkdir(name.constData(), 0700);
    }
    struct stat st {};
    if (::lstat(name.constData(), &st) != 0) {
        qWarning() << "single instance: no directory" << dir << std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode) || st.st_uid != ::geteuid()) {
        qWarning() << "single instance: not the user's own directory, not used:" << dir;
        return false;
    }
    if ((st.st_mode & 022) != 0) {
        if (create == Create::No || ::chmod(name.constData(), 0700) != 0) {
            qWarning() << "single instance: directory writable by others, not used:" << dir;
            return false;
        }
    }
    return true;
}

// The marker opened for locking: read-write, made when missing, or read-only when it
// exists but cannot be written (flock() needs no write access). -1 when it cannot be
// opened or belongs to someone else.
int openMarker(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    int fd = ::open(name.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
        fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY);
    }
    if (fd < 0) {
        qWarning() << "single instance marker unavailable:" << path << std::strerror(errno);
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        qWarning() << "single instance marker not the user's own, not used:" << path;
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

SingleInstance::SingleInstance(const QString &key)
    : m_key(key)
{
}

SingleInstance::~SingleInstance()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

QStringList SingleInstance::lockDirectories()
{
    QStringList dirs;
    const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
    if (runtime.startsWith(QLatin1Char('/'))) {
        dirs << runtime;
    }
    // Not /tmp: anyone can make files there, ours included, before we do.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.startsWith(QLatin1Char('/'))) {
        dirs << cache + QStringLiteral("/headset-companion");
    }
    return dirs;
}

bool SingleInstance::anotherCopyRuns()
{
    if (m_fd < 0) {
        const QString runtime = QFile::decodeName(qgetenv("XDG_RUNTIME_DIR"));
        const QStringList dirs = lockDirectories();
        for (const QString &dir : dirs) {
            // The runtime directory is the session's to make; the fallback is ours.
            if (!isPrivateDirectory(dir, dir == runtime ? Create::No : Create::Yes)) {
                continue;
            }
            const QString path = QStringLiteral("%1/%2-%3.lock").arg(dir, m_key).arg(::getuid());
            m_fd = openMarker(path);
            if (m_fd >= 0) {
                m_path = path;
                break;
            }
        }
        if (m_fd < 0) {
            qWarning() << "single instance: no place for the marker; not guarding";
            return false;
        }
    }
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        return false;
    }
    if (errno == EWOULDBLOCK) {
        return true;
    }
    qWarning() << "single instance marker not lockable:" << m_path << std::strerror(errno);
    return false;
}
