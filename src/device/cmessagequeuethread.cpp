// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/cmessagequeuethread.h"

#include "device/devicetrace.h"
#include "device/messagequeueowner.h"
#include "device/threadsync.h"

#include <pthread.h>
#include <sched.h>

CMessageQueueThread::CMessageQueueThread(MessageQueueOwner *control, QObject *parent)
    : QThread(parent)
    , m_control(control)
{
    qCDebug(deviceTrace) << "CMessageQueueThread id:" << QThread::currentThreadId();
}

void CMessageQueueThread::run()
{
#ifdef SCHED_BATCH
    // A woken worker would otherwise preempt the window on its own core in the middle of
    // slotAddQueueMessageData and run a whole dispatch first. As a batch thread it waits for
    // the window to yield (it does within milliseconds), which keeps enqueueing cheap on a
    // busy machine; the headset gets its setting a tick later at worst.
    sched_param param {};
    pthread_setschedparam(pthread_self(), SCHED_BATCH, &param);
#endif
    qCDebug(deviceTrace) << "CMessageQueueThread RUN";
    QByteArray message;
    bool quiet = false;
    while (m_control->waitForNextMessage(message, quiet)) {
        qCDebug(deviceTrace).noquote() << "CMessageQueueThread message:" << message.toHex(' ');
        // Outside the queue lock: the dispatch takes the device lock and may wait 300 ms
        // per report, and the two locks are never held together.
        m_control->dispatchMessage(message, quiet);
    }
    qCDebug(deviceTrace) << "exit thread CMessageQueueThread id:" << QThread::currentThreadId();
    // QThread::wait() learns of the end inside Qt; this tells ThreadSanitizer too.
    ThreadSync::releasing(this);
}
