// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/usbwatcher.h"

// Device presence without a USB bus: the scan answers with the names a test gives, and
// inject() plays a change as the platform watcher would report it.
class FakeUsbWatcher : public UsbWatcher
{
    Q_OBJECT

public:
    explicit FakeUsbWatcher(QStringList present = {}, QObject *parent = nullptr)
        : UsbWatcher(parent)
        , m_present(std::move(present))
    {
    }

    bool scanUsbDevices(QStringList &paths, QString &) override
    {
        paths = m_present;
        return true;
    }
    bool startMonitoring() override
    {
        monitoring = true;
        return true;
    }
    void inject(UsbWatcher::Change change, const QString &name)
    {
        emit deviceChanged(change, name);
    }

    bool monitoring = false;

private:
    QStringList m_present;
};
