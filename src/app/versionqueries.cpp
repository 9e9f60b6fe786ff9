// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/versionqueries.h"

#include "device/cmaincontrol.h"
#include "device/devicewriterlock.h"
#include "device/headsetmessages.h"
#include "device/hiddevice.h"
#include "device/threadsync.h"

#include <optional>

namespace {

// Error names sent back to the bus caller. The first two tell a missing headset from one that
// could not be opened.
const char ErrorNotConnected[] = "io.github.headset_companion.HeadsetCompanion1.Error.NotConnected";
const char ErrorOpenFailed[] = "io.github.headset_companion.HeadsetCompanion1.Error.OpenFailed";
const char ErrorFailed[] = "io.github.headset_companion.HeadsetCompanion1.Error.Failed";

} // namespace

// No thread is started here; the first enqueue starts it.
VersionQueries::VersionQueries(std::function<void(const QString &)> learnt)
    : m_learnt(std::move(learnt))
{
}

// A missing worker means no call was ever taken. Otherwise the worker is told to stop under the
// mutex and woken up. run returns at its next check, so calls still waiting get no answer.
VersionQueries::~VersionQueries()
{
    if (!m_worker) {
        return;
    }
    {
        ThreadSync::Locker lock(m_mutex);
        m_stop = true;
        m_wake.wakeAll();
    }
    // The query in hand finishes first (the writer lock, then at most 300 ms).
    m_worker->wait();
    ThreadSync::acquired(m_worker);
    delete m_worker;
}

// Capacity counts only the waiting calls, not the one the worker is answering. With 32 waiting,
// the next call returns false. The worker is created under the mutex, so two enqueues at once
// still make only one thread.
bool VersionQueries::enqueue(const QDBusMessage &request, const QDBusConnection &bus)
{
    ThreadSync::Locker lock(m_mutex);
    if (m_waiting.size() >= Capacity) {
        return false;
    }
    m_waiting.append({request, bus});
    if (!m_worker) {
        m_worker = QThread::create([this] {
            run();
            ThreadSync::releasing(m_worker);
        });
        m_worker->start();
    }
    m_wake.wakeAll();
    return true;
}

void VersionQueries::run()
{
    for (;;) {
        std::optional<Call> call;
        {
            ThreadSync::Locker lock(m_mutex);
            while (!m_stop && m_waiting.isEmpty()) {
                lock.wait(m_wake);
            }
            // A stop is seen before the queue, so it wins over any calls still waiting.
            if (m_stop) {
                return;
            }
            call = m_waiting.takeFirst();
        }
        // Answered outside the mutex, so enqueue never blocks on the device.
        answer(*call);
    }
}

void VersionQueries::answer(const Call &call)
{
    namespace Msg = HeadsetMessages;
    CMainControl *control = CMainControl::getInstance();
    HidDevice &hid = control->m_hidDevice;
    QDBusConnection bus = call.bus;
    // Under the device's writer lock, as a message the queue worker sends: another
    // process's reports wait, and the handle opened under the lock holds none of their
    // replies, so the reply read is the version. Failures are told to the caller, never
    // in a box.
    std::optional<DeviceWriterLock> writer;
    // When a failed open ended with NotFound or NotTried, the caller is told "not connected". Any
    // other failed open is told as an open failure.
    if (!control->openForMessage(false, writer, true)) {
        const bool absent = hid.lastOpenResult() == HidDevice::OpenResult::NotFound
            || hid.lastOpenResult() == HidDevice::OpenResult::NotTried;
        bus.send(absent ? call.request.createErrorReply(
                     QLatin1String(ErrorNotConnected),
                     QStringLiteral("no headset attached (no USB HID device of vendor 0x3206)"))
                        : call.request.createErrorReply(
                            QLatin1String(ErrorOpenFailed),
                            QStringLiteral("the headset could not be opened")));
        return;
    }
    QVector<quint8> ask = Msg::versionRequest();
    QVector<quint8> answer;
    // A failed write is noticed by the change in the writer's failure count, not by a return
    // value.
    const int failedBefore = hid.failedWrites();
    hid.sendAndReceive(ask, answer);
    if (hid.failedWrites() != failedBefore) {
        bus.send(call.request.createErrorReply(QLatin1String(ErrorFailed),
                                               QStringLiteral("writing the version query failed")));
        return;
    }
    if (answer.isEmpty()) {
        bus.send(call.request.createErrorReply(
            QLatin1String(ErrorFailed),
            QStringLiteral("the headset did not answer the version query")));
        return;
    }
    const Msg::VersionReply reply = Msg::versionFromReply(answer);
    // The reply carries the version and the text; the version then goes to `learnt` on this worker
    // thread.
    bus.send(call.request.createReply(QVariantList {reply.version, reply.text}));
    m_learnt(reply.version);
}
