// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/pagedevice.h"

#include "device/cmaincontrol.h"
#include "device/usermessage.h"

#include <QDebug>

namespace PageDevice {

OperationResult checkConnected(CMainControl *control, Feedback feedback)
{
    if (feedback == Feedback::Quiet) {
        // A caller without a box is owed the truth. With the flag down, why: a node that was
        // refused is not "not connected". With the flag up but the last open (the worker's
        // included) failed, the node is tried afresh. Otherwise the message is queued, and a
        // failure the worker meets shows in lastOpenWorked().
        if (!control->m_deviceConnected) {
            const HidDevice::OpenResult last = control->m_hidDevice.lastOpenResult();
            return last == HidDevice::OpenResult::Refused
                    || last == HidDevice::OpenResult::AccessDenied
                ? OperationResult::OpenFailed
                : OperationResult::NotConnected;
        }
        if (control->lastOpenWorked()) {
            return OperationResult::Sent;
        }
        return checkOpen(control, feedback);
    }
    if (control->m_deviceConnected) {
        return OperationResult::Sent;
    }
    qDebug() << "device is not connected..";
    if (feedback == Feedback::TellUser) {
        UserMessage::information(QStringLiteral("Info"),
                                 QStringLiteral("device is not connected.."));
    }
    return OperationResult::NotConnected;
}

OperationResult checkOpen(CMainControl *control, Feedback feedback)
{
    const bool opened = feedback == Feedback::TellUser ? control->openDeviceWithoutWaiting(true)
                                                       : control->openDeviceWithoutWaitingQuietly();
    if (opened) {
        return OperationResult::Sent;
    }
    return control->m_hidDevice.lastOpenResult() == HidDevice::OpenResult::NotFound
        ? OperationResult::NotConnected
        : OperationResult::OpenFailed;
}

} // namespace PageDevice
