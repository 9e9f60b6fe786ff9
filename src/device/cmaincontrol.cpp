// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/cmaincontrol.h"

#include "device/cmessagequeuethread.h"
#include "device/devicetrace.h"
#include "device/devicewriterlock.h"
#include "device/headsetprotocol.h"
#include "device/threadsync.h"
#include "device/usermessage.h"

#include <hidapi.h>

#include <QCoreApplication>

#include <cstring>

namespace {

constexpr int MaxMessageLength = HeadsetProtocol::MaxPayload;
// A queue longer than this gets its newest waiting message replaced, so a fast slider
// drag never piles up stale settings and the latest one always gets in.
constexpr int MaxWaiting = 7;

void traceDrop(const char *why)
{
    qCDebug(deviceTrace) << "message dropped:" << why;
}

} // namespace

QString CMainControl::accessDeniedHelp(const QString &nodePath)
{
    // The usual first-run trouble on Linux: without the udev rule only root may open the
    // hidraw node. A program that lives in the tray has no terminal to say so on.
    return QCoreApplication::translate(
               "CMainControl",
               "Access to the headset's device node %1 was denied: the udev rule that lets the "
               "logged-in user open it is not installed. Install it from the program's source "
               "folder:\n\n"
               "sudo install -m 644 data/70-headset-companion.rules /usr/lib/udev/rules.d/\n"
               "sudo udevadm control --reload && sudo udevadm trigger\n\n"
               "then unplug the headset and plug it in again.")
        .arg(nodePath.isEmpty() ? QStringLiteral("(hidraw)") : nodePath);
}

CMainControl *CMainControl::getInstance()
{
    // Never deleted: the worker may still be waiting on the condition when the process ends.
    static CMainControl *instance = new CMainControl;
    return instance;
}

CMainControl::CMainControl()
{
    hid_init();
    qCDebug(deviceTrace) << "CMainControl created";
}

CMainControl::~CMainControl()
{
    qCDebug(deviceTrace) << "~CMainControl";
    stopMsgTask();
    hid_exit();
}

void CMainControl::startMsgTask()
{
    if (m_queueThread) {
        return;
    }
    {
        ThreadSync::Locker lock(m_queueMutex);
        m_stopRequested = false;
    }
    m_queueThread = new CMessageQueueThread(this);
    connect(m_queueThread, &CMessageQueueThread::signalQueueWebSocketMessageData, this,
            &CMainControl::slotParseMessageData, Qt::QueuedConnection);
    m_queueThread->start(QThread::InheritPriority);
}

void CMainControl::stopMsgTask()
{
    CMessageQueueThread *worker = m_queueThread;
    if (!worker) {
        return;
    }
    {
        ThreadSync::Locker lock(m_queueMutex);
        if (m_stopRequested) {
            return;
        }
        qCDebug(deviceTrace) << "CMainControl::stopMsgTask: stopping the worker";
        m_stopRequested = true;
        m_queueCondition.wakeAll();
        m_qQueueMsg.clear();
        m_queueQuiet.clear();
    }
    // A dispatch in progress finishes first (up to three 300 ms reply waits).
    worker->wait();
    ThreadSync::acquired(worker);
    delete worker;
    m_queueThread = nullptr;
    qCDebug(deviceTrace) << "CMainControl::stopMsgTask: the worker has stopped";
}

bool CMainControl::openDevice(bool showMessage)
{
    HidDevice::OpenFailure failure;
    const bool opened = m_hidDevice.openDevice(showMessage, HidDevice::VendorId,
                                               HidDevice::DefaultProductId, &failure);
    return openingEnded(opened, failure);
}

bool CMainControl::openDeviceWithoutWaiting(bool showMessage)
{
    HidDevice::OpenFailure failure;
    const HidDevice::OpenAttempt attempt
        = m_hidDevice.openDeviceUnlessBusy(showMessage, HidDevice::DefaultProductId, &failure);
    if (attempt == HidDevice::OpenAttempt::InUse) {
        // The worker is opening the headset, writing to it or waiting for a reply, for a
        // message that opened the handle first. A message queued now opens afresh before it
        // is sent and tells the user if that fails. The connection flag stays as it is.
        qCDebug(deviceTrace) << "device in use by the queue worker: taken as open";
        return true;
    }
    return openingEnded(attempt == HidDevice::OpenAttempt::Opened, failure);
}

bool CMainControl::openDeviceWithoutWaitingQuietly()
{
    const HidDevice::OpenAttempt attempt
        = m_hidDevice.openDeviceUnlessBusy(false, HidDevice::DefaultProductId);
    if (attempt == HidDevice::OpenAttempt::Opened) {
        m_deviceConnected = true;
    }
    noticeOpenResult();
    return attempt != HidDevice::OpenAttempt::Failed;
}

bool CMainControl::openForMessage(bool showMessage, std::optional<DeviceWriterLock> &writer,
                                  bool quiet)
{
    // The lock of the node opened last, then a fresh handle under it: it holds no reply to
    // another process's report, so the replies read on it are this message's.
    const QByteArray known = m_hidDevice.devicePath();
    if (!known.isEmpty()) {
        writer.emplace(known);
    }
    const auto open = [this, showMessage, quiet] {
        HidDevice::OpenFailure failure;
        const bool opened = m_hidDevice.openDevice(showMessage, HidDevice::VendorId,
                                                   HidDevice::DefaultProductId, &failure);
        return openingEnded(opened, failure, quiet);
    };
    if (!open()) {
        return false;
    }
    const QByteArray opened = m_hidDevice.devicePath();
    if (opened == known) {
        return true;
    }
    // The first message of this process, or the headset came back on another node: this
    // handle was opened without its node's lock, so it is opened once more under it.
    writer.reset();
    writer.emplace(opened);
    return open();
}

bool CMainControl::lastOpenWorked() const
{
    const HidDevice::OpenResult result = m_hidDevice.lastOpenResult();
    return result == HidDevice::OpenResult::Opened || result == HidDevice::OpenResult::NotTried;
}

void CMainControl::noticeOpenResult()
{
    const bool worked = lastOpenWorked();
    if (m_openWorkedSeen.exchange(worked) != worked) {
        emit lastOpenWorkedChanged();
    }
}

CMainControl::QuietMessages::QuietMessages(CMainControl *control, bool quiet)
    : m_control(control)
    , m_quiet(quiet)
{
    if (m_quiet) {
        ++m_control->m_quietDepth;
    }
}

CMainControl::QuietMessages::~QuietMessages()
{
    if (m_quiet) {
        --m_control->m_quietDepth;
    }
}

bool CMainControl::openingEnded(bool opened, const HidDevice::OpenFailure &failure, bool quiet)
{
    if (opened) {
        m_deviceConnected = true;
    }
    noticeOpenResult();
    if (!opened && quiet) {
        // Its caller was answered when it was queued; lastOpenWorked() tells it now.
        qCDebug(deviceTrace) << "message not sent: the headset did not open";
        return false;
    }
    // Raised after the device lock is released: on the GUI thread the box is modal, and its
    // event loop may run a device-arrival handler that opens the device again.
    if (!failure.boxText.isEmpty()) {
        UserMessage::information(QStringLiteral("Info"), failure.boxText,
                                 failure.accessDenied ? accessDeniedHelp(failure.nodePath)
                                                      : QString());
    }
    return opened;
}

QList<QByteArray> CMainControl::captureMessages(const std::function<void()> &act)
{
    QList<QByteArray> captured;
    const bool connected = m_deviceConnected;
    m_capture = &captured;
    // The pages tell "device is not connected.." instead of building a message while the flag
    // is down; for the capture they must build exactly what they would send.
    m_deviceConnected = true;
    act();
    m_deviceConnected = connected;
    m_capture = nullptr;
    return captured;
}

QList<QByteArray> CMainControl::queuedMessages() const
{
    ThreadSync::Locker lock(m_queueMutex);
    return m_qQueueMsg;
}

int CMainControl::queuedCount() const
{
    ThreadSync::Locker lock(m_queueMutex);
    return m_qQueueMsg.size();
}

void CMainControl::clearQueue()
{
    ThreadSync::Locker lock(m_queueMutex);
    m_qQueueMsg.clear();
    m_queueQuiet.clear();
}

bool CMainControl::waitForNextMessage(QByteArray &message, bool &quiet)
{
    ThreadSync::Locker lock(m_queueMutex);
    // Sleeps on the condition as soon as the queue is empty: no polling while idle. Waiting
    // releases the queue lock, so a producer never stalls behind the worker, and a message
    // into the empty queue wakes it at once.
    while (!m_stopRequested && m_qQueueMsg.isEmpty()) {
        lock.wait(m_queueCondition);
    }
    if (m_stopRequested) {
        return false;
    }
    message = m_qQueueMsg.takeFirst();
    quiet = m_queueQuiet.takeFirst();
    qCDebug(deviceTrace) << "m_qQueueMsg: taken, waiting" << m_qQueueMsg.size();
    return true;
}

void CMainControl::slotAddQueueMessageData(QByteArray message)
{
    if (m_capture) {
        m_capture->append(message);
        return;
    }
    int before = 0;
    int after = 0;
    {
        ThreadSync::Locker lock(m_queueMutex);
        before = m_qQueueMsg.size();
        if (before >= MaxWaiting) {
            m_qQueueMsg.removeLast();
            m_queueQuiet.removeLast();
        }
        m_qQueueMsg.append(message);
        m_queueQuiet.append(m_quietDepth > 0);
        after = m_qQueueMsg.size();
    }
    // Woken after the unlock, so the worker does not wake straight into a lock the window
    // still holds. Nothing is lost: the worker only waits after finding the queue empty under
    // the lock, and the condition takes the wake from the moment it released it.
    if (before == 0) {
        m_queueCondition.wakeAll();
    }
    qCDebug(deviceTrace) << "CMainControl::slotAddQueueMessageData: message size" << message.size();
    qCDebug(deviceTrace) << "m_counter start = " << before;
    qCDebug(deviceTrace) << "m_counter end =  " << after;
}

void CMainControl::slotParseMessageData(QByteArray message)
{
    dispatchMessage(message, false);
}

void CMainControl::dispatchMessage(const QByteArray &message, bool quiet)
{
    qCDebug(deviceTrace).noquote() << "CMainControl::slotParseMessageData:" << message.toHex(' ');
    if (message.size() < 2) {
        traceDrop("shorter than its two header bytes");
        return;
    }
    const auto *bytes = reinterpret_cast<const quint8 *>(message.constData());
    const quint8 command = bytes[0];
    const int length = bytes[1];
    if (length > MaxMessageLength) {
        traceDrop("length over 100");
        return;
    }
    quint8 buffer[MaxMessageLength] = {};

    if (HeadsetProtocol::isSimpleCommand(command)) {
        if (message.size() < length + 2) {
            traceDrop("shorter than its length byte says");
            return;
        }
        std::optional<DeviceWriterLock> writer;
        if (!openForMessage(false, writer, quiet)) {
            return;
        }
        std::memcpy(buffer, bytes + 2, size_t(length));
        m_hidDevice.sendCommand(command, buffer, length);
        return;
    }

    if (command == HeadsetProtocol::EqualizerCommand) {
        namespace Composite = HeadsetProtocol::Composite;
        if (message.size() < Composite::Size || length > Composite::MaxLength) {
            traceDrop("not a complete equalizer message");
            return;
        }
        // The three reports with their replies under one lock: no other process's report
        // between them, where the headset would take it for part of this message.
        std::optional<DeviceWriterLock> writer;
        if (!openForMessage(true, writer, quiet)) {
            return;
        }
        // One buffer for all three reports: each block copies its length byte's worth over
        // the start, and whatever lies beyond stays as the zeros it started with. The blocks'
        // own code and length bytes are not read: the headset takes them as they are here.
        std::memcpy(buffer, bytes + Composite::FirstPayload, size_t(length));
        m_hidDevice.sendCommand(HeadsetProtocol::EqualizerCommand, buffer, Composite::BlockPayload);
        std::memcpy(buffer, bytes + Composite::SecondPayload, size_t(length));
        m_hidDevice.sendCommand(HeadsetProtocol::EqualizerCommand, buffer, Composite::BlockPayload);
        std::memcpy(buffer, bytes + Composite::ClosingPayloadAt, Composite::ClosingPayload);
        m_hidDevice.sendCommand(HeadsetProtocol::SurroundCommand, buffer,
                                Composite::ClosingPayload);
        return;
    }
    traceDrop("unknown command");
}
