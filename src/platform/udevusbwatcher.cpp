// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/udevusbwatcher.h"

#include "platform/usbdevicename.h"

#include <QSocketNotifier>
#include <QtDebug>

#include <libudev.h>

#include <cerrno>
#include <cstring>

namespace {

struct EnumerateDeleter
{
    void operator()(udev_enumerate *enumerate) const { udev_enumerate_unref(enumerate); }
};
struct DeviceDeleter
{
    void operator()(udev_device *device) const { udev_device_unref(device); }
};
using DevicePtr = std::unique_ptr<udev_device, DeviceDeleter>;

UsbDeviceRecord recordOf(udev_device *device)
{
    UsbDeviceRecord record;
    udev_list_entry *entry;
    udev_list_entry_foreach(entry, udev_device_get_properties_list_entry(device))
    {
        const char *value = udev_list_entry_get_value(entry);
        record.properties.insert(udev_list_entry_get_name(entry), value ? value : "");
    }
    // After a removal sysfs has nothing left to read; these simply come back empty.
    for (const char *name : {"idVendor", "idProduct", "serial"}) {
        if (const char *value = udev_device_get_sysattr_value(device, name)) {
            record.sysattrs.insert(name, value);
        }
    }
    return record;
}

} // namespace

void UdevUsbWatcher::UdevDeleter::operator()(udev *context) const
{
    udev_unref(context);
}

void UdevUsbWatcher::MonitorDeleter::operator()(udev_monitor *monitor) const
{
    udev_monitor_unref(monitor);
}

UdevUsbWatcher::UdevUsbWatcher(QObject *parent)
    : UsbWatcher(parent)
{
    // So that deviceChanged() can also cross threads or be recorded by QSignalSpy.
    qRegisterMetaType<UsbWatcher::Change>();
}

UdevUsbWatcher::~UdevUsbWatcher() = default;

udev *UdevUsbWatcher::context()
{
    if (!m_udev) {
        m_udev.reset(udev_new());
    }
    return m_udev.get();
}

bool UdevUsbWatcher::scanUsbDevices(QStringList &paths, QString &error)
{
    udev *ctx = context();
    const std::unique_ptr<udev_enumerate, EnumerateDeleter> enumerate(ctx ? udev_enumerate_new(ctx)
                                                                          : nullptr);
    // Only a missing udev fails here; on a machine with no USB bus libudev lists nothing.
    if (!enumerate || udev_enumerate_add_match_subsystem(enumerate.get(), "usb") < 0
        || udev_enumerate_add_match_property(enumerate.get(), "DEVTYPE", "usb_device") < 0
        || udev_enumerate_scan_devices(enumerate.get()) < 0) {
        error = QStringLiteral("获取设备失败");
        return false;
    }

    udev_list_entry *entry;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate.get()))
    {
        // A device can go between listing and opening; it is then simply not reported.
        const DevicePtr device(udev_device_new_from_syspath(ctx, udev_list_entry_get_name(entry)));
        if (!device) {
            continue;
        }
        const UsbDeviceRecord record = recordOf(device.get());
        if (isUsbDevice(record)) {
            paths.append(usbDeviceName(record, false));
        }
    }
    return true;
}

bool UdevUsbWatcher::startMonitoring()
{
    if (m_notifier) {
        return true;
    }
    udev *ctx = context();
    // udevd's group rather than the kernel's: udevd passes each event on once its rules have
    // run, with the keys of its database; the kernel's raw broadcast is meant for udevd alone.
    std::unique_ptr<udev_monitor, MonitorDeleter> monitor(
        ctx ? udev_monitor_new_from_netlink(ctx, "udev") : nullptr);
    if (!monitor) {
        qWarning() << "USB hot-plug unavailable: cannot open the udev monitor:" << strerror(errno);
        return false;
    }
    if (const int r
        = udev_monitor_filter_add_match_subsystem_devtype(monitor.get(), "usb", "usb_device");
        r < 0) {
        qWarning() << "USB hot-plug unavailable: cannot filter udev events:" << strerror(-r);
        return false;
    }
    if (const int r = udev_monitor_enable_receiving(monitor.get()); r < 0) {
        qWarning() << "USB hot-plug unavailable: cannot receive udev events:" << strerror(-r);
        return false;
    }
    const int fd = udev_monitor_get_fd(monitor.get());
    if (fd < 0) {
        qWarning() << "USB hot-plug unavailable: the udev monitor has no socket";
        return false;
    }

    m_monitor = std::move(monitor);
    m_notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &UdevUsbWatcher::readEvents);
    return true;
}

void UdevUsbWatcher::readEvents()
{
    // Drain the socket: a hub plugged in brings several devices in one burst.
    while (const DevicePtr device {udev_monitor_receive_device(m_monitor.get())}) {
        const UsbDeviceRecord record = recordOf(device.get());
        if (isUsbDevice(record)) {
            emit deviceChanged(usbChangeForAction(record.properties.value("ACTION")),
                               usbDeviceName(record, true));
        }
    }
}

// This platform's watcher, for a caller that is handed none (the program's main() builds its
// own and hands it down).
UsbWatcher *UsbWatcher::create(QObject *parent)
{
    return new UdevUsbWatcher(parent);
}
