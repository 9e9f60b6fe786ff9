#pragma once

#include "hiddevice.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QWaitCondition>

#include <atomic>

class CMessageQueueThread;

// The process-wide device-control object: owns the transport, the connection flag the
// pages consult, and the outgoing queue that the worker thread drains.
class CMainControl : public QObject
{
    Q_OBJECT

public:
    static CMainControl *getInstance();
    ~CMainControl() override;

    void startMsgTask();
    void stopMsgTask();

    QWaitCondition m_queueCondition;
    std::atomic<bool> m_deviceConnected{false};
    HidDevice m_hidDevice;
    QMutex m_queueMutex;
    QList<QByteArray> m_qQueueMsg;
    CMessageQueueThread *m_queueThread = nullptr;

signals:
    void signalRecevieMessage(QString message);

public slots:
    // GUI thread: takes its own copy and returns at once.
    void slotAddQueueMessageData(QByteArray message);
    // Worker thread: one message becomes one or three reports.
    void slotParseMessageData(QByteArray message);

private:
    CMainControl();
};
