// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/usbdevicename.h"

#include <optional>
#include <utility>

namespace {

using UsbId = std::pair<quint16, quint16>;

// Strict on purpose: toUInt() would also take "0x", blanks and signs, and a value above
// 0xffff would print as more than the four digits the consumer reads.
std::optional<quint16> parseHexId(const QByteArray &text)
{
    if (text.isEmpty() || text.size() > 4) {
        return std::nullopt;
    }
    quint16 value = 0;
    for (const char c : text) {
        int digit;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return std::nullopt;
        }
        value = quint16(value * 16 + digit);
    }
    return value;
}

std::optional<UsbId> parseIdPair(const QByteArray &vendor, const QByteArray &product)
{
    const auto v = parseHexId(vendor);
    const auto p = parseHexId(product);
    if (v && p) {
        return UsbId {*v, *p};
    }
    return std::nullopt;
}

// udev's database first, then sysfs (containers often run without udevd), then the kernel's
// PRODUCT key, which is the only one a removal still carries.
UsbId usbId(const UsbDeviceRecord &record)
{
    if (auto id = parseIdPair(record.properties.value("ID_VENDOR_ID"),
                              record.properties.value("ID_MODEL_ID"))) {
        return *id;
    }
    if (auto id
        = parseIdPair(record.sysattrs.value("idVendor"), record.sysattrs.value("idProduct"))) {
        return *id;
    }
    // "vendor/product/bcdDevice", hex without leading zeros.
    const QList<QByteArray> product = record.properties.value("PRODUCT").split('/');
    if (product.size() == 3) {
        if (auto id = parseIdPair(product.at(0), product.at(1))) {
            return *id;
        }
    }
    return {0, 0};
}

// The serial comes straight from the device. A '#' in it could forge a second vendor marker
// inside the name, and the consumer searches the whole name for one.
QByteArray sanitizedInstance(const QByteArray &text)
{
    QByteArray out = text.trimmed();
    for (char &c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u >= 0x7f || c == '#') {
            c = '_';
        }
    }
    return out;
}

QByteArray instanceId(const UsbDeviceRecord &record)
{
    for (const QByteArray &serial :
         {record.properties.value("ID_SERIAL_SHORT"), record.sysattrs.value("serial")}) {
        QByteArray clean = sanitizedInstance(serial);
        if (!clean.isEmpty()) {
            return clean;
        }
    }
    // The sysname ("1-2"): the last part of the device path, the same on arrival and removal.
    const QByteArray devpath = record.properties.value("DEVPATH");
    return sanitizedInstance(devpath.mid(devpath.lastIndexOf('/') + 1));
}

} // namespace

bool isUsbDevice(const UsbDeviceRecord &record)
{
    return record.properties.value("SUBSYSTEM") == "usb"
        && record.properties.value("DEVTYPE") == "usb_device";
}

UsbWatcher::Change usbChangeForAction(const QByteArray &action)
{
    if (action == "add") {
        return UsbWatcher::Change::Arrival;
    }
    if (action == "remove") {
        return UsbWatcher::Change::Removal;
    }
    return UsbWatcher::Change::Other;
}

QString usbDeviceName(const UsbDeviceRecord &record, bool upperCase)
{
    const auto [vendor, product] = usbId(record);
    const QString prefix = QStringLiteral("usb#vid_%1&pid_%2#")
                               .arg(vendor, 4, 16, QLatin1Char('0'))
                               .arg(product, 4, 16, QLatin1Char('0'));
    return (upperCase ? prefix.toUpper() : prefix) + QString::fromLatin1(instanceId(record));
}
