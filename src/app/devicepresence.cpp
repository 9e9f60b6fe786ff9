// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/devicepresence.h"

#include "device/cmaincontrol.h"
#include "device/headsetmessages.h"

#include <QDebug>
#include <QTimer>

#include <utility>

namespace {

constexpr int MarkerLength = 17;

} // namespace

DevicePresence::DevicePresence(CMainControl *control, QObject *parent)
    : QObject(parent)
    , m_control(control)
{
}

void DevicePresence::learnProductId(const QString &name, const QString &exactMarker)
{
    const int i = name.indexOf(exactMarker, 0, Qt::CaseSensitive);
    if (i < 0) {
        return;
    }
    bool ok = false;
    const uint pid = name.mid(i + MarkerLength, 4).toUInt(&ok, 16);
    // Text that is not a number reads as 0, which later enumerations take as "any product".
    m_control->m_hidDevice.targetDevicePID = ok ? static_cast<quint16>(pid) : 0;
}

void DevicePresence::openArrivedHeadset()
{
    // On the GUI thread: a worker busy with the headset has it open already, and its next
    // message opens afresh anyway.
    if (!m_control->openDeviceWithoutWaiting(false)) {
        return;
    }
    if (m_firstArrival.isEmpty()) {
        emit arrivedHeadsetOpened();
        return;
    }
    // The headset keeps what it was sent, so only its first arrival needs the saved settings.
    const QList<QByteArray> messages = std::exchange(m_firstArrival, {});
    for (const QByteArray &message : messages) {
        m_control->slotAddQueueMessageData(message);
    }
}

void DevicePresence::applyScan(const QStringList &paths)
{
    const QString marker = QString::fromLatin1(ScanMarker);
    for (const QString &path : paths) {
        qDebug() << path;
        if (!path.contains(marker, Qt::CaseInsensitive)) {
            continue;
        }
        learnProductId(path, marker);
        // The flag first: whoever the signal reaches reads it.
        m_control->m_deviceConnected = true;
        emit statusPictureChanged(true);
    }
}

void DevicePresence::handleChange(UsbWatcher::Change change, const QString &name)
{
    const QString marker = QString::fromLatin1(ChangeMarker);
    CMainControl *control = m_control;
    switch (change) {
    case UsbWatcher::Change::Arrival:
        qDebug() << "USB device arrived";
        if (!name.contains(marker, Qt::CaseInsensitive)) {
            return;
        }
        qDebug() << name + QStringLiteral(" arrival..");
        learnProductId(name, marker);
        control->m_deviceConnected = true;
        emit statusPictureChanged(true);
        if (m_arrivalOpenDelayMs <= 0) {
            openArrivedHeadset();
        } else {
            QTimer::singleShot(m_arrivalOpenDelayMs, this, &DevicePresence::openArrivedHeadset);
        }
        return;
    case UsbWatcher::Change::Removal:
        qDebug() << "USB device removed";
        if (!name.contains(marker, Qt::CaseInsensitive)) {
            return;
        }
        // The transport keeps its handle and the learnt product ID: a write to the vanished
        // device simply fails, and the next arrival opens it afresh.
        qDebug() << name + QStringLiteral(" remove..");
        control->m_deviceConnected = false;
        emit statusPictureChanged(false);
        return;
    case UsbWatcher::Change::Other:
        return;
    }
}

QString DevicePresence::hardwareVersion(const QString &previous)
{
    HidDevice &device = m_control->m_hidDevice;
    if (!m_control->openDevice(true)) {
        return previous;
    }
    QVector<quint8> request = HeadsetMessages::versionRequest();
    QVector<quint8> reply;
    device.sendAndReceive(request, reply);

    device.shutdownHidApi();
    QString version
        = reply.isEmpty() ? previous.right(17) : HeadsetMessages::versionFromReply(reply).version;
    qDebug() << "hardware verison = " << version;
    return version;
}
