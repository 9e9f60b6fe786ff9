// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/headsetlink.h"

#include "device/cmaincontrol.h"
#include "device/hiddevice.h"

HeadsetLink::~HeadsetLink() = default;

// CMainControl's own scope for quiet messages, held while the outermost caller's lasts.
struct ControlLink::Quiet
{
    // Constructing QuietMessages opens the control's quiet scope, and destroying this struct
    // closes it.
    explicit Quiet(CMainControl *control)
        : messages(control)
    {
    }
    CMainControl::QuietMessages messages;
};

ControlLink::ControlLink(CMainControl *control)
    : m_control(control)
{
}

ControlLink::~ControlLink() = default;

bool ControlLink::isConnected() const
{
    // The connection flag lives in the control; the link only reads and writes it.
    return m_control->m_deviceConnected;
}

void ControlLink::setConnected(bool connected)
{
    m_control->m_deviceConnected = connected;
}

OperationResult ControlLink::open(Feedback feedback)
{
    // TellUser takes the open that reports to the user, and any other feedback takes the quiet
    // one.
    const bool opened = feedback == Feedback::TellUser
        ? m_control->openDeviceWithoutWaiting(true)
        : m_control->openDeviceWithoutWaitingQuietly();
    if (opened) {
        return OperationResult::Sent;
    }
    // After a failed open, only NotFound means NotConnected; every other result becomes
    // OpenFailed.
    return m_control->m_hidDevice.lastOpenResult() == HidDevice::OpenResult::NotFound
        ? OperationResult::NotConnected
        : OperationResult::OpenFailed;
}

void ControlLink::send(const QByteArray &message)
{
    m_control->slotAddQueueMessageData(message);
}

quint16 ControlLink::productId() const
{
    // The transport's "none yet" is 0xFFFF.
    const quint16 id = m_control->m_hidDevice.targetDevicePID;
    return id == 0xFFFF ? 0 : id;
}

bool ControlLink::lastOpenWorked() const
{
    return m_control->lastOpenWorked();
}

bool ControlLink::lastOpenRefused() const
{
    const HidDevice::OpenResult last = m_control->m_hidDevice.lastOpenResult();
    // Refused and AccessDenied both count as a refusal.
    return last == HidDevice::OpenResult::Refused || last == HidDevice::OpenResult::AccessDenied;
}

void ControlLink::beginQuiet()
{
    // Only the outermost beginQuiet creates the scope; nested calls just raise the depth.
    if (m_quietDepth++ == 0) {
        m_quiet = std::make_unique<Quiet>(m_control);
    }
}

void ControlLink::endQuiet()
{
    // An endQuiet without a matching beginQuiet is ignored, so the depth never goes below zero.
    if (m_quietDepth == 0) {
        return;
    }
    --m_quietDepth;
    if (m_quietDepth == 0) {
        // Resetting the pointer destroys the Quiet scope, so quiet messages end only with the
        // outermost caller.
        m_quiet.reset();
    }
}
