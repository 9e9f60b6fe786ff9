// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/usbwatcher.h"

#include <memory>

class QSocketNotifier;
struct udev;
struct udev_monitor;

// The USB watcher on Linux: libudev's enumeration for the scan, and udevd's netlink
// broadcasts for hot-plug, read on the GUI thread through a socket notifier.
class UdevUsbWatcher : public UsbWatcher
{
    Q_OBJECT

public:
    explicit UdevUsbWatcher(QObject *parent = nullptr);
    ~UdevUsbWatcher() override;

    bool scanUsbDevices(QStringList &paths, QString &error) override;
    bool startMonitoring() override;

private:
    struct UdevDeleter
    {
        void operator()(udev *context) const;
    };
    struct MonitorDeleter
    {
        void operator()(udev_monitor *monitor) const;
    };

    udev *context();
    void readEvents();

    std::unique_ptr<udev, UdevDeleter> m_udev;
    std::unique_ptr<udev_monitor, MonitorDeleter> m_monitor;
    // Declared last so it goes first: it must stop watching before the socket is closed.
    std::unique_ptr<QSocketNotifier> m_notifier;
};
