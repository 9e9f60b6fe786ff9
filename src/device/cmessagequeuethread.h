// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QThread>

class MessageQueueOwner;

// The queue worker: takes the oldest waiting message from its owner (the control object)
// and dispatches it on its own thread, so the window never waits for the headset's replies.
class CMessageQueueThread : public QThread
{
    Q_OBJECT

public:
    explicit CMessageQueueThread(MessageQueueOwner *control, QObject *parent = nullptr);

signals:
    // Declared for the dispatcher's connection; the worker calls the dispatcher directly.
    void signalQueueWebSocketMessageData(QByteArray webSocketMsg);

protected:
    void run() override;

private:
    MessageQueueOwner *m_control;
};
