// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

// One writer per device among the user's processes: the program's queue worker and
// headsetctl each hold this lock around a whole message, its replies included, so that the
// three reports of an equalizer message never have another process's report between them.
//
// An advisory flock() on a file named after the device node, in the user's lock directory
// (device/lockdirectory.h). The lock file is opened afresh each time, so two threads of one
// process exclude each other as well. A lock that cannot be had — no lock directory, a file
// that is not ours, a holder that does not let go within WaitLimitMs — never stops a
// message: it goes out unlocked, and the trace says why.
//
// The handle a message goes out on is opened while the lock is held (CMainControl): hidraw
// hands every input report to every handle open at the time, so a handle opened under the lock
// holds no reply to another process's report, and the first reply read after our write is ours.
//
// Only ever taken off the GUI thread: the window must never wait for another process.
class DeviceWriterLock
{
public:
    // Longer than any one message holds it: an open and three reports of up to 300 ms each.
    static constexpr int WaitLimitMs = 3000;

    explicit DeviceWriterLock(const QByteArray &devicePath);
    ~DeviceWriterLock();
    DeviceWriterLock(const DeviceWriterLock &) = delete;
    DeviceWriterLock &operator=(const DeviceWriterLock &) = delete;

    bool held() const { return m_fd >= 0; }

    // The lock file of a device; empty when there is no lock directory.
    static QString lockFilePath(const QByteArray &devicePath);

private:
    int m_fd = -1;
};
