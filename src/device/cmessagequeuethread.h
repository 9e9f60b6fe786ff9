#pragma once

#include <QByteArray>
#include <QThread>

// The queue worker: takes the oldest waiting message and dispatches it on its own thread,
// so the window never waits for the headset's replies.
class CMessageQueueThread : public QThread
{
    Q_OBJECT

public:
    explicit CMessageQueueThread(QObject *parent = nullptr);

    // Both expect CMainControl::m_queueMutex held: the flag lives under the queue's lock so
    // that the worker sees it in the same step as the queue.
    void requestStop();
    bool isStopRequested() const;

signals:
    // Declared for the dispatcher's connection; the worker calls the dispatcher directly.
    void signalQueueWebSocketMessageData(QByteArray webSocketMsg);

protected:
    void run() override;

private:
    bool m_stopRequested = false;
};
