#include "app/singleinstance.h"

#include <QDebug>
#include <QDir>
#include <QStandardPaths>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QString lockDirectory()
{
    // The per-user runtime directory is private to the user, so nobody else can plant
    // or hold the marker; /tmp with the user id in the name is the fallback.
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty() && QDir(runtime).exists()) {
        return runtime;
    }
    return QDir::tempPath();
}

} // namespace

SingleInstance::SingleInstance(const QString &key)
    : m_path(QStringLiteral("%1/%2-%3.lock").arg(lockDirectory(), key).arg(getuid()))
{
}

SingleInstance::~SingleInstance()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

bool SingleInstance::anotherCopyRuns()
{
    if (m_fd < 0) {
        m_fd = ::open(QFile::encodeName(m_path).constData(),
                      O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (m_fd < 0) {
            qWarning() << "single instance marker unavailable:" << m_path << std::strerror(errno);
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
