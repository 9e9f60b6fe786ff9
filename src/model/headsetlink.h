// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/operationresult.h"

#include <QByteArray>

class CMainControl;

// Where the model's messages go: the device link in the program, a recorder in tests.
class HeadsetLink
{
public:
    virtual ~HeadsetLink();

    // The connection flag: whether the headset is attached as far as the program knows.
    virtual bool isConnected() const = 0;
    // Opens the headset afresh without waiting for whoever is sending (a headset being
    // written to counts as open). With Feedback::TellUser a failure has shown its box.
    // Sent when the caller may send; NotConnected when it is absent; OpenFailed otherwise.
    virtual OperationResult open(Feedback feedback) = 0;
    // Queues one message (command, length, payload) for the headset.
    virtual void send(const QByteArray &message) = 0;
    // The headset's USB product ID as last learnt; 0 while none is known.
    virtual quint16 productId() const { return 0; }
};

// The program's device link: CMainControl's queue and its connection flag.
class ControlLink final : public HeadsetLink
{
public:
    explicit ControlLink(CMainControl *control);

    bool isConnected() const override;
    OperationResult open(Feedback feedback) override;
    void send(const QByteArray &message) override;
    quint16 productId() const override;

    // Raises or drops the connection flag, as the device presence does when the headset comes
    // or goes; the handle and the queue are left as they are.
    void setConnected(bool connected);

    CMainControl *control() const { return m_control; }

private:
    CMainControl *m_control;
};
