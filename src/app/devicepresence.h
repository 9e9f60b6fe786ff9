// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/usbwatcher.h"

class CMainControl;

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QStringList>

// Keeps the connection flag and the status picture in step with the USB devices that come
// and go, and learns the headset's product ID from their names.
class DevicePresence : public QObject
{
    Q_OBJECT

public:
    // Scan results carry the marker in lower case, change notifications in upper case;
    // only the exact form yields the product ID, any letter case shows the headset.
    static constexpr const char *ScanMarker = "usb#vid_3206&pid_";
    static constexpr const char *ChangeMarker = "USB#VID_3206&PID_";

    // `control` owns the transport whose connection flag and product ID this keeps.
    explicit DevicePresence(CMainControl *control, QObject *parent = nullptr);

    // The start-up scan: every present device, in enumeration order.
    void applyScan(const QStringList &paths);

    // udev announces the USB device before its hidraw node exists and before the seat's
    // access rights are applied to it, so the arrival's open waits this long (0 opens at once).
    void setArrivalOpenDelay(int ms) { m_arrivalOpenDelayMs = ms; }

    // Messages for the first headset that arrives and opens (the saved settings, when the
    // program started without it); sent once, in order, then forgotten.
    void setMessagesForFirstArrival(const QList<QByteArray> &messages)
    {
        m_firstArrival = messages;
    }

    // Asks the headset for its hardware version: the last 17 characters of its reply text,
    // or `previous` unchanged when it cannot be asked.
    QString hardwareVersion(const QString &previous);

public slots:
    // An arrival of a vendor-0x3206 device shows connected and reopens the headset; nothing
    // is re-sent. Any removal of that vendor shows disconnected. Other changes are consumed.
    void handleChange(UsbWatcher::Change change, const QString &name);

signals:
    void statusPictureChanged(bool connected);
    // An arriving headset was opened and had no saved settings waiting for it.
    void arrivedHeadsetOpened();

private:
    void learnProductId(const QString &name, const QString &exactMarker);
    void openArrivedHeadset();

    CMainControl *m_control;
    QList<QByteArray> m_firstArrival;
    int m_arrivalOpenDelayMs = 1000;
};
