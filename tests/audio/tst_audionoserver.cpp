// SPDX-License-Identifier: GPL-3.0-or-later
// No sound server at start: PULSE_SERVER names a socket nobody listens on (set by CMake).
// The program's own endpoints are used, as in the real program.
#include "messagelog.h"
#include "pages/microphonespeakerpage.h"

#include <QDial>
#include <QLCDNumber>
#include <QPushButton>
#include <QtTest>

class tst_AudioNoServer : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        QVERIFY2(qEnvironmentVariable("PULSE_SERVER").contains("no-sound-server"),
                 "run through ctest, which points PULSE_SERVER at a dead socket");
    }

    void pageComesUpAndTracesTheFailure()
    {
        MessageLog log;
        microphoneSpeakerPage page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));

        QTRY_VERIFY2(log.hasWarning("getVolume(1) failed at ConnectSoundServer"),
                     qPrintable(log.warnings().join('\n')));
        QTRY_VERIFY2(log.hasWarning("getVolume(0) failed at ConnectSoundServer"),
                     qPrintable(log.warnings().join('\n')));
        QCOMPARE(page.findChild<QLCDNumber *>("microphoneLcdNumber")->intValue(), 0);
        QCOMPARE(page.findChild<QLCDNumber *>("speakerLcdNumber")->intValue(), 0);

        // Still usable: every action is traced and shown, none ends the program.
        log.clear();
        page.findChild<QDial *>("speakerAdjust")->setValue(25);
        QTest::mouseClick(page.findChild<QPushButton *>("microphoneDisableButton"), Qt::LeftButton);
        QTRY_VERIFY(log.hasWarning("adjustVolume(0, 25) failed at ConnectSoundServer"));
        QTRY_VERIFY(log.hasWarning("adjustVolume(0, -2) failed at ConnectSoundServer"));
        QTRY_VERIFY(log.hasWarning("adjustVolume(1, -1) failed at ConnectSoundServer"));
        QCOMPARE(page.findChild<QLCDNumber *>("speakerLcdNumber")->intValue(), 25);
        QVERIFY(page.findChild<QPushButton *>("microphoneDisableButton")->isChecked());
    }
};

QTEST_MAIN(tst_AudioNoServer)
#include "tst_audionoserver.moc"
