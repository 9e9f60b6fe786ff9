// SPDX-License-Identifier: GPL-3.0-or-later
#include "headsetctl/headsetlink.h"

#include "device/cmaincontrol.h"
#include "device/devicewriterlock.h"
#include "device/headsetmessages.h"
#include "device/hiddevice.h"

#include <hidapi.h>

#include <QFile>

#include <memory>
#include <optional>

namespace HeadsetCtl {
namespace {

// Ships with the program; installing it is what lets the logged-in user open the hidraw node.
const char UdevRuleHint[]
    = "The udev rule 70-headset-companion.rules grants the logged-in user access: install it\n"
      "to /usr/lib/udev/rules.d/ (installing Headset Companion does; in the sources it is\n"
      "data/70-headset-companion.rules), run 'sudo udevadm control --reload', then unplug\n"
      "the headset and plug it in again.";

constexpr quint16 NoProductId = 0xFFFF;

HidDevice &transport()
{
    return CMainControl::getInstance()->m_hidDevice;
}

QString fromWide(const wchar_t *text)
{
    return text ? QString::fromWCharArray(text) : QString();
}

} // namespace

QString noHeadsetText(quint16 productId)
{
    if (productId == 0) {
        return QStringLiteral("no headset attached (no USB HID device of vendor 0x3206)");
    }
    return QStringLiteral("no headset of product %1 attached ('headsetctl list' shows the "
                          "attached ones)")
        .arg(productId, 4, 16, QLatin1Char('0'));
}

QList<HeadsetInfo> HeadsetLink::list(quint16 productId)
{
    std::unique_ptr<hid_device_info, decltype(&hid_free_enumeration)> devices(
        hid_enumerate(HidDevice::VendorId, productId), &hid_free_enumeration);
    QList<HeadsetInfo> headsets;
    for (const hid_device_info *device = devices.get(); device; device = device->next) {
        HeadsetInfo info;
        info.vendorId = device->vendor_id;
        info.productId = device->product_id;
        info.path = QString::fromLocal8Bit(device->path ? device->path : "");
        info.manufacturer = fromWide(device->manufacturer_string);
        info.product = fromWide(device->product_string);
        info.serialNumber = fromWide(device->serial_number);
        info.interfaceNumber = device->interface_number;
        headsets << info;
    }
    return headsets;
}

LinkResult HeadsetLink::open()
{
    HidDevice &hid = transport();
    // The program learns the product ID from the USB device list at start-up, before its
    // first open; without that the transport would look for product 0x4000 only.
    const QList<HeadsetInfo> headsets = list(m_productId);
    if (headsets.isEmpty() && m_productId != 0) {
        // Opening anyway would fall back to whatever product the transport knows.
        return {ExitNoHeadset, noHeadsetText(m_productId)};
    }
    if (!headsets.isEmpty()) {
        m_path = headsets.first().path;
        // The transport enumerates and opens the product it has learnt.
        if (m_productId != 0 || hid.targetDevicePID == NoProductId) {
            hid.targetDevicePID = headsets.first().productId;
        }
    }
    if (CMainControl::getInstance()->openDevice(true)) {
        return {};
    }
    return openFailure();
}

LinkResult HeadsetLink::openFailure() const
{
    const QString where = m_path.isEmpty() ? QString() : QStringLiteral(" (%1)").arg(m_path);
    switch (transport().lastOpenResult()) {
    case HidDevice::OpenResult::NotFound:
    case HidDevice::OpenResult::NotTried:
        return {ExitNoHeadset, noHeadsetText(m_productId)};
    case HidDevice::OpenResult::AccessDenied:
        return {ExitOpenRefused,
                QStringLiteral("no permission to open the headset%1.\n%2")
                    .arg(where, QLatin1String(UdevRuleHint))};
    case HidDevice::OpenResult::Refused:
    case HidDevice::OpenResult::Opened:
        break;
    }
    return {ExitOpenRefused, QStringLiteral("the headset%1 could not be opened").arg(where)};
}

LinkResult HeadsetLink::send(const QList<QByteArray> &messages)
{
    LinkResult result = open();
    CMainControl *control = CMainControl::getInstance();
    HidDevice &hid = control->m_hidDevice;
    for (int i = 0; i < messages.size() && result.code == ExitSuccess; ++i) {
        const int failedBefore = hid.failedWrites();
        // The dispatcher opens the headset again for every message, as in the program; an
        // unplug in between shows there.
        control->slotParseMessageData(messages.at(i));
        if (hid.lastOpenResult() != HidDevice::OpenResult::Opened) {
            result = openFailure();
        } else if (hid.failedWrites() != failedBefore) {
            result = {ExitWriteFailed, QStringLiteral("writing to the headset failed")};
        }
    }
    close();
    return result;
}

LinkResult HeadsetLink::version(QString &version, QString &reply)
{
    // The program may be writing to the headset too. Under the lock its reports wait, and the
    // handle opened under it holds none of its replies: the reply read is the version.
    const QList<HeadsetInfo> headsets = list(m_productId);
    std::optional<DeviceWriterLock> writer;
    if (!headsets.isEmpty()) {
        writer.emplace(QFile::encodeName(headsets.first().path));
    }
    LinkResult result = open();
    if (result.code != ExitSuccess) {
        return result;
    }
    HidDevice &hid = transport();
    QVector<quint8> request = HeadsetMessages::versionRequest();
    QVector<quint8> answer;
    const int failedBefore = hid.failedWrites();
    hid.sendAndReceive(request, answer);
    close();
    writer.reset();
    // As after the program's query: hidapi starts again on its next use.
    hid.shutdownHidApi();
    if (hid.failedWrites() != failedBefore) {
        return {ExitWriteFailed, QStringLiteral("writing the version query failed")};
    }
    if (answer.isEmpty()) {
        return {ExitWriteFailed, QStringLiteral("the headset did not answer the version query")};
    }
    const HeadsetMessages::VersionReply parsed = HeadsetMessages::versionFromReply(answer);
    reply = parsed.text;
    version = parsed.version;
    return result;
}

void HeadsetLink::close()
{
    // The program keeps its handle for the life of the process; this process ends here.
    transport().closeDevice();
}

} // namespace HeadsetCtl
