// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/usbwatcher.h"

#include <QByteArray>
#include <QMap>
#include <QString>

// What udev tells about one device or one event, copied out of libudev so the naming rules
// can be checked against recorded events without a USB bus.
struct UsbDeviceRecord
{
    // udev properties as `udevadm monitor --property` prints them (ACTION, DEVPATH, SUBSYSTEM,
    // DEVTYPE, PRODUCT, ID_VENDOR_ID, ...).
    QMap<QByteArray, QByteArray> properties;
    // The sysfs attributes idVendor, idProduct and serial; empty once the device is gone.
    QMap<QByteArray, QByteArray> sysattrs;
};

// Only whole devices count: a headset also brings several interfaces, and reporting each of
// them would announce the same plug-in several times.
bool isUsbDevice(const UsbDeviceRecord &record);

UsbWatcher::Change usbChangeForAction(const QByteArray &action);

// "usb#vid_3206&pid_4000#<serial or sysname>", with the prefix in upper case when asked.
// A device whose IDs cannot be read is still named, as vid_0000&pid_0000, so it never
// passes for a vendor's device.
QString usbDeviceName(const UsbDeviceRecord &record, bool upperCase);
