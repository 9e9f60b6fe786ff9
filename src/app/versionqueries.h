// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <functional>

// The bus's ReadVersion calls, answered one after another by one worker thread: each waits
// for the device's writer lock and up to 300 ms for the headset's reply, which the window's
// thread must never do. At most Capacity calls wait; a call beyond that is answered at once
// with an error instead of a thread of its own.
class VersionQueries
{
public:
    static constexpr int Capacity = 32;

    // `learnt` runs on the worker with every version the headset told.
    explicit VersionQueries(std::function<void(const QString &version)> learnt);
    ~VersionQueries();
    VersionQueries(const VersionQueries &) = delete;
    VersionQueries &operator=(const VersionQueries &) = delete;

    // Takes the call to answer later; false, and nothing taken, when Capacity calls wait.
    bool enqueue(const QDBusMessage &request, const QDBusConnection &bus);

private:
    struct Call
    {
        QDBusMessage request;
        QDBusConnection bus;
    };
    void run();
    void answer(const Call &call);

    std::function<void(const QString &)> m_learnt;
    QMutex m_mutex;
    QWaitCondition m_wake;
    QList<Call> m_waiting;
    bool m_stop = false;
    QThread *m_worker = nullptr;
};
