// SPDX-License-Identifier: GPL-3.0-or-later
// What the queue costs the window and how long a setting takes to reach the headset, with a
// virtual headset that answers every report at once. Prints figures; judges nothing.
//
//   enqueue      slotAddQueueMessageData on the GUI thread, worker idle and worker busy
//   delivery     from enqueueing an 88-byte equalizer message to the write of its last report
//   writer lock  what taking and letting go of the per-device lock costs each message, beside
//                the dispatch of a whole equalizer message on the calling thread
//
// Each set runs twice: with the device link's traces formatted and then dropped by a message
// handler (debug output on, as in a default build), and with the debug category switched off.

#include "device/cmaincontrol.h"
#include "device/devicewriterlock.h"
#include "device/headsetmessages.h"
#include "device/threadsync.h"
#include "virtual-headset/virtualheadset.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

void dropDebug(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

double micros(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

void print(const char *what, std::vector<double> samples)
{
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    std::printf("  %-44s p50 %8.2f us   p99 %8.2f us   max %9.2f us   (n=%zu)\n", what,
                samples[n / 2], samples[std::min(n - 1, n * 99 / 100)], samples.back(), n);
}

void settle()
{
    std::this_thread::sleep_for(std::chrono::microseconds(300));
}

std::vector<double> enqueueIdle(CMainControl *control, int rounds)
{
    std::vector<double> samples;
    for (int i = 0; i < rounds; ++i) {
        VirtualHeadset::clearReports();
        const QByteArray message = HeadsetMessages::rotationPosition(quint8(i % 8));
        const Clock::time_point start = Clock::now();
        control->slotAddQueueMessageData(message);
        samples.push_back(micros(Clock::now() - start));
        VirtualHeadset::waitForReports(1, 5000);
        settle();
    }
    return samples;
}

// The worker drains continuously while the window enqueues: the two meet on the queue lock.
std::vector<double> enqueueBusy(CMainControl *control, int rounds)
{
    std::vector<double> samples;
    for (int i = 0; i < rounds; ++i) {
        const QByteArray message = HeadsetMessages::rotationPosition(quint8(i % 8));
        const Clock::time_point start = Clock::now();
        control->slotAddQueueMessageData(message);
        samples.push_back(micros(Clock::now() - start));
        std::this_thread::sleep_for(std::chrono::microseconds(20));
    }
    return samples;
}

// The worker is stuck in a write: the queue is full and every enqueue replaces the newest.
std::vector<double> enqueueFull(CMainControl *control, int rounds)
{
    VirtualHeadset::holdWrites(true);
    control->slotAddQueueMessageData(HeadsetMessages::rotationPosition(0));
    VirtualHeadset::waitForHeldWrite(5000);
    std::vector<double> samples;
    for (int i = 0; i < rounds; ++i) {
        const QByteArray message = HeadsetMessages::rotationPosition(quint8(i % 8));
        const Clock::time_point start = Clock::now();
        control->slotAddQueueMessageData(message);
        samples.push_back(micros(Clock::now() - start));
    }
    VirtualHeadset::holdWrites(false);
    return samples;
}

std::vector<double> delivery(CMainControl *control, int rounds)
{
    std::vector<double> samples;
    const QByteArray message = HeadsetMessages::equalizer(
        HeadsetMessages::environmentGains(HeadsetMessages::Environment::Outdoor));
    for (int i = 0; i < rounds; ++i) {
        VirtualHeadset::clearReports();
        const Clock::time_point start = Clock::now();
        control->slotAddQueueMessageData(message);
        if (!VirtualHeadset::waitForReports(3, 5000)) {
            std::fprintf(stderr, "delivery: the composite message did not arrive\n");
            continue;
        }
        samples.push_back(micros(VirtualHeadset::reports().back().time - start));
        settle();
    }
    return samples;
}

void drain()
{
    CMainControl *control = CMainControl::getInstance();
    for (;;) {
        if (control->queuedCount() == 0) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    settle();
}

// Uncontended, as nearly always: nobody else writes to the headset.
void writerLock(CMainControl *control, int rounds)
{
    HidDevice &device = control->m_hidDevice;
    control->openDevice(false);
    std::printf("writer lock, uncontended, lock file %s:\n",
                qPrintable(DeviceWriterLock::lockFilePath(device.devicePath())));
    std::vector<double> exchange;
    std::vector<double> dispatch;
    const QByteArray message = HeadsetMessages::equalizer(
        HeadsetMessages::environmentGains(HeadsetMessages::Environment::Outdoor));
    for (int i = 0; i < rounds; ++i) {
        Clock::time_point start = Clock::now();
        {
            const DeviceWriterLock taken(device.devicePath());
        }
        exchange.push_back(micros(Clock::now() - start));
        VirtualHeadset::clearReports();
        start = Clock::now();
        control->slotParseMessageData(message);
        dispatch.push_back(micros(Clock::now() - start));
    }
    print("lock taken and let go", exchange);
    print("equalizer message dispatched (lock included)", dispatch);
}

void runSet(CMainControl *control, int rounds)
{
    print("enqueue, worker idle", enqueueIdle(control, rounds));
    drain();
    print("enqueue, worker busy draining", enqueueBusy(control, rounds));
    drain();
    print("enqueue, worker busy, queue full", enqueueFull(control, rounds));
    drain();
    print("enqueue -> last report written (equalizer)", delivery(control, rounds));
    drain();
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    qInstallMessageHandler(dropDebug);
    const int rounds = argc > 1 ? std::max(100, atoi(argv[1])) : 2000;

    VirtualHeadset::reset();
    VirtualHeadset::attach();
    VirtualHeadset::setReplyMode(VirtualHeadset::ReplyMode::Now);
    CMainControl *control = CMainControl::getInstance();
    control->startMsgTask();
    // Warm up the allocator, the first open and the thread.
    delivery(control, 50);

    std::printf("queue and transport, virtual headset answering at once, %d rounds each\n", rounds);
    std::printf("traces formatted, then dropped by the message handler:\n");
    runSet(control, rounds);
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    std::printf("debug category off (QT_LOGGING_RULES=default.debug=false):\n");
    runSet(control, rounds);
    control->stopMsgTask();
    writerLock(control, rounds);
    std::printf(
        "budgets: enqueue p99 < 50 us (also while busy); enqueue -> last report p50 < 1000 us\n");

    return 0;
}
