// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/singleinstance.h"

#include "device/lockdirectory.h"

#include <QDebug>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <sys/file.h>
#include <unistd.h>

SingleInstance::SingleInstance(const QString &key)
    : m_key(key)
{
}

SingleInstance::~SingleInstance()
{
    // Only a descriptor that was actually opened is closed, and closing it releases the flock so
    // the next copy can start.
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

QStringList SingleInstance::lockDirectories()
{
    return LockDirectory::candidates();
}

bool SingleInstance::anotherCopyRuns()
{
    // The directory search runs only while no marker is open. Later calls reuse the open
    // descriptor and just retry the lock.
    if (m_fd < 0) {
        const QStringList dirs = lockDirectories();
        for (int i = 0; i < dirs.size(); ++i) {
            const QString &dir = dirs.at(i);
            // The runtime directory is the login manager's to make, and without one there is
            // nothing to say; the cache folder is ours.
            const bool runtime = LockDirectory::isRuntimeDirectory(dir);
            if (runtime && !QFileInfo::exists(dir)) {
                continue;
            }
            QString problem;
            if (!LockDirectory::isPrivate(
                    dir, runtime ? LockDirectory::Create::No : LockDirectory::Create::Yes,
                    &problem)) {
                qWarning() << "single instance:" << problem;
                continue;
            }
            // There is one marker per user and key: key Single_myexe_App with uid 1000 gives
            // <dir>/Single_myexe_App-1000.lock.
            const QString path = QStringLiteral("%1/%2-%3.lock").arg(dir, m_key).arg(::getuid());
            m_fd = LockDirectory::openLockFile(path, &problem);
            if (m_fd >= 0) {
                m_path = path;
                break;
            }
            qWarning() << "single instance marker:" << problem;
        }
        // Every directory failed, so the program runs unguarded, and the next call searches again.
        if (m_fd < 0) {
            qWarning() << "single instance: no place for the marker; not guarding";
            return false;
        }
    }
    // Success means this process holds the marker now, so no other copy does.
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        return false;
    }
    // EWOULDBLOCK means another open of the same file holds the lock. Any other error lets the
    // program run unguarded.
    if (errno == EWOULDBLOCK) {
        return true;
    }
    qWarning() << "single instance marker not lockable:" << m_path << std::strerror(errno);
    return false;
}
