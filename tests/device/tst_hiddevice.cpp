// SPDX-License-Identifier: GPL-3.0-or-later
// HidDevice against the virtual headset: what goes on the wire, how the headset is found
// and opened, and what each failure leaves behind.

#include "bytes.h"
#include "common/devicetestsupport.h"
#include "device/headsetmessages.h"
#include "device/hiddevice.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include <sys/stat.h>
#include <unistd.h>

using TestSupport::BoxRecorder;
using TestSupport::TraceRecorder;
using VirtualHeadset::DeviceSpec;
using VirtualHeadset::PathStyle;

// Registered so QFETCH can carry these enums through data columns.
Q_DECLARE_METATYPE(VirtualHeadset::PathStyle)
Q_DECLARE_METATYPE(VirtualHeadset::ReplyMode)
Q_DECLARE_METATYPE(VirtualHeadset::OpenMode)

class TestHidDevice : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void framing_data();
    void framing();
    void sendWithoutHandle();

    void noHeadset_data();
    void noHeadset();
    void openFailures_data();
    void openFailures();
    void deniedNodeWithoutErrno();
    void failedOpenKeepsPreviousHandle();
    void openSetsConnectedFlag();

    void productIdLearning_data();
    void productIdLearning();
    void unreadableMarkerListsEveryProductLater();
    void twoHeadsetsOpenTheFirstListed();
    void manyOpensHoldOneHandle();

    void unplugFailsTheWriteWithoutRead();
    void writeFailureLeavesReplyUnchanged();
    void replyModes_data();
    void replyModes();
    void versionQuery();

private:
    // Opening goes through the transport's owner so the boxes and the connection flag are
    // exercised too.
    bool open(bool showMessage = false)
    {
        // Through the transport's owner: it raises the boxes and keeps the connection flag.
        return CMainControl::getInstance()->openDevice(showMessage);
    }
    // The QByteArray's bytes are passed as the raw payload, with its length as the payload size.
    void send(const QByteArray &payloadHex, quint8 command)
    {
        m_device->sendCommand(command, reinterpret_cast<const quint8 *>(payloadHex.constData()),
                              payloadHex.size());
    }

    // Points at the owner's own member and is not owned here; init() sets it again for every test.
    HidDevice *m_device = nullptr;
};

void TestHidDevice::init()
{
    TestSupport::resetDeviceLink();
    m_device = &CMainControl::getInstance()->m_hidDevice;
}

void TestHidDevice::cleanup()
{
    m_device->closeDevice();
    // Closing the handle and resetting the headset makes the call and handle counts start from
    // zero in the next test.
    VirtualHeadset::reset();
}

void TestHidDevice::framing_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<QByteArray>("wire");

    // The wire form is header, command, payload length, payload, then the low byte of the sum of
    // everything before it. Empty: 0x117 + 0x35 + 0x00 = 0x14C, so the checksum is 4C.
    QTest::newRow("empty payload is seven bytes")
        << 0x35 << QByteArray() << bytesFromHex("4F 30 80 18 35 00 4C");
    QTest::newRow("surround off sums to 57")
        << 0x31 << bytesFromHex("02 01 01 02 02 01")
        << bytesFromHex("4F 30 80 18 31 06 02 01 01 02 02 01 57");
    QTest::newRow("payload kept in order")
        << 0x33 << bytesFromHex("02 00 07") << bytesFromHex("4F 30 80 18 33 03 02 00 07 56");
    // The header alone sums to 0x117; a full payload wraps the sum many times over.
    QTest::newRow("sum wraps, low byte kept")
        << 0x33 << QByteArray(100, char(0xFF))
        << bytesFromHex("4F 30 80 18 33 64") + QByteArray(100, char(0xFF)) + bytesFromHex("4A");
}

void TestHidDevice::framing()
{
    QFETCH(int, command);
    QFETCH(QByteArray, payload);
    QFETCH(QByteArray, wire);

    VirtualHeadset::attach();
    QVERIFY(open());
    send(payload, quint8(command));

    const auto reports = VirtualHeadset::reports();
    QCOMPARE(int(reports.size()), 1);
    QCOMPARE(hexOf(reports[0].bytes), hexOf(wire));
    // Every write is followed by exactly one read with a 300 ms timeout.
    QCOMPARE(VirtualHeadset::readCalls(), 1);
    QCOMPARE(VirtualHeadset::lastReadTimeout(), 300);
}

void TestHidDevice::sendWithoutHandle()
{
    TraceRecorder traces;
    VirtualHeadset::attach();
    // Nothing has been opened, so neither send path may write. Each logs the unavailable device
    // once, hence two matches.
    send(bytesFromHex("02 00 01"), 0x33);
    QVector<quint8> request = HeadsetMessages::versionRequest();
    QVector<quint8> reply;
    m_device->sendAndReceive(request, reply);

    QCOMPARE(VirtualHeadset::writeCalls(), 0);
    QVERIFY(reply.isEmpty());
    QCOMPARE(TraceRecorder::matching("device is not available..").size(), 2);
}

void TestHidDevice::noHeadset_data()
{
    QTest::addColumn<bool>("showMessage");
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("with message") << true << QStringList {"device is not connected.."};
    QTest::newRow("silent") << false << QStringList {};
}

void TestHidDevice::noHeadset()
{
    QFETCH(bool, showMessage);
    QFETCH(QStringList, boxes);
    BoxRecorder recorder;
    TraceRecorder traces;

    // No headset is attached, so the open fails before hid_open is called. The box appears only
    // when showMessage is true, while the trace is logged either way.
    QVERIFY(!open(showMessage));
    QCOMPARE(recorder.texts(), boxes);
    for (const QString &title : recorder.titles()) {
        QCOMPARE(title, QStringLiteral("Info"));
    }
    QCOMPARE(TraceRecorder::matching("device is not connected..").size(), 1);
    QCOMPARE(VirtualHeadset::openCalls(), 0);
    // The learnt product ID stays at 0xFFFF when nothing was found.
    QCOMPARE(int(m_device->targetDevicePID), 0xFFFF);
    QVERIFY(!CMainControl::getInstance()->m_deviceConnected);
}

void TestHidDevice::openFailures_data()
{
    QTest::addColumn<VirtualHeadset::OpenMode>("mode");
    QTest::addColumn<bool>("permissionTrace");

    QTest::newRow("refused") << VirtualHeadset::OpenMode::Refuse << false;
    QTest::newRow("permission denied") << VirtualHeadset::OpenMode::Denied << true;
}

void TestHidDevice::openFailures()
{
    QFETCH(VirtualHeadset::OpenMode, mode);
    QFETCH(bool, permissionTrace);
    BoxRecorder recorder;
    TraceRecorder traces;
    DeviceSpec headset;
    headset.style = PathStyle::Hidraw;
    const std::string node = VirtualHeadset::attach(headset);
    VirtualHeadset::setOpenMode(mode);

    // Shown whatever showMessage says.
    QVERIFY(!open(false));
    QCOMPARE(recorder.texts(), QStringList {"open device fail.."});
    QCOMPARE(recorder.titles(), QStringList {"Info"});
    QCOMPARE(TraceRecorder::matching("open device fail..").size(), 1);
    // A denied node is the missing udev rule: the box says so, names the node and gives the
    // two commands that install the rule, instead of leaving it to a terminal nobody reads.
    const QString detail = recorder.details().value(0);
    // Only a denied open gets the detail text with the node path and the udev commands; a plain
    // refusal has none.
    if (permissionTrace) {
        QVERIFY2(detail.contains(QString::fromStdString(node)), qPrintable(detail));
        QVERIFY2(detail.contains(QLatin1String("/usr/lib/udev/rules.d/")), qPrintable(detail));
        QVERIFY2(detail.contains(QLatin1String("udevadm control --reload")), qPrintable(detail));
    } else {
        QCOMPARE(detail, QString());
    }

    // The warning naming the rules file appears only for the denied case and names the node.
    const QStringList warnings
        = TraceRecorder::matching("70-headset-companion.rules", QtWarningMsg);
    QCOMPARE(warnings.size(), permissionTrace ? 1 : 0);
    if (permissionTrace) {
        QVERIFY2(warnings[0].contains(QString::fromStdString(node)), qPrintable(warnings[0]));
    }
    // A failed open leaves no handle open and the connection flag clear.
    QCOMPARE(VirtualHeadset::openHandleCount(), 0);
    QVERIFY(!CMainControl::getInstance()->m_deviceConnected);
}

void TestHidDevice::deniedNodeWithoutErrno()
{
    // A refused open whose errno says nothing: the node's own permissions tell. Root may open
    // any file, so this only shows for an ordinary user.
    if (::geteuid() == 0) {
        QSKIP("root passes every permission check");
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // A real file with mode 0 stands in as the node, so its permissions show the denial even when
    // the refused open leaves errno saying nothing.
    const QString node = dir.filePath("hidraw7");
    QFile file(node);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(::chmod(node.toLocal8Bit().constData(), 0) == 0);

    BoxRecorder recorder;
    TraceRecorder traces;
    DeviceSpec headset;
    headset.path = node.toStdString();
    VirtualHeadset::attach(headset);
    VirtualHeadset::setOpenMode(VirtualHeadset::OpenMode::Refuse);

    QVERIFY(!open());
    QCOMPARE(recorder.texts(), QStringList {"open device fail.."});
    // Exactly one warning names the node.
    QCOMPARE(TraceRecorder::matching(node, QtWarningMsg).size(), 1);
}

void TestHidDevice::failedOpenKeepsPreviousHandle()
{
    BoxRecorder recorder;
    VirtualHeadset::attach();
    QVERIFY(open());
    VirtualHeadset::setOpenMode(VirtualHeadset::OpenMode::Refuse);
    // The second open fails, but the handle from the first stays open and still carries the next
    // send.
    QVERIFY(!open());

    send(bytesFromHex("01 FF 00 00"), 0x35);
    QCOMPARE(int(VirtualHeadset::reportCount()), 1);
    QCOMPARE(VirtualHeadset::openHandleCount(), 1);
}

void TestHidDevice::openSetsConnectedFlag()
{
    VirtualHeadset::attach();
    QVERIFY(open());
    QVERIFY(CMainControl::getInstance()->m_deviceConnected);
}

void TestHidDevice::productIdLearning_data()
{
    // In these rows, a value of 0 before opening makes hid_enumerate ask for every product. The
    // 0xFFFF and 0x4000 rows ask for 0x4000.
    QTest::addColumn<int>("learntBefore");
    QTest::addColumn<int>("productId"); // in the device record
    QTest::addColumn<PathStyle>("style");
    QTest::addColumn<QString>("path"); // overrides the style when not empty
    QTest::addColumn<int>("learnt");
    QTest::addColumn<int>("enumerated"); // product ID asked of hid_enumerate

    // A lower-case "pid_" marker in a Windows-style path supplies the learnt product ID.
    QTest::newRow("marker path") << 0xFFFF << 0x4000 << PathStyle::Windows << QString() << 0x4000
                                 << 0x4000;
    QTest::newRow("marker path, every product listed")
        << 0 << 0x4ABC << PathStyle::Windows << QString() << 0x4ABC << 0;
    QTest::newRow("hidraw path: product from the record")
        << 0 << 0x4ABC << PathStyle::Hidraw << QString() << 0x4ABC << 0;
    // An upper-case PID_4001 is not read as a marker, so the learnt ID is the record's 0x4000, not
    // 4001.
    QTest::newRow("upper-case marker is no marker")
        << 0xFFFF << 0x4000 << PathStyle::Windows
        << QStringLiteral("\\\\?\\HID#VID_3206&PID_4001&MI_03#7&1&0&0000") << 0x4000 << 0x4000;
    // A lower-case marker whose digits do not parse, or that is cut short, makes the learnt ID 0.
    QTest::newRow("digits that do not parse")
        << 0xFFFF << 0x4000 << PathStyle::Windows
        << QStringLiteral("\\\\?\\hid#vid_3206&pid_40zz&mi_03#7&1&0&0000") << 0 << 0x4000;
    QTest::newRow("marker cut short")
        << 0xFFFF << 0x4000 << PathStyle::Windows << QStringLiteral("\\\\?\\hid#vid_3206&pid_40")
        << 0 << 0x4000;
    QTest::newRow("already learnt: only that product is asked for")
        << 0x4000 << 0x4000 << PathStyle::Hidraw << QString() << 0x4000 << 0x4000;
}

void TestHidDevice::productIdLearning()
{
    QFETCH(int, learntBefore);
    QFETCH(int, productId);
    QFETCH(PathStyle, style);
    QFETCH(QString, path);
    QFETCH(int, learnt);
    QFETCH(int, enumerated);

    DeviceSpec headset;
    headset.productId = quint16(productId);
    headset.style = style;
    headset.path = path.toStdString();
    VirtualHeadset::attach(headset);
    // The learnt ID is preset before opening; it decides which product hid_enumerate is asked for.
    m_device->targetDevicePID = quint16(learntBefore);

    QVERIFY(open());
    QCOMPARE(int(VirtualHeadset::lastEnumeratedProductId()), enumerated);
    QCOMPARE(int(m_device->targetDevicePID), learnt);
    QCOMPARE(VirtualHeadset::openHandleCount(), 1);
}

void TestHidDevice::unreadableMarkerListsEveryProductLater()
{
    BoxRecorder recorder;
    DeviceSpec unreadable;
    unreadable.path = "\\\\?\\hid#vid_3206&pid_xyzw&mi_03#7&1&0&0000";
    VirtualHeadset::attach(unreadable);
    QVERIFY(open());
    // The unreadable marker leaves the learnt ID at 0, so later opens enumerate every product.
    QCOMPARE(int(m_device->targetDevicePID), 0);

    DeviceSpec other;
    other.productId = 0x4001;
    // A second headset with another product ID is attached before reopening.
    VirtualHeadset::attach(other);
    QVERIFY(open());
    QCOMPARE(int(VirtualHeadset::lastEnumeratedProductId()), 0);
    // Still the first listed one, and still openable although hid_open wants exact IDs.
    send(QByteArray(), 0x35);
    QCOMPARE(VirtualHeadset::reports().back().devicePath, unreadable.path);
    QVERIFY(recorder.texts().isEmpty());
    // The reopen still uses the first headset's path, raises no box, and leaves a single handle
    // open.
    QCOMPARE(VirtualHeadset::openHandleCount(), 1);
}

void TestHidDevice::twoHeadsetsOpenTheFirstListed()
{
    // Two identical default headsets; the send must reach the first path listed.
    const std::vector<std::string> paths = VirtualHeadset::attach({DeviceSpec(), DeviceSpec()});
    QVERIFY(open());
    send(QByteArray(), 0x35);
    QCOMPARE(VirtualHeadset::reports().back().devicePath, paths[0]);
}

void TestHidDevice::manyOpensHoldOneHandle()
{
    VirtualHeadset::attach();
    for (int i = 0; i < 100; ++i) {
        QVERIFY(open());
    }
    // hid_open is called on every one of the 100 opens, yet only one handle is ever held;
    // closeDevice() then releases it.
    QCOMPARE(VirtualHeadset::openCalls(), 100);
    QCOMPARE(VirtualHeadset::openHandleCount(), 1);
    m_device->closeDevice();
    QCOMPARE(VirtualHeadset::openHandleCount(), 0);
}

void TestHidDevice::unplugFailsTheWriteWithoutRead()
{
    TraceRecorder traces;
    VirtualHeadset::attach();
    QVERIFY(open());
    VirtualHeadset::unplug();

    send(bytesFromHex("02 00 01"), 0x33);
    QCOMPARE(VirtualHeadset::writeCalls(), 1);
    // The write fails after the unplug, so no read follows it.
    QCOMPARE(VirtualHeadset::readCalls(), 0);
    QCOMPARE(TraceRecorder::matching("hid_write communication error...").size(), 1);
    // The handle is kept (removal only clears the connection flag elsewhere).
    QCOMPARE(VirtualHeadset::openHandleCount(), 1);
}

void TestHidDevice::writeFailureLeavesReplyUnchanged()
{
    VirtualHeadset::attach();
    QVERIFY(open());
    VirtualHeadset::setWritesFail(true);
    QVector<quint8> request = HeadsetMessages::versionRequest();
    QVector<quint8> reply {0xAA};
    m_device->sendAndReceive(request, reply);
    // The failed write leaves the caller's earlier 0xAA untouched and is followed by no read.
    QCOMPARE(reply, QVector<quint8> {0xAA});
    QCOMPARE(VirtualHeadset::readCalls(), 0);
}

void TestHidDevice::replyModes_data()
{
    QTest::addColumn<VirtualHeadset::ReplyMode>("mode");
    QTest::addColumn<int>("lateMs");
    QTest::addColumn<QString>("trace");

    QTest::newRow("at once") << VirtualHeadset::ReplyMode::Now << 0 << "success reading";
    QTest::newRow("short") << VirtualHeadset::ReplyMode::Short << 0 << "success reading";
    // The Late rows show the cutoff: 100 ms is inside the 300 ms read timeout, 800 ms is past it.
    QTest::newRow("late, within the timeout")
        << VirtualHeadset::ReplyMode::Late << 100 << "success reading";
    QTest::newRow("later than the timeout")
        << VirtualHeadset::ReplyMode::Late << 800 << "reading time out..";
    QTest::newRow("never") << VirtualHeadset::ReplyMode::Never << 0 << "reading time out..";
}

void TestHidDevice::replyModes()
{
    QFETCH(VirtualHeadset::ReplyMode, mode);
    QFETCH(int, lateMs);
    QFETCH(QString, trace);
    TraceRecorder traces;
    BoxRecorder recorder;
    VirtualHeadset::attach();
    QVERIFY(open());
    VirtualHeadset::setReplyMode(mode, lateMs);

    // Replies are never examined: whatever comes back, the next command goes out the same way.
    send(bytesFromHex("01 00 FF 00"), 0x35);
    QCOMPARE(TraceRecorder::matching(trace).size(), 1);
    QCOMPARE(VirtualHeadset::lastReadTimeout(), 300);
    send(bytesFromHex("01 00 00 FF"), 0x35);
    const auto reports = VirtualHeadset::reports();
    QCOMPARE(int(reports.size()), 2);
    // Command 0x35 with payload 01 00 00 FF is read by the headset as a single blue LED. This
    // shows the second command went out framed normally after every reply outcome.
    QCOMPARE(QString::fromStdString(reports[1].words), QStringLiteral("LED single 0,0,255"));
    QVERIFY(recorder.texts().isEmpty());
}

void TestHidDevice::versionQuery()
{
    VirtualHeadset::attach();
    VirtualHeadset::setVersion("ACME HEADSET HW:V1.2 FW:V3.4.5");
    QVERIFY(open());

    QVector<quint8> request = HeadsetMessages::versionRequest();
    QVector<quint8> reply {0xAA};
    m_device->sendAndReceive(request, reply);

    // 4E + 30 + 80 + 18 + 01 + 00 = 0x117, so the checksum byte on the wire is 17.
    QCOMPARE(hexOf(VirtualHeadset::reports().back().bytes), QStringLiteral("4E 30 80 18 01 00 17"));
    QCOMPARE(request.size(), 6); // the checksum goes on the wire, not into the caller's request
    // Appended after what the caller had: all 64 bytes, the text up to its zero.
    QCOMPARE(reply.size(), 65);
    QCOMPARE(int(reply[0]), 0xAA);
    // The text starts after the caller's byte and runs up to its zero terminator.
    const QByteArray text(reinterpret_cast<const char *>(reply.constData() + 1));
    QCOMPARE(text, QByteArray("ACME HEADSET HW:V1.2 FW:V3.4.5"));

    // A short reply still appends 64 bytes, zero beyond what was read.
    VirtualHeadset::setReplyMode(VirtualHeadset::ReplyMode::Short);
    QVector<quint8> shortReply;
    m_device->sendAndReceive(request, shortReply);
    // A short reply still appends all 64 bytes, zero past the 8 that were read.
    QCOMPARE(shortReply.size(), 64);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(shortReply.constData()), 8),
             QByteArray("ACME HEA"));
    QCOMPARE(int(shortReply[8]), 0);

    // No reply at all: nothing appended.
    VirtualHeadset::setReplyMode(VirtualHeadset::ReplyMode::Never);
    QVector<quint8> noReply;
    m_device->sendAndReceive(request, noReply);
    // With no reply before the timeout, nothing is appended.
    QVERIFY(noReply.isEmpty());
}

// The transport tests run with a core application but no GUI.
QTEST_GUILESS_MAIN(TestHidDevice)
#include "tst_hiddevice.moc"
