#include "usbwatcher.h"

#include "udevusbwatcher.h"

// The one place that picks the platform's watcher.
using UsbWatcherImpl = UdevUsbWatcher;

UsbWatcher *UsbWatcher::create(QObject *parent)
{
    return new UsbWatcherImpl(parent);
}
