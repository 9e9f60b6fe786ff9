// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

// What the queue worker needs of the object that owns the queue: the next message, and its
// dispatch on the worker's thread. CMainControl is the one owner in the program.
class MessageQueueOwner
{
public:
    // Blocks until a message waits (true, `message` taken from the queue) or the worker is
    // told to stop (false). `quiet` tells whether the message was queued for a caller that
    // wants no box (the worker then reports a failure by a trace only).
    virtual bool waitForNextMessage(QByteArray &message, bool &quiet) = 0;
    // Turns one message into its reports and writes them; called on the worker's thread.
    virtual void slotParseMessageData(QByteArray message) = 0;
    // slotParseMessageData, quiet or not as the message was queued.
    virtual void dispatchMessage(const QByteArray &message, bool quiet) = 0;

protected:
    // Never deleted through this interface: the owner outlives its worker.
    ~MessageQueueOwner() = default;
};
