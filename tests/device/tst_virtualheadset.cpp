// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated headset itself: the report table it accepts, the words it logs, and the
// hidapi behaviour the transport relies on. The end-to-end tests read its log, so a wrong
// word here misleads every later reader.

#include "bytes.h"
#include "common/wireframe.h"
#include "device/headsetmessages.h"
#include "virtual-headset/virtualheadset.h"

#include <hidapi.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

// `checksumDelta` spoils the checksum byte by that much.
std::vector<std::uint8_t> framed(const QByteArray &message, int checksumDelta = 0)
{
    // The checksum change wraps at 256 through the uint8 cast. For example, a last byte of 0x50
    // with delta 1 becomes 0x51.
    const QByteArray bytes = Wire::frameBytes(message);
    std::vector<std::uint8_t> report(bytes.begin(), bytes.end());
    report.back() = std::uint8_t(report.back() + checksumDelta);
    return report;
}

} // namespace

// Needed so Environment can be a QTest data column.
Q_DECLARE_METATYPE(HeadsetMessages::Environment)

class TestVirtualHeadset : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void decode_data();
    void decode();
    void equalizerInSequence_data();
    void equalizerInSequence();
    void logFile();
    void enumerationAndOpen();
    void replyContent();
};

void TestVirtualHeadset::init()
{
    // Clears the simulated headset before each test; several tests attach, unplug or change open
    // modes.
    VirtualHeadset::reset();
}

// Messages are unframed here; framed() adds the header and checksum, and a non-zero delta spoils
// the checksum.
void TestVirtualHeadset::decode_data()
{
    QTest::addColumn<QByteArray>("message"); // command, length, payload
    QTest::addColumn<int>("checksumDelta");
    QTest::addColumn<QString>("words");

    QTest::newRow("surround on") << HeadsetMessages::surroundSwitch(true) << 0 << "surround on";
    QTest::newRow("surround off") << HeadsetMessages::surroundSwitch(false) << 0 << "surround off";
    QTest::newRow("rotate") << HeadsetMessages::surroundRotate() << 0 << "rotate";
    QTest::newRow("reset") << HeadsetMessages::surroundReset() << 0 << "surround reset";
    QTest::newRow("ENC on") << HeadsetMessages::noiseCancellation(true) << 0 << "ENC on";
    QTest::newRow("ENC off") << HeadsetMessages::noiseCancellation(false) << 0 << "ENC off";
    QTest::newRow("rotation") << HeadsetMessages::rotationPosition(3) << 0 << "rotation position 3";
    QTest::newRow("LED single") << HeadsetMessages::ledSingleColour(255, 0, 0) << 0
                                << "LED single 255,0,0";
    QTest::newRow("LED breath") << HeadsetMessages::ledBreathing(205) << 0 << "LED breath P=205";
    QTest::newRow("LED breath-single") << HeadsetMessages::ledSingleBreathing(195, 255, 255, 255)
                                       << 0 << "LED breath-single P=195 255,255,255";
    // 0x31 with length 7 is a shape the headset knows, so an unknown payload is still named as a
    // surround command rather than rejected.
    QTest::newRow("unknown payload of a listed shape")
        << bytesFromHex("31 07 09 09 09 09 09 09 09") << 0
        << "surround command, unrecognised payload 09 09 09 09 09 09 09";
    QTest::newRow("unknown command")
        << bytesFromHex("32 00") << 0 << "REJECTED unknown command 0x32 length 0";
    // 0x33 is expected with three payload bytes, as in rotation 02 00 05. With length 2 it is
    // reported as an unknown command, so a command counts as known only together with its length.
    QTest::newRow("listed command, wrong length")
        << bytesFromHex("33 02 02 00") << 0 << "REJECTED unknown command 0x33 length 2";
    QTest::newRow("bad checksum") << HeadsetMessages::ledBreathing(205) << 1
                                  << "REJECTED command 0x36: bad checksum";
    // The length byte says 5, but only 01 FF 00 00 follow, so the frame is rejected before
    // decoding.
    QTest::newRow("length byte disagrees")
        << bytesFromHex("35 05 01 FF 00 00") << 0
        << "REJECTED command 0x35: length byte 5 but 4 payload bytes";
}

void TestVirtualHeadset::decode()
{
    QFETCH(QByteArray, message);
    QFETCH(int, checksumDelta);
    QFETCH(QString, words);
    // decode is called directly on the framed bytes, with no device opened.
    QCOMPARE(QString::fromStdString(VirtualHeadset::decode(framed(message, checksumDelta))), words);
}

void TestVirtualHeadset::equalizerInSequence_data()
{
    QTest::addColumn<HeadsetMessages::Environment>("environment");
    QTest::addColumn<QString>("words");

    QTest::newRow("outdoor") << HeadsetMessages::Environment::Outdoor
                             << "EQ 32Hz -6dB 64Hz 0dB 125Hz -4dB 250Hz -6dB 500Hz 0dB 1kHz +7dB "
                                "2kHz +12dB 4kHz +10dB 8kHz +12dB 16kHz +12dB (outdoor)";
    QTest::newRow("theater") << HeadsetMessages::Environment::Theater
                             << "EQ 32Hz +8dB 64Hz +8dB 125Hz +8dB 250Hz +8dB 500Hz +8dB 1kHz +8dB "
                                "2kHz 0dB 4kHz 0dB 8kHz 0dB 16kHz 0dB (theater)";
    QTest::newRow("no effect") << HeadsetMessages::Environment::NoEffect
                               << "EQ 32Hz 0dB 64Hz 0dB 125Hz 0dB 250Hz 0dB 500Hz 0dB 1kHz 0dB "
                                  "2kHz 0dB 4kHz 0dB 8kHz 0dB 16kHz 0dB (no effect)";
}

void TestVirtualHeadset::equalizerInSequence()
{
    QFETCH(HeadsetMessages::Environment, environment);
    QFETCH(QString, words);

    VirtualHeadset::attach();
    // The default device from attach() has these vendor and product IDs, as enumerationAndOpen
    // also shows.
    hid_device *dev = hid_open(0x3206, 0x4000, nullptr);
    QVERIFY(dev);
    const QByteArray message
        = HeadsetMessages::equalizer(HeadsetMessages::environmentGains(environment));
    // The blocks are written raw through hidapi with their command and length bytes: bytes 0–39,
    // 40–79 and 80–87. This is the same split the dispatcher uses.
    for (const QByteArray &block : {message.mid(0, 40), message.mid(40, 40), message.mid(80, 8)}) {
        const auto report = framed(block);
        QCOMPARE(hid_write(dev, report.data(), report.size()), int(report.size()));
    }
    hid_close(dev);

    const auto reports = VirtualHeadset::reports();
    QCOMPARE(int(reports.size()), 3);
    // The first two blocks log only their own five bands. The third logs all ten with the
    // environment name.
    QVERIFY(QString::fromStdString(reports[0].words).startsWith("EQ bands 1-5: 32Hz"));
    QVERIFY(QString::fromStdString(reports[1].words).startsWith("EQ bands 6-10: 1kHz"));
    QCOMPARE(QString::fromStdString(reports[2].words), words);
    for (const auto &report : reports) {
        QVERIFY(report.accepted);
    }
}

void TestVirtualHeadset::logFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("decoded.log");
    VirtualHeadset::setLogPath(path.toStdString());
    VirtualHeadset::attach();
    hid_device *dev = hid_open(0x3206, 0x4000, nullptr);
    QVERIFY(dev);
    // The log must hold a good report, an unknown command whose checksum is still fine, and a
    // surround report whose checksum is off by 3.
    for (const auto &report :
         {framed(HeadsetMessages::ledSingleColour(255, 0, 0)), framed(bytesFromHex("32 00")),
          framed(HeadsetMessages::surroundSwitch(true), 3)}) {
        hid_write(dev, report.data(), report.size());
    }
    VirtualHeadset::unplug();
    const std::vector<std::uint8_t> after = framed(HeadsetMessages::surroundSwitch(false));
    // A write after unplugging returns -1 and is also logged.
    QCOMPARE(hid_write(dev, after.data(), after.size()), -1);
    hid_close(dev);
    VirtualHeadset::setLogPath("");

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString log = QString::fromUtf8(file.readAll());
    QVERIFY2(log.contains("LED single 255,0,0  [4F 30 80 18 35 04 01 FF 00 00 50]  checksum ok"),
             qPrintable(log));
    QVERIFY2(
        log.contains("REJECTED unknown command 0x32 length 0  [4F 30 80 18 32 00 49]  checksum ok"),
        qPrintable(log));
    QVERIFY2(log.contains("BAD checksum"), qPrintable(log));
    QVERIFY2(log.contains("write failed: device unplugged"), qPrintable(log));
}

void TestVirtualHeadset::enumerationAndOpen()
{
    // With nothing attached, enumeration finds no device.
    QCOMPARE(hid_enumerate(0x3206, 0), nullptr);
    VirtualHeadset::DeviceSpec second;
    second.productId = 0x4001;
    second.style = VirtualHeadset::PathStyle::Hidraw;
    VirtualHeadset::DeviceSpec stranger;
    stranger.vendorId = 0x1234;
    // The default spec, a hidraw device with product 0x4001, and one with another vendor are
    // attached. Enumerating vendor 0x3206 must skip the stranger and list exactly two.
    const auto paths = VirtualHeadset::attach({VirtualHeadset::DeviceSpec(), second, stranger});

    hid_device_info *all = hid_enumerate(0x3206, 0);
    QVERIFY(all && all->next && !all->next->next);
    QCOMPARE(QString(all->path), QString::fromStdString(paths[0]));
    QVERIFY(QString(all->path).contains("hid#vid_3206&pid_4000"));
    // The second device is hidraw style, so its path is /dev/hidraw1.
    QCOMPARE(QString(all->next->path), QStringLiteral("/dev/hidraw1"));
    QCOMPARE(int(all->next->product_id), 0x4001);
    hid_free_enumeration(all);

    // A product ID of 0 lists every product in enumeration; here the exact ID narrows the list to
    // one.
    hid_device_info *one = hid_enumerate(0x3206, 0x4001);
    QVERIFY(one && !one->next);
    hid_free_enumeration(one);

    // Exact IDs only, as hidapi does.
    QCOMPARE(hid_open(0x3206, 0, nullptr), nullptr);
    hid_device *byPath = hid_open_path("/dev/hidraw1");
    QVERIFY(byPath);
    // The handle count rises on opening and falls on closing, which lets the other tests detect a
    // leaked handle.
    QCOMPARE(VirtualHeadset::openHandleCount(), 1);
    hid_close(byPath);
    QCOMPARE(VirtualHeadset::openHandleCount(), 0);

    VirtualHeadset::setOpenMode(VirtualHeadset::OpenMode::Denied);
    // errno is cleared first so the EACCES can only come from this refused open.
    errno = 0;
    QCOMPARE(hid_open(0x3206, 0x4000, nullptr), nullptr);
    QCOMPARE(errno, EACCES);
}

void TestVirtualHeadset::replyContent()
{
    VirtualHeadset::attach();
    VirtualHeadset::setVersion("HW 1 FW 2");
    hid_device *dev = hid_open(0x3206, 0x4000, nullptr);
    QVERIFY(dev);
    // A version query uses a header beginning 4E instead of the 4F used by commands.
    const std::vector<std::uint8_t> query {0x4E, 0x30, 0x80, 0x18, 0x01, 0x00, 0x17};
    QCOMPARE(hid_write(dev, query.data(), query.size()), 7);
    unsigned char reply[64];
    QCOMPARE(hid_read_timeout(dev, reply, sizeof reply, 300), 64);
    // Building a QByteArray from the buffer stops at the first zero byte, so this checks only the
    // version text at the start of the 64-byte reply.
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(reply)), QByteArray("HW 1 FW 2"));
    QCOMPARE(QString::fromStdString(VirtualHeadset::reports().back().words),
             QStringLiteral("version query"));

    // Nothing written since: nothing to read.
    QCOMPARE(hid_read_timeout(dev, reply, sizeof reply, 0), 0);
    VirtualHeadset::unplug();
    // After unplugging, a read fails with -1 instead of timing out with 0.
    QCOMPARE(hid_read_timeout(dev, reply, sizeof reply, 300), -1);
    hid_close(dev);
}

QTEST_APPLESS_MAIN(TestVirtualHeadset)
#include "tst_virtualheadset.moc"
