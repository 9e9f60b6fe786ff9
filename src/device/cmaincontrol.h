// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/devicewriterlock.h"
#include "device/hiddevice.h"
#include "device/messagequeueowner.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <optional>

class CMessageQueueThread;

// The process-wide device-control object: owns the transport, the connection flag the
// pages consult, and the outgoing queue that the worker thread drains.
class CMainControl : public QObject, public MessageQueueOwner
{
    Q_OBJECT

public:
    static CMainControl *getInstance();
    ~CMainControl() override;

    void startMsgTask();
    void stopMsgTask();
    bool isMsgTaskRunning() const { return m_queueThread != nullptr; }

    // Opens the headset; on success the connection flag goes true. A failure the user must
    // see goes out as an "Info" box, from whichever thread this runs on.
    bool openDevice(bool showMessage);
    // The same for the GUI thread, without ever waiting for the device lock: while the worker
    // holds it, the handle is open and in use, and that counts as opened.
    bool openDeviceWithoutWaiting(bool showMessage);
    // The same, telling nobody of a failure ("open device fail.." included): how the open
    // ended is left in m_hidDevice.lastOpenResult().
    bool openDeviceWithoutWaitingQuietly();
    // openDevice for one message off the GUI thread (the worker, headsetctl, a version query):
    // the handle is opened while `writer` holds the device's writer lock, which the caller
    // keeps until the message's last reply is read.
    // With `quiet`, a failure is only traced (and shows in lastOpenWorked()): the message came
    // from a caller that answers for itself, never with a box.
    bool openForMessage(bool showMessage, std::optional<DeviceWriterLock> &writer,
                        bool quiet = false);
    // Whether the most recent open of the headset, by anyone, worked (or none was tried yet).
    // A quiet message that fails in the worker is reported to nobody; this tells its caller.
    bool lastOpenWorked() const;

    // While one lives (GUI thread), the messages queued belong to a caller that is told of
    // failures by its answer (the session bus): the worker raises no box for them.
    class QuietMessages
    {
    public:
        explicit QuietMessages(CMainControl *control, bool quiet = true);
        ~QuietMessages();
        QuietMessages(const QuietMessages &) = delete;
        QuietMessages &operator=(const QuietMessages &) = delete;

    private:
        CMainControl *m_control;
        bool m_quiet;
    };
    // The box's details when the device node was refused: why, and the commands that fix it.
    static QString accessDeniedHelp(const QString &nodePath);

    // Runs `act` as if the headset were connected and keeps every message it queues instead of
    // queueing it: settings loaded while the headset is away, to be sent when it arrives.
    // GUI thread only.
    QList<QByteArray> captureMessages(const std::function<void()> &act);

    // What waits in the queue, oldest first; a snapshot for tests and benchmarks.
    QList<QByteArray> queuedMessages() const;
    int queuedCount() const;
    void clearQueue();

    // The worker: blocks until a message waits (true, `message` taken from the queue) or
    // the worker is told to stop (false).
    // `quiet` tells whether the message was queued under QuietMessages.
    bool waitForNextMessage(QByteArray &message, bool &quiet) override;

    std::atomic<bool> m_deviceConnected {false};
    HidDevice m_hidDevice;

signals:
    void signalRecevieMessage(QString message);
    // lastOpenWorked() changed; emitted on the thread that opened.
    void lastOpenWorkedChanged();

public slots:
    // GUI thread: takes its own copy and returns at once.
    void slotAddQueueMessageData(QByteArray message);
    // Worker thread: one message becomes one or three reports.
    void slotParseMessageData(QByteArray message) override;

public:
    // slotParseMessageData for a message queued under QuietMessages when `quiet`.
    void dispatchMessage(const QByteArray &message, bool quiet) override;

private:
    CMainControl();
    bool openingEnded(bool opened, const HidDevice::OpenFailure &failure, bool quiet = false);
    void noticeOpenResult();

    mutable QMutex m_queueMutex;
    QWaitCondition m_queueCondition;
    QList<QByteArray> m_qQueueMsg;
    // In step with m_qQueueMsg: whether each message was queued quietly.
    QList<bool> m_queueQuiet;
    // GUI thread only: how many QuietMessages live.
    int m_quietDepth = 0;
    std::atomic<bool> m_openWorkedSeen {true};
    // Under m_queueMutex, so the worker sees it in the same step as the queue.
    bool m_stopRequested = false;
    CMessageQueueThread *m_queueThread = nullptr;
    // Set only while captureMessages runs (GUI thread).
    QList<QByteArray> *m_capture = nullptr;
};
