// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

// Reports the USB devices that are present at start and those that come and go while the
// program runs. Device names use the marker forms the presence logic matches:
// scan results in lower case ("usb#vid_3206&pid_4000#<serial>"), change notifications in
// upper case ("USB#VID_3206&PID_4000#<serial>").
class UsbWatcher : public QObject
{
    Q_OBJECT

public:
    enum class Change { Arrival, Removal, Other };
    Q_ENUM(Change)

    // The platform's implementation, for a caller handed none (defined with it).
    static UsbWatcher *create(QObject *parent = nullptr);

    using QObject::QObject;
    ~UsbWatcher() override = default;

    // Every present USB device, in enumeration order. False (with a reason in `error`) when
    // the device list is not available.
    virtual bool scanUsbDevices(QStringList &paths, QString &error) = 0;

    // Starts reporting changes through deviceChanged(). False when notifications are not
    // available; the program then carries on without hot-plug.
    virtual bool startMonitoring() = 0;

signals:
    void deviceChanged(UsbWatcher::Change change, const QString &name);
};
