// SPDX-License-Identifier: GPL-3.0-or-later
// CMainControl's queue, its worker and the dispatcher, against the virtual headset.

#include "bytes.h"
#include "common/devicetestsupport.h"
#include "common/wireframe.h"
#include "device/cmessagequeuethread.h"
#include "device/headsetmessages.h"

#include <QElapsedTimer>
#include <QTest>

#include <thread>

using TestSupport::BoxRecorder;

namespace {

// Every test drives the one shared CMainControl instance, so state left by one test carries into
// the next unless init resets it.
CMainControl *control()
{
    return CMainControl::getInstance();
}

// Builds the exact report bytes expected for a command and payload, so each test compares against
// what the virtual headset recorded without writing out headers and checksums by hand.
QByteArray frame(quint8 command, const QByteArray &payload)
{
    return Wire::frameBytes(Wire::message(command, payload));
}

// Each report becomes one hex string, so a failed QCOMPARE shows which report differs and where.
QStringList wireOf(const std::vector<VirtualHeadset::Report> &reports)
{
    QStringList wire;
    for (const auto &report : reports) {
        wire << hexOf(report.bytes);
    }
    return wire;
}

QStringList wordsOf(const std::vector<VirtualHeadset::Report> &reports)
{
    QStringList words;
    for (const auto &report : reports) {
        words << QString::fromStdString(report.words);
    }
    return words;
}

// The messages still held in the control's queue, in order; the worker has already taken out any
// message it is sending.
QList<QByteArray> waiting()
{
    return control()->queuedMessages();
}

// The value is cast to quint8, so callers pass 0–8 here.
QByteArray position(int p)
{
    return HeadsetMessages::rotationPosition(quint8(p));
}

} // namespace

class TestMessageQueue : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanupTestCase();

    void compositeIsThreeReports();
    void compositeCopiesOnlyItsLengthByte();
    void simpleCommands_data();
    void simpleCommands();
    void dropped_data();
    void dropped();
    void absentHeadset();
    void unopenableHeadset();

    void fullQueueReplacesNewest();
    void eightWhileBusy();
    void deliversAfterLongIdle();
    void stopDiscardsPending();
    void unplugInTheMiddleOfAMessage();
    void enqueueWhileDispatching();
};

// Each test starts from a reset link with the virtual headset attached; tests that need it absent
// or refusing change that afterwards.
void TestMessageQueue::init()
{
    TestSupport::resetDeviceLink();
    VirtualHeadset::attach();
}

void TestMessageQueue::cleanupTestCase()
{
    TestSupport::resetDeviceLink();
}

// The sends here go through slotParseMessageData directly, so every report exists by the time the
// call returns and no waiting is needed.
void TestMessageQueue::compositeIsThreeReports()
{
    const QByteArray message = HeadsetMessages::equalizer(
        HeadsetMessages::environmentGains(HeadsetMessages::Environment::Outdoor));
    control()->slotParseMessageData(message);

    const auto reports = VirtualHeadset::reports();
    // The 88-byte equalizer message is three blocks of command and length plus payload: payload
    // bytes 2–39 and 42–79 go out as 0x21 reports and bytes 82–87 as one 0x31 report; bytes 0, 1,
    // 40, 41, 80 and 81 are not payload.
    QCOMPARE(wireOf(reports),
             (QStringList {hexOf(frame(0x21, message.mid(2, 38))),
                           hexOf(frame(0x21, message.mid(42, 38))),
                           hexOf(frame(0x31, message.mid(82, 6)))}));
    // Report size is 4 header bytes + command + length + payload + checksum: 4 + 1 + 1 + 38 + 1 =
    // 45, and 4 + 1 + 1 + 6 + 1 = 13 for the last block.
    QCOMPARE(int(reports[0].bytes.size()), 45);
    QCOMPARE(int(reports[1].bytes.size()), 45);
    QCOMPARE(int(reports[2].bytes.size()), 13);
    // Only the third report's words list all ten bands, which shows the headset put the two
    // earlier blocks together with the last one.
    QCOMPARE(QString::fromStdString(reports[2].words),
             QStringLiteral("EQ 32Hz -6dB 64Hz 0dB 125Hz -4dB 250Hz -6dB 500Hz 0dB 1kHz +7dB "
                            "2kHz +12dB 4kHz +10dB 8kHz +12dB 16kHz +12dB (outdoor)"));
    // One read follows each of the three written reports.
    QCOMPARE(VirtualHeadset::readCalls(), 3);
}

void TestMessageQueue::compositeCopiesOnlyItsLengthByte()
{
    QByteArray message = HeadsetMessages::equalizer(
        HeadsetMessages::environmentGains(HeadsetMessages::Environment::LivingRoom));
    // Only the first block's length byte is changed. The test still expects both 0x21 blocks to be
    // cut to 20 bytes, so that one byte sets the copy length for both.
    message[1] = 20;
    control()->slotParseMessageData(message);

    const auto reports = VirtualHeadset::reports();
    QCOMPARE(int(reports.size()), 3);
    // 20 copied bytes plus 18 zeros keep each 0x21 payload at 38, so both reports are still 45
    // bytes long.
    const QByteArray zeros(18, '\0');
    QCOMPARE(hexOf(reports[0].bytes), hexOf(frame(0x21, message.mid(2, 20) + zeros)));
    QCOMPARE(hexOf(reports[1].bytes), hexOf(frame(0x21, message.mid(42, 20) + zeros)));
    QCOMPARE(hexOf(reports[2].bytes), hexOf(frame(0x31, message.mid(82, 6))));

    // The largest length that fits: 46 bytes copied, 38 sent.
    VirtualHeadset::clearReports();
    // The next value, 47, is one of the dropped rows below.
    message[1] = 46;
    control()->slotParseMessageData(message);
    QCOMPARE(wireOf(VirtualHeadset::reports()),
             (QStringList {hexOf(frame(0x21, message.mid(2, 38))),
                           hexOf(frame(0x21, message.mid(42, 38))),
                           hexOf(frame(0x31, message.mid(82, 6)))}));
}

// Each row holds a message, the one report it must produce on the wire, and the words the headset
// logs for that report.
void TestMessageQueue::simpleCommands_data()
{
    QTest::addColumn<QByteArray>("message");
    QTest::addColumn<QByteArray>("wire");
    QTest::addColumn<QString>("words");

    // 0x35 with length 0 is still sent even though the headset rejects it. Only 4 header bytes +
    // 35 00 + checksum = 7 bytes are written.
    QTest::newRow("length 0 is one 7-byte report")
        << bytesFromHex("35 00") << bytesFromHex("4F 30 80 18 35 00 4C")
        << "REJECTED unknown command 0x35 length 0";
    // The length byte 03 limits the payload to 02 00 05, so the trailing FF FF never reach the
    // wire.
    QTest::newRow("bytes beyond the length stay behind")
        << bytesFromHex("33 03 02 00 05 FF FF") << bytesFromHex("4F 30 80 18 33 03 02 00 05 54")
        << "rotation position 5";
    QTest::newRow("surround on") << HeadsetMessages::surroundSwitch(true)
                                 << frame(0x31, bytesFromHex("02 01 01 02 02 02")) << "surround on";
    QTest::newRow("ENC off") << HeadsetMessages::noiseCancellation(false)
                             << frame(0x31, bytesFromHex("02 01 00 00 00 00 00")) << "ENC off";
    QTest::newRow("LED single") << HeadsetMessages::ledSingleColour(255, 0, 0)
                                << frame(0x35, bytesFromHex("01 FF 00 00")) << "LED single 255,0,0";
    QTest::newRow("LED breath") << HeadsetMessages::ledBreathing(205)
                                << frame(0x36, bytesFromHex("02 CD 00 00")) << "LED breath P=205";
    QTest::newRow("LED breath-single")
        << HeadsetMessages::ledSingleBreathing(195, 255, 255, 255)
        << frame(0x36, bytesFromHex("03 C3 FF FF FF")) << "LED breath-single P=195 255,255,255";
}

void TestMessageQueue::simpleCommands()
{
    QFETCH(QByteArray, message);
    QFETCH(QByteArray, wire);
    QFETCH(QString, words);
    // Records message boxes. Every row here must succeed without showing one.
    BoxRecorder boxes;

    control()->slotParseMessageData(message);
    const auto reports = VirtualHeadset::reports();
    QCOMPARE(wireOf(reports), QStringList {hexOf(wire)});
    QCOMPARE(wordsOf(reports), QStringList {words});
    QVERIFY(boxes.texts().isEmpty());
}

// Every row here must be refused before the device is even opened. Cases: commands 0x32 and 0x22
// are not sent; length 101 is refused even with all 101 bytes present; 35 04 has only 3 payload
// bytes; one byte and empty messages have no length byte; 87 bytes is one short of a full
// equalizer; 47 is one above the largest length that is accepted.
void TestMessageQueue::dropped_data()
{
    QTest::addColumn<QByteArray>("message");

    QByteArray tooLong = HeadsetMessages::equalizer({});
    tooLong[1] = 47;
    QTest::newRow("unknown command 0x32") << bytesFromHex("32 00");
    QTest::newRow("unknown command 0x22") << bytesFromHex("22 00");
    QTest::newRow("length byte 101") << bytesFromHex("31 65") + QByteArray(101, '\1');
    QTest::newRow("shorter than its length") << bytesFromHex("35 04 01 FF 00");
    QTest::newRow("one byte") << bytesFromHex("35");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("composite of 87 bytes") << HeadsetMessages::equalizer({}).left(87);
    QTest::newRow("composite with length byte 47") << tooLong;
}

void TestMessageQueue::dropped()
{
    QFETCH(QByteArray, message);
    BoxRecorder boxes;

    control()->slotParseMessageData(message);
    // No open call shows the message is checked before the device is touched, and no box shows the
    // drop is silent.
    QCOMPARE(VirtualHeadset::writeCalls(), 0);
    QCOMPARE(VirtualHeadset::openCalls(), 0);
    QVERIFY(boxes.texts().isEmpty());
}

// Four messages are queued with the headset unplugged, and the test waits for two boxes.
void TestMessageQueue::absentHeadset()
{
    // Through the worker: the box is asked for off the GUI thread and shown on it.
    BoxRecorder boxes;
    VirtualHeadset::unplug();
    control()->startMsgTask();
    control()->slotAddQueueMessageData(HeadsetMessages::surroundSwitch(true));
    control()->slotAddQueueMessageData(HeadsetMessages::equalizer({}));
    control()->slotAddQueueMessageData(HeadsetMessages::ledBreathing(10));
    control()->slotAddQueueMessageData(HeadsetMessages::equalizer({}));
    QVERIFY(boxes.waitFor(2));
    QCOMPARE(boxes.texts(),
             (QStringList {"device is not connected..", "device is not connected.."}));
    QCOMPARE(boxes.titles(), (QStringList {"Info", "Info"}));
    // The queue still drains, so a failed send does not keep its message waiting.
    QTRY_VERIFY(waiting().isEmpty());
    QCOMPARE(VirtualHeadset::writeCalls(), 0);
}

// Through the direct path, each message gives one box. The three-block equalizer also gives a
// single box, not one per block.
void TestMessageQueue::unopenableHeadset()
{
    BoxRecorder boxes;
    VirtualHeadset::setOpenMode(VirtualHeadset::OpenMode::Refuse);
    control()->slotParseMessageData(HeadsetMessages::surroundSwitch(true));
    control()->slotParseMessageData(HeadsetMessages::equalizer({}));
    QCOMPARE(boxes.texts(), (QStringList {"open device fail..", "open device fail.."}));
    QCOMPARE(VirtualHeadset::writeCalls(), 0);
}

// The worker is not started yet, so all eight messages stay queued. The cap is seven: the eighth
// message takes the place of the newest, position 7, and the older six stay.
void TestMessageQueue::fullQueueReplacesNewest()
{
    for (int i = 1; i <= 7; ++i) {
        control()->slotAddQueueMessageData(position(i));
    }
    const QByteArray b = HeadsetMessages::ledSingleColour(1, 2, 3);
    control()->slotAddQueueMessageData(b);
    const QList<QByteArray> expected {
        position(1), position(2), position(3), position(4), position(5), position(6), b};
    QCOMPARE(waiting(), expected);

    // Once started, the worker sends the seven kept messages in queue order.
    control()->startMsgTask();
    QVERIFY(VirtualHeadset::waitForReports(7, 5000));
    QCOMPARE(wordsOf(VirtualHeadset::reports()),
             (QStringList {"rotation position 1", "rotation position 2", "rotation position 3",
                           "rotation position 4", "rotation position 5", "rotation position 6",
                           "LED single 1,2,3"}));
    QTRY_VERIFY(waiting().isEmpty());
}

// Position 0 is stuck in a held write, so it is no longer in the queue. Positions 1–7 fill the
// seven slots, and position 8 then replaces position 7. That leaves eight reports: 0–6 and 8.
void TestMessageQueue::eightWhileBusy()
{
    control()->startMsgTask();
    VirtualHeadset::holdWrites(true);
    control()->slotAddQueueMessageData(position(0));
    // The message is read as already taken out of the queue, not counted against the cap, from
    // this point on.
    QVERIFY(VirtualHeadset::waitForHeldWrite(5000)); // the worker is inside the dispatch

    for (int i = 1; i <= 8; ++i) {
        control()->slotAddQueueMessageData(position(i));
    }
    QCOMPARE(waiting().size(), 7);
    VirtualHeadset::holdWrites(false);

    QVERIFY(VirtualHeadset::waitForReports(8, 5000));
    QTRY_VERIFY(waiting().isEmpty());
    QCOMPARE(wordsOf(VirtualHeadset::reports()),
             (QStringList {"rotation position 0", "rotation position 1", "rotation position 2",
                           "rotation position 3", "rotation position 4", "rotation position 5",
                           "rotation position 6", "rotation position 8"}));
}

// No upper bound is asserted on the delay after the idle period. The test only logs it and
// requires delivery within 5 s.
void TestMessageQueue::deliversAfterLongIdle()
{
    control()->startMsgTask();
    control()->slotAddQueueMessageData(position(1));
    QVERIFY(VirtualHeadset::waitForReports(1, 5000));

    // Long enough for the worker to give up polling and sleep on the condition.
    QTest::qWait(2300);
    QElapsedTimer timer;
    timer.start();
    control()->slotAddQueueMessageData(position(2));
    QVERIFY(VirtualHeadset::waitForReports(2, 5000));
    qInfo("sent %lld ms after enqueueing into a sleeping worker", timer.elapsed());
    QCOMPARE(wordsOf(VirtualHeadset::reports()).last(), QStringLiteral("rotation position 2"));
}

// Position 0 is held inside its write while positions 1 and 2 wait in the queue. Stopping lets the
// write of 0 finish and drops 1 and 2, so exactly one report remains.
void TestMessageQueue::stopDiscardsPending()
{
    control()->startMsgTask();
    VirtualHeadset::holdWrites(true);
    control()->slotAddQueueMessageData(position(0));
    QVERIFY(VirtualHeadset::waitForHeldWrite(5000));
    control()->slotAddQueueMessageData(position(1));
    control()->slotAddQueueMessageData(position(2));

    // stopMsgTask waits for the dispatch in progress, so the hold is let go from elsewhere.
    std::thread release([] {
        // The 100 ms delay gives stopMsgTask time to begin waiting before the held write is let
        // go.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        VirtualHeadset::holdWrites(false);
    });
    control()->stopMsgTask();
    release.join();

    QVERIFY(!control()->isMsgTaskRunning());
    QVERIFY(waiting().isEmpty());
    QCOMPARE(wordsOf(VirtualHeadset::reports()), QStringList {"rotation position 0"});

    // A stopped link starts again and delivers.
    control()->startMsgTask();
    control()->slotAddQueueMessageData(position(3));
    // Two reports in total: position 0 from before the stop and position 3 from after the restart.
    QVERIFY(VirtualHeadset::waitForReports(2, 5000));
}

void TestMessageQueue::unplugInTheMiddleOfAMessage()
{
    TestSupport::TraceRecorder traces;
    control()->startMsgTask();
    // The first equalizer block is written and then the headset unplugs, so the other two blocks
    // hit an absent device.
    VirtualHeadset::unplugAfterWrites(1);
    control()->slotAddQueueMessageData(HeadsetMessages::equalizer({}));
    // Both remaining blocks are still tried after the first failure, for three write calls; the
    // two failures each leave one trace line.
    QTRY_COMPARE(VirtualHeadset::writeCalls(), 3);
    QTRY_VERIFY(waiting().isEmpty());

    QCOMPARE(int(VirtualHeadset::reportCount()), 1);
    QCOMPARE(VirtualHeadset::readCalls(), 1); // none after the failed writes
    QCOMPARE(TestSupport::TraceRecorder::matching("hid_write communication error...").size(), 2);
}

void TestMessageQueue::enqueueWhileDispatching()
{
    // The window enqueues and opens the device (effect buttons) while the worker writes:
    // nothing is lost beyond the cap's rule, the last message is the last report, and one
    // handle remains.
    control()->startMsgTask();
    // In 300 rounds, i % 10 == 0 holds 30 times, and positions cycle 0–7. Messages may be replaced
    // under the cap, so the test checks only the last report, the queue draining, the handle count
    // and that each report was accepted.
    const int rounds = 300;
    for (int i = 0; i < rounds; ++i) {
        control()->slotAddQueueMessageData(position(i % 8));
        if (i % 10 == 0) {
            QVERIFY(control()->openDevice(true));
        }
    }
    const QByteArray last = HeadsetMessages::ledSingleColour(9, 9, 9);
    control()->slotAddQueueMessageData(last);
    // Nothing is queued after the LED message, so it is the newest and must be the last report
    // within 10 s.
    QTRY_VERIFY_WITH_TIMEOUT(!VirtualHeadset::reports().empty()
                                 && VirtualHeadset::reports().back().words == "LED single 9,9,9",
                             10000);
    QTRY_VERIFY(waiting().isEmpty());
    // Thirty opens from this thread, racing the worker, must still leave exactly one open handle.
    QCOMPARE(VirtualHeadset::openHandleCount(), 1);
    for (const auto &report : VirtualHeadset::reports()) {
        QVERIFY(report.accepted);
    }
}

QTEST_GUILESS_MAIN(TestMessageQueue)
#include "tst_messagequeue.moc"
