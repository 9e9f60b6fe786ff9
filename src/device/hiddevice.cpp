// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/hiddevice.h"

#include "device/devicetrace.h"
#include "device/headsetprotocol.h"
#include "device/threadsync.h"

#include <hidapi.h>

#include <QByteArray>

#include <cerrno>
#include <cstring>
#include <memory>

#include <unistd.h>

namespace {

// The four characters after this marker in an enumerated path are read as the product ID.
constexpr char PathMarker[] = "hid#vid_3206&pid_";
// sizeof counts the terminating NUL, which the search does not match.
constexpr int PathMarkerLength = sizeof(PathMarker) - 1;
using HeadsetProtocol::CommandHeader;
constexpr int HeaderSize = HeadsetProtocol::FrameHeaderSize;
constexpr int MaxPayload = HeadsetProtocol::MaxPayload;
// The same value as targetDevicePID's initial value: no product ID has been learnt yet.
constexpr quint16 NoProductId = 0xFFFF;
constexpr char UdevRule[] = "/usr/lib/udev/rules.d/70-headset-companion.rules";

quint8 checksum(const quint8 *bytes, int count)
{
    // Even the largest report (107 bytes of 0xFF) sums far below a quint64's range. Only the low
    // byte is kept: a sum of 0x1A3 gives 0xA3.
    quint64 sum = 0;
    for (int i = 0; i < count; ++i) {
        sum += bytes[i];
    }
    return quint8(sum & 0xFF);
}

// Four hexadecimal digits, nothing else: a path that merely starts like a number is not one.
quint16 parseProductId(const QByteArray &digits)
{
    // 0 means "unreadable". openLocked then opens by the enumerated device's own product ID.
    if (digits.size() != 4) {
        return 0;
    }
    quint16 value = 0;
    for (char c : digits) {
        const int digit = c >= '0' && c <= '9' ? c - '0'
            : c >= 'a' && c <= 'f'             ? c - 'a' + 10
            : c >= 'A' && c <= 'F'             ? c - 'A' + 10
                                               : -1;
        if (digit < 0) {
            return 0;
        }
        // For example, "4000" gives 0x4000, while "40g0" gives 0 at its third character.
        value = quint16(value << 4 | digit);
    }
    return value;
}

// A hidraw node without the udev rule is owned by root: hidapi then fails with EACCES.
// When hidapi's errno got lost on the way out, the node itself still tells.
bool accessDenied(const QByteArray &path, int openErrno)
{
    // hid_open's own errno is trusted first. The node check below only runs when that errno says
    // nothing.
    if (openErrno == EACCES || openErrno == EPERM) {
        return true;
    }
    // An empty or relative path cannot be checked with access().
    if (!path.startsWith('/')) {
        return false;
    }
    // errno is read right after access() fails, before any other call can change it.
    return ::access(path.constData(), R_OK | W_OK) != 0 && (errno == EACCES || errno == EPERM);
}

// hid_read_timeout returns a positive byte count, 0 when the timeout expires, or a negative value
// on error.
void traceRead(int count)
{
    if (count > 0) {
        qCDebug(deviceTrace) << "success reading " << count << " bytes back";
    } else if (count == 0) {
        qCDebug(deviceTrace) << "reading time out..";
    } else {
        qCDebug(deviceTrace) << "error occur when reading..";
    }
}

} // namespace

HidDevice::HidDevice() = default;

HidDevice::~HidDevice()
{
    closeDevice();
}

bool HidDevice::openDevice(bool showMessage, quint16 vendorId, quint16 productId,
                           OpenFailure *failure)
{
    Q_UNUSED(vendorId) // the headset's vendor is fixed
    OpenFailure text;
    bool opened = false;
    {
        // This blocks until the worker releases the lock, which can last a reply wait. Only the
        // failure text is copied out, and only after the lock is released.
        ThreadSync::Locker lock(m_deviceMutex);
        opened = openLocked(showMessage, productId, text);
    }
    if (failure) {
        *failure = text;
    }
    return opened;
}

HidDevice::OpenAttempt HidDevice::openDeviceUnlessBusy(bool showMessage, quint16 productId,
                                                       OpenFailure *failure)
{
    OpenFailure text;
    OpenAttempt attempt = OpenAttempt::InUse;
    {
        // If the lock is busy, the result is InUse and *failure gets an empty OpenFailure, so
        // nothing is told.
        ThreadSync::TryLocker lock(m_deviceMutex);
        if (lock.locked()) {
            attempt = openLocked(showMessage, productId, text) ? OpenAttempt::Opened
                                                               : OpenAttempt::Failed;
        }
    }
    if (failure) {
        *failure = text;
    }
    return attempt;
}

bool HidDevice::openLocked(bool showMessage, quint16 productId, OpenFailure &failure)
{
    const quint16 learnt = targetDevicePID;
    qCDebug(deviceTrace, "g_targetDevicePID : %x", learnt);
    // The first open uses the caller's product ID; every later one uses the learnt ID, including 0
    // after an unreadable marker, which enumerates every product of the vendor.
    const quint16 enumerationProductId = learnt == NoProductId ? productId : learnt;

    // Only the first device listed is used. The unique_ptr frees the whole list on every return
    // path.
    std::unique_ptr<hid_device_info, decltype(&hid_free_enumeration)> devices(
        hid_enumerate(VendorId, enumerationProductId), &hid_free_enumeration);
    if (!devices) {
        qCDebug(deviceTrace) << "device is not connected..";
        if (showMessage) {
            failure.boxText = QStringLiteral("device is not connected..");
        }
        m_lastOpenResult = OpenResult::NotFound;
        return false;
    }

    const QByteArray path(devices->path ? devices->path : "");
    qCDebug(deviceTrace) << "device path = " << path;
    const int marker = path.indexOf(PathMarker);
    if (marker >= 0) {
        const QByteArray digits = path.mid(marker + PathMarkerLength, 4);
        targetDevicePID = parseProductId(digits);
        qCDebug(deviceTrace) << "dstrpid = " << digits;
    } else {
        // hidraw paths (/dev/hidrawN) carry no marker; hidapi's record knows the product.
        targetDevicePID = devices->product_id;
        qCDebug(deviceTrace, "no product marker in the path, product from the device record: %x",
                devices->product_id);
    }
    const quint16 pid = targetDevicePID;
    qCDebug(deviceTrace, " targetDeviceVID %x g_targetDevicePID : %x", VendorId, pid);

    // Both 0 (unreadable) and 0xFFFF (none learnt) fall back to the enumeration's product ID.
    quint16 openProductId = pid >= 1 && pid <= 0xFFFE ? pid : enumerationProductId;
    // After an unreadable marker the enumeration asks for every product (0), but hid_open
    // matches product IDs exactly; the listed device's own product ID is the one to open.
    if (openProductId == 0) {
        openProductId = devices->product_id;
    }

    // errno is cleared so that a stale value left by an earlier call is not taken as hid_open's.
    errno = 0;
    hid_device *handle = hid_open(VendorId, openProductId, nullptr);
    const int openErrno = errno;
    if (!handle) {
        qCDebug(deviceTrace) << "open device fail..";
        const bool denied = accessDenied(path, openErrno);
        m_lastOpenResult = denied ? OpenResult::AccessDenied : OpenResult::Refused;
        if (denied) {
            qWarning().nospace() << "no permission to open the headset's device node " << path
                                 << "; the udev rule " << UdevRule
                                 << " grants it (install it, run 'udevadm control --reload' "
                                    "and plug the headset in again)";
        }
        failure.boxText = QStringLiteral("open device fail..");
        failure.accessDenied = denied;
        failure.nodePath = QString::fromLocal8Bit(path);
        return false;
    }
    // The old handle is closed only once a new one is open. A failed open keeps the previous
    // handle and m_path.
    if (m_handle) {
        hid_close(m_handle);
    }
    m_handle = handle;
    m_path = path;
    m_lastOpenResult = OpenResult::Opened;
    return true;
}

void HidDevice::sendCommand(quint8 command, const quint8 *payload, int length)
{
    ThreadSync::Locker lock(m_deviceMutex);
    if (!m_handle) {
        qCDebug(deviceTrace) << "device is not available..";
        return;
    }
    // Payloads of 0..100 bytes are accepted. A null payload is accepted only with length 0.
    if (length < 0 || length > MaxPayload || (length > 0 && !payload)) {
        qCDebug(deviceTrace) << "command" << command << "not sent: payload length" << length;
        return;
    }
    // The buffer is sized for the largest report: six header bytes, 100 payload bytes and one
    // checksum byte.
    quint8 report[MaxPayload + HeaderSize + 1];
    std::memcpy(report, CommandHeader.data(), CommandHeader.size());
    report[4] = command;
    report[5] = quint8(length);
    if (length > 0) {
        std::memcpy(report + HeaderSize, payload, size_t(length));
    }
    // For example, a 3-byte payload gives a 10-byte report whose byte 9 is the checksum of bytes
    // 0..8.
    const int size = length + HeaderSize + 1;
    report[size - 1] = checksum(report, size - 1);
    qCDebug(deviceTrace, "data size: %d vectorDataSum: %x , size: %d", length, report[size - 1],
            size);
    // No reply is kept, but the read still waits up to ReadTimeoutMs while the lock is held.
    writeAndRead(report, size, nullptr);
}

void HidDevice::sendAndReceive(QVector<quint8> &request, QVector<quint8> &reply)
{
    ThreadSync::Locker lock(m_deviceMutex);
    if (!m_handle) {
        qCDebug(deviceTrace) << "device is not available..";
        return;
    }
    // The caller's request is left unchanged. The checksum covers every request byte, the report
    // ID included.
    QVector<quint8> framed(request);
    framed.append(checksum(request.constData(), request.size()));
    writeAndRead(framed.constData(), framed.size(), &reply);
}

void HidDevice::writeAndRead(const quint8 *report, int size, QVector<quint8> *reply)
{
    const int written = hid_write(m_handle, report, size_t(size));
    qCDebug(deviceTrace)
        << "send data:"
        << QByteArray::fromRawData(reinterpret_cast<const char *>(report), size).toHex(' ');
    // A failed write is counted and skips the read, so the caller's reply stays as it was.
    if (written < 0) {
        ++m_failedWrites;
        qCDebug(deviceTrace) << "hid_write communication error...";
        return;
    }
    qCDebug(deviceTrace) << "success written " << written << " bytes";

    quint8 buffer[ReplySize] = {};
    const int count = hid_read_timeout(m_handle, buffer, ReplySize, ReadTimeoutMs);
    traceRead(count);
    // Appended, not replaced: each successful read adds ReplySize bytes after whatever the
    // caller's vector already held.
    if (reply && count > 0) {
        // The whole buffer, however much was read: unread bytes stay zero.
        for (quint8 byte : buffer) {
            reply->append(byte);
        }
        const char *text = reinterpret_cast<const char *>(buffer);
        qCDebug(deviceTrace) << QByteArray(text, int(qstrnlen(text, ReplySize)));
    }
}

void HidDevice::closeDevice()
{
    ThreadSync::Locker lock(m_deviceMutex);
    // m_path and targetDevicePID are kept, so devicePath() still reports the last node.
    if (m_handle) {
        hid_close(m_handle);
        m_handle = nullptr;
    }
}

QByteArray HidDevice::devicePath() const
{
    ThreadSync::Locker lock(m_deviceMutex);
    // A copy of its own, not one sharing m_path's bytes: the GUI thread may reopen and replace
    // m_path while the worker still compares what it got here.
    return QByteArray(m_path.constData(), m_path.size());
}

void HidDevice::shutdownHidApi()
{
    // Taken under the device lock, so no write or read on the handle runs while hidapi shuts down.
    ThreadSync::Locker lock(m_deviceMutex);
    hid_exit();
}
