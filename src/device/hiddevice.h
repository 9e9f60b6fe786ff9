// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QMutex>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <atomic>

struct hid_device_;
typedef struct hid_device_ hid_device;

// The only code that talks to the headset: finds it among the HID devices of vendor
// 0x3206, keeps one open handle, frames command reports and writes them, then reads one
// reply with a short timeout. Every operation holds the device lock for its whole run.
class HidDevice
{
public:
    static constexpr quint16 VendorId = 0x3206;
    static constexpr quint16 DefaultProductId = 0x4000;
    static constexpr int ReplySize = 64;
    static constexpr int ReadTimeoutMs = 300;

    HidDevice();
    ~HidDevice();
    HidDevice(const HidDevice &) = delete;
    HidDevice &operator=(const HidDevice &) = delete;

    // What the user must be told of a failed open; the caller decides how to tell it
    // (CMainControl::openDevice).
    struct OpenFailure
    {
        QString boxText; // empty: nothing to tell
        bool accessDenied = false;
        QString nodePath; // the device node that was refused, when known
    };

    // True when a handle is held afterwards. `vendorId` is accepted for the callers'
    // sake; the vendor is always 0x3206. `productId` is the fallback product ID.
    // "device is not connected.." is told only when `showMessage`.
    bool openDevice(bool showMessage, quint16 vendorId, quint16 productId,
                    OpenFailure *failure = nullptr);
    // openDevice for the GUI thread, which must never wait for the headset: the worker keeps
    // the device lock across each report's reply wait. Opens as openDevice does when the lock
    // is free; when the worker holds it, it is using an open handle and nothing is touched.
    enum class OpenAttempt { Opened, Failed, InUse };
    OpenAttempt openDeviceUnlessBusy(bool showMessage, quint16 productId,
                                     OpenFailure *failure = nullptr);
    void sendCommand(quint8 command, const quint8 *payload, int length);
    void sendAndReceive(QVector<quint8> &request, QVector<quint8> &reply);

    // The node the transport opened last ("/dev/hidraw3"), kept after the handle is closed;
    // empty before the first open.
    QByteArray devicePath() const;

    // Shut hidapi down (after the version query); it starts again on the next use.
    void shutdownHidApi();

    // Let go of the held handle. The program never needs this (the handle lives as long as
    // the process); tests use it to start from a transport that has opened nothing.
    void closeDevice();
    // closeDevice, and the product ID forgotten again: the transport as at program start.
    // For tests, which start every case from it.
    void resetForTesting()
    {
        closeDevice();
        targetDevicePID = 0xFFFF;
    }

    // Product ID learnt from a device path; 0xFFFF until one was learnt. Written by the
    // transport on the worker and by device presence on the GUI thread.
    std::atomic<quint16> targetDevicePID {0xFFFF};

    // How the most recent openDevice ended, and how many writes failed so far: the boxes
    // tell a person, these tell a caller that answers with an exit status (headsetctl).
    enum class OpenResult { NotTried, Opened, NotFound, Refused, AccessDenied };
    OpenResult lastOpenResult() const { return m_lastOpenResult; }
    int failedWrites() const { return m_failedWrites; }

private:
    // Both expect m_deviceMutex held.
    bool openLocked(bool showMessage, quint16 productId, OpenFailure &failure);
    void writeAndRead(const quint8 *report, int size, QVector<quint8> *reply);

    mutable QMutex m_deviceMutex;
    hid_device *m_handle = nullptr;
    QByteArray m_path; // of the latest handle
    std::atomic<OpenResult> m_lastOpenResult {OpenResult::NotTried};
    std::atomic<int> m_failedWrites {0};
};
