// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/usbdevicename.h"
#include "platform/usbwatcher.h"

#include <QFile>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <memory>

namespace {

// "KEY=value" lines, as udevadm prints them; anything else (event headers, banners) is skipped.
QMap<QByteArray, QByteArray> parseKeyValues(const QByteArray &text)
{
    // Splitting at the first '=' lets a value contain '='. Values are not trimmed, so "serial=   "
    // keeps its blanks, and a later duplicate key replaces an earlier one.
    QMap<QByteArray, QByteArray> map;
    for (const QByteArray &line : text.split('\n')) {
        const int eq = line.indexOf('=');
        // eq > 0 drops lines with no '=' or an empty key; a key part holding a space marks a line
        // that is no KEY=value.
        if (eq > 0 && !line.left(eq).contains(' ')) {
            map.insert(line.left(eq), line.mid(eq + 1));
        }
    }
    return map;
}

// A recorded `udevadm monitor --property --subsystem-match=usb` session, one record per event.
QList<UsbDeviceRecord> readMonitorLog(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    // Events are separated by blank lines; the extra one closes the last event.
    QList<UsbDeviceRecord> records;
    // The appended blank lines make the loop meet an empty line after the last event even when the
    // log does not end with one.
    const QList<QByteArray> lines = (file.readAll() + "\n\n").split('\n');
    QByteArray block;
    for (const QByteArray &line : lines) {
        // Whitespace-only lines separate events just as empty ones do.
        if (!line.trimmed().isEmpty()) {
            block += line + '\n';
            continue;
        }
        UsbDeviceRecord record;
        record.properties = parseKeyValues(block);
        // Blocks without any KEY=value line, such as banners, produce no record.
        if (!record.properties.isEmpty()) {
            records.append(record);
        }
        block.clear();
    }
    return records;
}

} // namespace

class TestUsbWatcher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void recordedEvents_data();
    void recordedEvents();
    void scannedNames_data();
    void scannedNames();
    void scanOnThisMachine();
    void monitoringStartsOrFailsCleanly();

private:
    // Loaded once in initTestCase and shared by every recordedEvents row, which finds its event by
    // SEQNUM.
    QList<UsbDeviceRecord> m_session;
};

void TestUsbWatcher::initTestCase()
{
    // Found through the source tree CTest names, whatever path the compiler recorded.
    m_session = readMonitorLog(qEnvironmentVariable("HC_SOURCE_DIR")
                               + QStringLiteral("/tests/platform/fixtures/udev-monitor-usb.txt"));
    QVERIFY(!m_session.isEmpty());
}

void TestUsbWatcher::recordedEvents_data()
{
    QTest::addColumn<QByteArray>("seqnum");
    // reported is whether isUsbDevice accepts the event; change and name are checked only for
    // accepted events.
    QTest::addColumn<bool>("reported");
    QTest::addColumn<UsbWatcher::Change>("change");
    QTest::addColumn<QString>("name");

    using C = UsbWatcher::Change;
    QTest::newRow("headset plugged in")
        << QByteArray("5312") << true << C::Arrival << "USB#VID_3206&PID_4000#20220913";
    QTest::newRow("its audio interface") << QByteArray("5313") << false << C::Other << QString();
    QTest::newRow("its HID interface") << QByteArray("5316") << false << C::Other << QString();
    QTest::newRow("HID driver bound") << QByteArray("5325") << false << C::Other << QString();
    // A bind action maps to Other but still yields the device's name.
    QTest::newRow("device driver bound")
        << QByteArray("5327") << true << C::Other << "USB#VID_3206&PID_4000#20220913";
    QTest::newRow("other vendor plugged in, no serial")
        << QByteArray("5331") << true << C::Arrival << "USB#VID_046D&PID_C52B#1-3";
    QTest::newRow("HID interface unbound") << QByteArray("5344") << false << C::Other << QString();
    QTest::newRow("HID interface removed") << QByteArray("5345") << false << C::Other << QString();
    // Once the device is gone only the kernel's keys are left: PRODUCT and the path.
    QTest::newRow("device driver unbound")
        << QByteArray("5350") << true << C::Other << "USB#VID_3206&PID_4000#1-2";
    QTest::newRow("headset unplugged")
        << QByteArray("5351") << true << C::Removal << "USB#VID_3206&PID_4000#1-2";
    QTest::newRow("other vendor unplugged")
        << QByteArray("5356") << true << C::Removal << "USB#VID_046D&PID_C52B#1-3";
}

void TestUsbWatcher::recordedEvents()
{
    QFETCH(QByteArray, seqnum);
    QFETCH(bool, reported);
    QFETCH(UsbWatcher::Change, change);
    QFETCH(QString, name);

    const auto it = std::find_if(m_session.cbegin(), m_session.cend(), [&](const auto &r) {
        return r.properties.value("SEQNUM") == seqnum;
    });
    // Fails if the fixture lacks the row's SEQNUM, rather than testing nothing.
    QVERIFY(it != m_session.cend());

    QCOMPARE(isUsbDevice(*it), reported);
    if (reported) {
        QCOMPARE(usbChangeForAction(it->properties.value("ACTION")), change);
        // With true, names get the upper-case prefix these rows expect; scannedNames passes false
        // and expects lower case.
        QCOMPARE(usbDeviceName(*it, true), name);
    }
}

// Devices as the start-up scan reads them, often without udevd (containers): then only the
// kernel's keys and sysfs are there.
void TestUsbWatcher::scannedNames_data()
{
    QTest::addColumn<QByteArray>("properties");
    QTest::addColumn<QByteArray>("sysattrs");
    QTest::addColumn<QString>("name");

    // The two keys every scanned record shares so that isUsbDevice accepts it.
    const QByteArray device = "SUBSYSTEM=usb\nDEVTYPE=usb_device\n";
    QTest::newRow("serial from sysfs")
        << device + "DEVPATH=/devices/pci0000:00/0000:00:14.0/usb1/1-2\nPRODUCT=3206/4000/100"
        << QByteArray("idVendor=3206\nidProduct=4000\nserial=20220913")
        << "usb#vid_3206&pid_4000#20220913";
    // The PRODUCT ids are hex: "2" is padded to "0002", and the sysfs serial is used as the
    // suffix.
    QTest::newRow("root hub, short product id padded")
        << device + "DEVPATH=/devices/pci0000:00/0000:00:14.0/usb1\nPRODUCT=1d6b/2/606"
        << QByteArray("serial=0000:00:14.0") << "usb#vid_1d6b&pid_0002#0000:00:14.0";
    QTest::newRow("behind a hub, no serial")
        << device + "DEVPATH=/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2.4\nPRODUCT=3206/4001/100"
        << QByteArray("idVendor=3206\nidProduct=4001") << "usb#vid_3206&pid_4001#1-2.4";
    // The empty ID_SERIAL_SHORT and the all-blank sysfs serial both count as absent, so the suffix
    // is 1-5, the last DEVPATH part.
    QTest::newRow("blank serial falls back to the sysname")
        << device + "DEVPATH=/devices/usb1/1-5\nPRODUCT=3206/4000/100\nID_SERIAL_SHORT="
        << QByteArray("serial=   ") << "usb#vid_3206&pid_4000#1-5";
    // The leading blank is trimmed; the inner space, the tab and the control byte each become '_',
    // giving AB_12__x.
    QTest::newRow("blanks and control bytes in a raw serial")
        << device + "DEVPATH=/devices/usb1/1-5\nPRODUCT=3206/4000/100"
        << QByteArray("serial= AB 12\t\x01x") << "usb#vid_3206&pid_4000#AB_12__x";
    // The consumer looks for its marker anywhere in the name; a serial must not fake one.
    QTest::newRow("serial imitating the vendor marker")
        << device
            + "DEVPATH=/devices/usb1/1-6\nPRODUCT=46d/c52b/"
              "1211\nID_SERIAL_SHORT=USB#VID_3206&PID_4000"
        << QByteArray() << "usb#vid_046d&pid_c52b#USB_VID_3206&PID_4000";
    QTest::newRow("ids unreadable") << device + "DEVPATH=/devices/usb1/1-7\nPRODUCT=garbage"
                                    << QByteArray() << "usb#vid_0000&pid_0000#1-7";
    // Cut to 16 bits, 0x13206 would pass for the headset's vendor.
    QTest::newRow("id wider than 16 bits")
        << device + "DEVPATH=/devices/usb1/1-7\nPRODUCT=13206/4000/100" << QByteArray()
        << "usb#vid_0000&pid_0000#1-7";
    // The 0x prefix makes the vendor id invalid, so both ids fall back to 0000 rather than 0032.
    QTest::newRow("id with a hex prefix")
        << device + "DEVPATH=/devices/usb1/1-7\nID_VENDOR_ID=0x32\nID_MODEL_ID=4000" << QByteArray()
        << "usb#vid_0000&pid_0000#1-7";
    // Unparsable udev ids give way to the sysfs idVendor and idProduct.
    QTest::newRow("bad udev ids, good sysfs ids")
        << device + "DEVPATH=/devices/usb1/1-8\nID_VENDOR_ID=zzzz\nID_MODEL_ID=4000"
        << QByteArray("idVendor=3206\nidProduct=4000") << "usb#vid_3206&pid_4000#1-8";
}

void TestUsbWatcher::scannedNames()
{
    QFETCH(QByteArray, properties);
    QFETCH(QByteArray, sysattrs);
    QFETCH(QString, name);

    UsbDeviceRecord record;
    record.properties = parseKeyValues(properties);
    record.sysattrs = parseKeyValues(sysattrs);
    QVERIFY(isUsbDevice(record));
    QCOMPARE(usbDeviceName(record, false), name);
}

// The build machine may have no USB bus at all; a real one has at least its root hubs.
void TestUsbWatcher::scanOnThisMachine()
{
    const std::unique_ptr<UsbWatcher> watcher(UsbWatcher::create());
    QStringList paths;
    QString error;
    // Success with an empty list is allowed; only a failure or an error message fails.
    QVERIFY(watcher->scanUsbDevices(paths, error));
    QVERIFY(error.isEmpty());

    // The ids must be four lower-case hex digits, and the suffix may hold only printable ASCII
    // without spaces, matching the sanitising shown in scannedNames.
    const QRegularExpression form(QStringLiteral("^usb#vid_[0-9a-f]{4}&pid_[0-9a-f]{4}#[!-~]*$"));
    for (const QString &path : qAsConst(paths)) {
        QVERIFY2(form.match(path).hasMatch(), qPrintable(path));
    }
    qInfo() << "USB devices present:" << paths;
}

// Containers may refuse netlink sockets; the program must then carry on without hot-plug.
void TestUsbWatcher::monitoringStartsOrFailsCleanly()
{
    std::unique_ptr<UsbWatcher> watcher(UsbWatcher::create());
    // The spy is attached before monitoring starts, so events arriving during the wait are caught.
    QSignalSpy spy(watcher.get(), &UsbWatcher::deviceChanged);
    const bool started = watcher->startMonitoring();
    qInfo() << "USB monitoring started:" << started;
    if (started) {
        // Starting a watcher that is already running must report success again.
        QVERIFY(watcher->startMonitoring());
    }
    // Runs the event loop for 50 ms so that queued hot-plug events can be delivered.
    QTest::qWait(50);
    for (const QList<QVariant> &event : qAsConst(spy)) {
        // Argument 1 of deviceChanged is the device name, in the upper-case form used for recorded
        // events.
        QVERIFY(event.at(1).toString().startsWith(QLatin1String("USB#VID_")));
    }
    watcher.reset();
}

QTEST_GUILESS_MAIN(TestUsbWatcher)
#include "tst_usbwatcher.moc"
