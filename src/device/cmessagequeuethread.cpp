#include "cmessagequeuethread.h"

#include "cmaincontrol.h"
#include "devicetrace.h"
#include "threadsync.h"

#include <pthread.h>
#include <sched.h>

namespace {

// After a message the worker keeps looking for the next one this often, this many times
// (about two seconds), then sleeps until a producer wakes it.
constexpr unsigned long PollIntervalMs = 50;
constexpr int PollsBeforeSleep = 41;

} // namespace

CMessageQueueThread::CMessageQueueThread(QObject *parent) : QThread(parent)
{
    qCDebug(deviceTrace) << "CMessageQueueThread id:" << QThread::currentThreadId();
}

void CMessageQueueThread::requestStop()
{
    m_stopRequested = true;
}

bool CMessageQueueThread::isStopRequested() const
{
    return m_stopRequested;
}

void CMessageQueueThread::run()
{
    CMainControl *control = CMainControl::getInstance();
#ifdef SCHED_BATCH
    // A woken worker would otherwise preempt the window on its own core in the middle of
    // slotAddQueueMessageData and run a whole dispatch first. As a batch thread it waits for
    // the window to yield (it does within milliseconds), which keeps enqueueing cheap on a
    // busy machine; the headset gets its setting a tick later at worst.
    sched_param param{};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &param);
#endif
    qCDebug(deviceTrace) << "CMessageQueueThread RUN======================";
    for (;;) {
        QByteArray message;
        int waiting = 0;
        {
            ThreadSync::Locker lock(control->m_queueMutex);
            int idlePolls = 0;
            while (!m_stopRequested && control->m_qQueueMsg.isEmpty()) {
                // Waiting on the condition releases the queue lock, so a producer never
                // stalls behind a polling worker; a message into the empty queue wakes it.
                if (idlePolls++ >= PollsBeforeSleep) {
                    lock.wait(control->m_queueCondition);
                } else {
                    lock.wait(control->m_queueCondition, PollIntervalMs);
                }
            }
            if (m_stopRequested) {
                break;
            }
            message = control->m_qQueueMsg.takeFirst();
            waiting = control->m_qQueueMsg.size();
        }
        qCDebug(deviceTrace) << "m_qQueueMsg unlock ======================" << waiting;
        qCDebug(deviceTrace).noquote() << "signalQueueWebSocketMessageData===="
                                       << message.toHex(' ') << "\r\n";
        // Outside the queue lock: the dispatch takes the device lock and may wait 300 ms
        // per report, and the two locks are never held together.
        control->slotParseMessageData(message);
    }
    qCDebug(deviceTrace) << "exit thread CMessageQueueThread id:" << QThread::currentThreadId();
    // QThread::wait() learns of the end inside Qt; this tells ThreadSanitizer too.
    ThreadSync::releasing(this);
}
