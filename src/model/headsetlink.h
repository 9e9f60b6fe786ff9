// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/operationresult.h"

#include <QByteArray>

#include <memory>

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
    // Whether the last open of the headset, by anyone (the sending worker's included),
    // worked; true while none was tried.
    virtual bool lastOpenWorked() const { return true; }
    // Whether the last open found the headset's node but was refused or denied it.
    virtual bool lastOpenRefused() const { return false; }
    // Between the two, messages sent belong to a caller that learns of failures from its
    // answer: whoever sends them later raises no box for them. Nested calls count.
    virtual void beginQuiet() { }
    virtual void endQuiet() { }
};

// The program's device link: CMainControl's queue and its connection flag.
class ControlLink final : public HeadsetLink
{
public:
    explicit ControlLink(CMainControl *control);
    ~ControlLink() override;

    bool isConnected() const override;
    OperationResult open(Feedback feedback) override;
    void send(const QByteArray &message) override;
    quint16 productId() const override;
    bool lastOpenWorked() const override;
    bool lastOpenRefused() const override;
    void beginQuiet() override;
    void endQuiet() override;

    // Raises or drops the connection flag, as the device presence does when the headset comes
    // or goes; the handle and the queue are left as they are.
    void setConnected(bool connected);

    CMainControl *control() const { return m_control; }

private:
    CMainControl *m_control;
    struct Quiet;
    int m_quietDepth = 0;
    std::unique_ptr<Quiet> m_quiet;
};
