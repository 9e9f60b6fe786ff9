// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QMutex>
#include <QWaitCondition>

#include <climits>

// Qt's mutex and wait condition do their synchronising inside libQt5Core, which a
// ThreadSanitizer build does not instrument, so TSan would take every hand-over between the
// window and the queue worker for a race. Locking through these tells it what Qt did; in
// every other build they are plain QMutex calls.
namespace ThreadSync {

#if defined(__SANITIZE_THREAD__)
#define HC_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define HC_THREAD_SANITIZER 1
#endif
#endif

#ifdef HC_THREAD_SANITIZER
extern "C" void __tsan_acquire(void *addr);
extern "C" void __tsan_release(void *addr);
inline void acquired(const void *token)
{
    __tsan_acquire(const_cast<void *>(token));
}
inline void releasing(const void *token)
{
    __tsan_release(const_cast<void *>(token));
}
#else
inline void acquired(const void *) { }
inline void releasing(const void *) { }
#endif

// QMutexLocker, with the wait on a condition that belongs to the locked mutex.
class Locker
{
public:
    explicit Locker(QMutex &mutex)
        : m_mutex(mutex)
    {
        m_mutex.lock();
        acquired(&m_mutex);
    }
    ~Locker()
    {
        releasing(&m_mutex);
        m_mutex.unlock();
    }
    Locker(const Locker &) = delete;
    Locker &operator=(const Locker &) = delete;

    // Releases the lock while waiting; false when `ms` passed without a wake.
    bool wait(QWaitCondition &condition, unsigned long ms = ULONG_MAX)
    {
        releasing(&m_mutex);
        const bool woken = condition.wait(&m_mutex, ms);
        acquired(&m_mutex);
        return woken;
    }

private:
    QMutex &m_mutex;
};

// Takes the lock only when it is free at once, never waits for it; owns it while locked().
class TryLocker
{
public:
    explicit TryLocker(QMutex &mutex)
        : m_mutex(mutex)
        , m_locked(mutex.tryLock())
    {
        if (m_locked) {
            acquired(&m_mutex);
        }
    }
    ~TryLocker()
    {
        if (m_locked) {
            releasing(&m_mutex);
            m_mutex.unlock();
        }
    }
    TryLocker(const TryLocker &) = delete;
    TryLocker &operator=(const TryLocker &) = delete;

    bool locked() const { return m_locked; }

private:
    QMutex &m_mutex;
    const bool m_locked;
};

} // namespace ThreadSync
