// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/usbwatcher.h"

#include "platform/udevusbwatcher.h"

// The one place that picks the platform's watcher.
using UsbWatcherImpl = UdevUsbWatcher;

UsbWatcher *UsbWatcher::create(QObject *parent)
{
    return new UsbWatcherImpl(parent);
}
