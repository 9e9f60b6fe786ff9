// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/devicewriterlock.h"

#include "device/devicetrace.h"
#include "device/lockdirectory.h"

#include <QCryptographicHash>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstring>
#include <memory>
#include <mutex>
#include <thread>

#include <sys/file.h>
#include <unistd.h>

namespace {

constexpr int MaxNameLength = 100;

// Waiters given up on but still blocked in flock(): while there is one, the holder is stuck
// (stopped, hung), and later messages only try the lock instead of waiting for it again.
std::atomic<int> abandonedWaiters {0};

int flockRetrying(int fd, int operation)
{
    int result = 0;
    do {
        result = ::flock(fd, operation);
    } while (result != 0 && errno == EINTR);
    return result;
}

// The lock files' name for the device: its node's name where it makes one ("/dev/hidraw3"
// gives "device-hidraw3"), else a digest of the path. Two paths that end up with one name
// merely share a lock.
QString baseName(const QByteArray &devicePath)
{
    QByteArray name = devicePath.startsWith("/dev/") ? devicePath.mid(5) : devicePath;
    for (char &c : name) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')
            || (c >= '0' && c <= '9') || c == '.' || c == '-' || c == '_';
        if (!plain) {
            c = '_';
        }
    }
    if (name.isEmpty() || name.size() > MaxNameLength || name.startsWith('.')) {
        name = QCryptographicHash::hash(devicePath, QCryptographicHash::Sha1).toHex().left(32);
    }
    return QStringLiteral("device-%1").arg(QString::fromLatin1(name));
}

// Takes the lock the fair way: through the gate, which a waiter holds while it waits, so the
// holder's next turn waits behind it. flock() alone lets a process that lets go and takes the
// lock again at once (the queue worker, message after message; a headsetctl loop) win over a
// waiter every time. Closes `gate`, which lets it go.
bool acquireThroughGate(int gate, int lock)
{
    if (gate >= 0) {
        flockRetrying(gate, LOCK_EX); // without the gate it is merely less fair
    }
    const bool locked = flockRetrying(lock, LOCK_EX) == 0;
    if (gate >= 0) {
        ::close(gate);
    }
    return locked;
}

// Waits on a thread of its own, so the wait can end at a deadline: flock() has none, and a
// loop of tries would miss the moments the lock is free. At the deadline the waiter keeps
// both descriptors and closes them whenever its flock() returns.
enum class Waited { Locked, Failed, GaveUp };

Waited waitForLock(int gate, int lock, int limitMs)
{
    struct Wait
    {
        std::mutex mutex;
        std::condition_variable done;
        bool finished = false;
        bool abandoned = false;
        bool locked = false;
    };
    auto wait = std::make_shared<Wait>();
    try {
        std::thread([wait, gate, lock] {
            const bool locked = acquireThroughGate(gate, lock);
            std::lock_guard<std::mutex> guard(wait->mutex);
            if (wait->abandoned) {
                ::close(lock);
                --abandonedWaiters;
                return;
            }
            wait->finished = true;
            wait->locked = locked;
            wait->done.notify_all();
        }).detach();
    } catch (const std::system_error &) {
        if (gate >= 0) {
            ::close(gate);
        }
        return Waited::Failed;
    }
    std::unique_lock<std::mutex> guard(wait->mutex);
    if (wait->done.wait_for(guard, std::chrono::milliseconds(limitMs),
                            [&] { return wait->finished; })) {
        return wait->locked ? Waited::Locked : Waited::Failed;
    }
    wait->abandoned = true;
    ++abandonedWaiters;
    return Waited::GaveUp;
}

} // namespace

QString DeviceWriterLock::lockFilePath(const QByteArray &devicePath)
{
    const QString dir = LockDirectory::path();
    return dir.isEmpty() ? QString()
                         : dir + QLatin1Char('/') + baseName(devicePath) + QStringLiteral(".lock");
}

DeviceWriterLock::DeviceWriterLock(const QByteArray &devicePath)
{
    QString problem;
    const QString dir = LockDirectory::path(&problem);
    if (dir.isEmpty()) {
        qCDebug(deviceTrace) << "device lock: writing unlocked:" << problem;
        return;
    }
    const QString base = dir + QLatin1Char('/') + baseName(devicePath);
    const int lock = LockDirectory::openLockFile(base + QStringLiteral(".lock"), &problem);
    if (lock < 0) {
        qCDebug(deviceTrace) << "device lock: writing unlocked:" << problem;
        return;
    }
    const int gate = LockDirectory::openLockFile(base + QStringLiteral(".gate"), &problem);
    if (gate < 0) {
        qCDebug(deviceTrace) << "device lock: no gate, waiting unfairly:" << problem;
    }
    // The usual case, nobody else writing: through the open gate to the free lock.
    if (gate < 0 || flockRetrying(gate, LOCK_EX | LOCK_NB) == 0) {
        if (flockRetrying(lock, LOCK_EX | LOCK_NB) == 0) {
            if (gate >= 0) {
                ::close(gate);
            }
            m_fd = lock;
            return;
        }
    }
    if (errno != EWOULDBLOCK) {
        qCDebug(deviceTrace) << "device lock: writing unlocked:" << base << std::strerror(errno);
        if (gate >= 0) {
            ::close(gate);
        }
        ::close(lock);
        return;
    }
    if (abandonedWaiters > 0) {
        qCDebug(deviceTrace) << "device lock: still held by a process that did not let go;"
                                " writing unlocked";
        if (gate >= 0) {
            ::close(gate);
        }
        ::close(lock);
        return;
    }
    qCDebug(deviceTrace) << "device lock: waiting for another process's message to end";
    switch (waitForLock(gate, lock, WaitLimitMs)) {
    case Waited::Locked:
        m_fd = lock;
        return;
    case Waited::Failed:
        qCDebug(deviceTrace) << "device lock: writing unlocked:" << base << std::strerror(errno);
        ::close(lock);
        return;
    case Waited::GaveUp:
        // The waiter owns the descriptors now and closes them.
        qCDebug(deviceTrace) << "device lock: not let go within" << WaitLimitMs
                             << "ms; writing unlocked";
        return;
    }
}

DeviceWriterLock::~DeviceWriterLock()
{
    if (m_fd >= 0) {
        // Closing the only descriptor of the file lets go of the lock.
        ::close(m_fd);
    }
}
