// SPDX-License-Identifier: GPL-3.0-or-later
// The page and the libpulse endpoints against a real sound server (the test server that
// scripts/test starts and names in PULSE_SERVER), with pactl as the observer and as the
// "other mixer" whose changes the page follows.
#include "messagelog.h"
#include "pactl.h"
#include "pages/microphonespeakerpage.h"
#include "platform/audioendpoints.h"

#include <QDial>
#include <QLCDNumber>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

#include <memory>

namespace {

// Every device starts a test at this volume, unmuted, with the usual defaults.
constexpr int StartPercent = 75;

// Generous: only a page that never catches up comes near it.
constexpr int SettleMs = 10000;

int rawFor(int percent)
{
    return int(qint64(65536) * percent / 100);
}

// The endpoints' latest reading of `deviceType`, as a whole percentage; -1 without one.
int shownPercent(const AudioEndpoints &endpoints, int deviceType)
{
    AudioEndpointState state;
    return endpoints.state(deviceType, state).ok() ? qRound(state.volume * 100) : -1;
}

} // namespace

class tst_PulseAudioEndpoints : public QObject
{
    Q_OBJECT

private:
    Pactl m_pactl;
    std::unique_ptr<microphoneSpeakerPage> m_page;

    // The program's own endpoints, as in the real program; back once the page shows both
    // readings (a reading names its device).
    void openPage()
    {
        m_page = std::make_unique<microphoneSpeakerPage>();
        m_page->show();
        QTRY_VERIFY_WITH_TIMEOUT(
            !dial(true)->toolTip().isEmpty() && !dial(false)->toolTip().isEmpty(), SettleMs);
    }

    QDial *dial(bool microphone) const
    {
        return m_page->findChild<QDial *>(microphone ? "microphoneAdjust" : "speakerAdjust");
    }

    QLCDNumber *lcd(bool microphone) const
    {
        return m_page->findChild<QLCDNumber *>(microphone ? "microphoneLcdNumber"
                                                          : "speakerLcdNumber");
    }

    bool showsMute(bool microphone) const
    {
        const auto *picture = m_page->findChild<QLabel *>(microphone ? "micPhoneMutePicture"
                                                                     : "speakerMutePicture");
        return !picture->isHidden() && !picture->pixmap(Qt::ReturnByValue).isNull();
    }

    static QString kind(bool microphone) { return microphone ? "source" : "sink"; }
    static QString defaultDevice(bool microphone)
    {
        return microphone ? "@DEFAULT_SOURCE@" : "@DEFAULT_SINK@";
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
        if (!m_pactl.answers()) {
            QSKIP("No test sound server: start one with `scripts/pulse-test-server start <dir>` "
                  "and export the PULSE_SERVER it prints (scripts/test does this).");
        }
        if (m_pactl.volumes("source", "test_source_mono").isEmpty()
            || m_pactl.volumes("sink", "test_sink2").isEmpty()) {
            QSKIP("PULSE_SERVER is not a server started by scripts/pulse-test-server "
                  "(test_sink2 and test_source_mono are missing); these tests change its volumes.");
        }
    }

    void init()
    {
        QVERIFY(m_pactl.run({"set-default-sink", "test_sink"}));
        QVERIFY(m_pactl.run({"set-default-source", "test_source"}));
        const QString start = QString::number(rawFor(StartPercent));
        for (const auto &[k, device] : {std::pair<QString, QString> {"sink", "test_sink"},
                                        {"sink", "test_sink2"},
                                        {"source", "test_source"},
                                        {"source", "test_source_mono"}}) {
            QVERIFY(m_pactl.run({"set-" + k + "-volume", device, start}));
            QVERIFY(m_pactl.run({"set-" + k + "-mute", device, "0"}));
        }
    }

    void cleanup() { m_page.reset(); }

    // The percentage maps linearly onto the server's scale (56 % is 65536 * 56 / 100), on
    // every channel of the default device, and moving a dial unmutes it.
    void dialSetsTheDefaultDevice_data()
    {
        QTest::addColumn<bool>("microphone");
        QTest::addColumn<int>("percent");
        QTest::newRow("microphone 56") << true << 56;
        QTest::newRow("microphone 0") << true << 0;
        QTest::newRow("microphone 1") << true << 1;
        QTest::newRow("speaker 56") << false << 56;
        QTest::newRow("speaker 100") << false << 100;
    }

    void dialSetsTheDefaultDevice()
    {
        QFETCH(bool, microphone);
        QFETCH(int, percent);
        QVERIFY(m_pactl.run({"set-" + kind(microphone) + "-mute", defaultDevice(microphone), "1"}));
        openPage();

        dial(microphone)->setValue(percent);

        QTRY_COMPARE_WITH_TIMEOUT(m_pactl.muted(kind(microphone), defaultDevice(microphone)), 0,
                                  SettleMs);
        QCOMPARE(m_pactl.volumes(kind(microphone), defaultDevice(microphone)),
                 (QVector<int> {rawFor(percent), rawFor(percent)}));
        QCOMPARE(m_pactl.percents(kind(microphone), defaultDevice(microphone)),
                 (QVector<int> {percent, percent}));
        QTRY_VERIFY_WITH_TIMEOUT(!showsMute(microphone), SettleMs);
        QCOMPARE(lcd(microphone)->intValue(), percent);
    }

    // Opening the page shows the server's volume rounded to a whole percentage, its mute
    // state and the device's name, and leaves the server exactly as it was. Any write would
    // have gone out before the readings on the one connection, so once they are shown pactl
    // would see it.
    void openingShowsTheSystemAndChangesNothing_data()
    {
        QTest::addColumn<int>("micRaw");
        QTest::addColumn<int>("speakerRaw");
        QTest::addColumn<bool>("muted");
        QTest::addColumn<int>("micShown");
        QTest::addColumn<int>("speakerShown");
        QTest::newRow("57 % and 30 %, muted") << rawFor(57) << rawFor(30) << true << 57 << 30;
        QTest::newRow("what a 56 % write leaves") << rawFor(56) << rawFor(56) << false << 56 << 56;
        QTest::newRow("silent") << 0 << 0 << false << 0 << 0;
        QTest::newRow("amplified to 150 %") << 98304 << 65536 << false << 100 << 100;
    }

    void openingShowsTheSystemAndChangesNothing()
    {
        QFETCH(int, micRaw);
        QFETCH(int, speakerRaw);
        QFETCH(bool, muted);
        QFETCH(int, micShown);
        QFETCH(int, speakerShown);
        const QString mute = muted ? "1" : "0";
        QVERIFY(m_pactl.run({"set-source-volume", "test_source", QString::number(micRaw)}));
        QVERIFY(m_pactl.run({"set-sink-volume", "test_sink", QString::number(speakerRaw)}));
        QVERIFY(m_pactl.run({"set-source-mute", "test_source", mute}));
        QVERIFY(m_pactl.run({"set-sink-mute", "test_sink", mute}));

        openPage();

        QTRY_COMPARE_WITH_TIMEOUT(lcd(true)->intValue(), micShown, SettleMs);
        QCOMPARE(dial(true)->value(), micShown);
        QTRY_COMPARE_WITH_TIMEOUT(lcd(false)->intValue(), speakerShown, SettleMs);
        QCOMPARE(dial(false)->value(), speakerShown);
        QTRY_COMPARE_WITH_TIMEOUT(showsMute(true), muted, SettleMs);
        QTRY_COMPARE_WITH_TIMEOUT(showsMute(false), muted, SettleMs);
        QTRY_COMPARE_WITH_TIMEOUT(dial(true)->toolTip(), QString("Test Microphone"), SettleMs);
        QTRY_COMPARE_WITH_TIMEOUT(dial(false)->toolTip(), QString("Test Speaker"), SettleMs);
        QCOMPARE(m_pactl.volumes("source", "test_source"), (QVector<int> {micRaw, micRaw}));
        QCOMPARE(m_pactl.volumes("sink", "test_sink"), (QVector<int> {speakerRaw, speakerRaw}));
        QCOMPARE(m_pactl.muted("source", "test_source"), int(muted));
        QCOMPARE(m_pactl.muted("sink", "test_sink"), int(muted));
    }

    void muteButtonsShowInPactl_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("microphone");
        QTest::addColumn<int>("muted");
        QTest::newRow("mute microphone") << "microphoneDisableButton" << true << 1;
        QTest::newRow("unmute microphone") << "microphoneEnableButton" << true << 0;
        QTest::newRow("mute speaker") << "speakerDisableButton" << false << 1;
        QTest::newRow("unmute speaker") << "speakerEnableButton" << false << 0;
    }

    void muteButtonsShowInPactl()
    {
        QFETCH(QString, button);
        QFETCH(bool, microphone);
        QFETCH(int, muted);
        QVERIFY(m_pactl.run(
            {"set-" + kind(microphone) + "-mute", defaultDevice(microphone), muted ? "0" : "1"}));
        openPage();

        QTest::mouseClick(m_page->findChild<QPushButton *>(button), Qt::LeftButton);

        QTRY_COMPARE_WITH_TIMEOUT(m_pactl.muted(kind(microphone), defaultDevice(microphone)), muted,
                                  SettleMs);
        QTRY_COMPARE_WITH_TIMEOUT(showsMute(microphone), muted == 1, SettleMs);
        // The volume is not touched by a mute.
        QCOMPARE(m_pactl.percents(kind(microphone), defaultDevice(microphone)),
                 (QVector<int> {StartPercent, StartPercent}));
    }

    // Another mixer (here pactl) changes volume and mute: the page follows each change and
    // writes nothing back.
    void followsAnotherMixer_data()
    {
        QTest::addColumn<bool>("microphone");
        QTest::newRow("microphone") << true;
        QTest::newRow("speaker") << false;
    }

    void followsAnotherMixer()
    {
        QFETCH(bool, microphone);
        const QString k = kind(microphone);
        const QString device = defaultDevice(microphone);
        openPage();
        QTRY_COMPARE_WITH_TIMEOUT(lcd(microphone)->intValue(), StartPercent, SettleMs);

        QVERIFY(m_pactl.run({"set-" + k + "-volume", device, QString::number(rawFor(40))}));
        QTRY_COMPARE_WITH_TIMEOUT(lcd(microphone)->intValue(), 40, SettleMs);
        QCOMPARE(dial(microphone)->value(), 40);

        QVERIFY(m_pactl.run({"set-" + k + "-mute", device, "1"}));
        QTRY_VERIFY_WITH_TIMEOUT(showsMute(microphone), SettleMs);

        QVERIFY(m_pactl.run({"set-" + k + "-mute", device, "0"}));
        QTRY_VERIFY_WITH_TIMEOUT(!showsMute(microphone), SettleMs);

        QVERIFY(m_pactl.run({"set-" + k + "-volume", device, QString::number(rawFor(83))}));
        QTRY_COMPARE_WITH_TIMEOUT(lcd(microphone)->intValue(), 83, SettleMs);

        QCOMPARE(m_pactl.volumes(k, device), (QVector<int> {rawFor(83), rawFor(83)}));
        QCOMPARE(m_pactl.muted(k, device), 0);
        QCOMPARE(lcd(!microphone)->intValue(), StartPercent);
    }

    // A new default device: the page shows it (its name, volume and mute) and acts on it,
    // here also on one with a single channel, and leaves the old one alone.
    void newDefaultDeviceIsFollowed_data()
    {
        QTest::addColumn<bool>("microphone");
        QTest::addColumn<QString>("newDefault");
        QTest::addColumn<QString>("oldDefault");
        QTest::addColumn<QVector<int>>("expected");
        QTest::newRow("speaker") << false << "test_sink2"
                                 << "test_sink" << QVector<int> {30, 30};
        QTest::newRow("mono microphone") << true << "test_source_mono"
                                         << "test_source" << QVector<int> {30};
    }

    void newDefaultDeviceIsFollowed()
    {
        QFETCH(bool, microphone);
        QFETCH(QString, newDefault);
        QFETCH(QString, oldDefault);
        QFETCH(QVector<int>, expected);
        const QString k = kind(microphone);
        QVERIFY(m_pactl.run({"set-" + k + "-volume", newDefault, QString::number(rawFor(20))}));
        QVERIFY(m_pactl.run({"set-" + k + "-mute", newDefault, "1"}));
        openPage();
        QTRY_COMPARE_WITH_TIMEOUT(lcd(microphone)->intValue(), StartPercent, SettleMs);

        const QString oldName = m_pactl.description(k, oldDefault);
        QCOMPARE(dial(microphone)->accessibleDescription(), oldName);
        QVERIFY(m_pactl.run({"set-default-" + k, newDefault}));
        QTRY_COMPARE_WITH_TIMEOUT(dial(microphone)->toolTip(), m_pactl.description(k, newDefault),
                                  SettleMs);
        // Every control of that side names the new device, to the eye and to screen readers.
        for (QWidget *control :
             {static_cast<QWidget *>(dial(microphone)),
              m_page->findChild<QWidget *>(microphone ? "microphoneDisableButton"
                                                      : "speakerDisableButton"),
              m_page->findChild<QWidget *>(microphone ? "microphoneEnableButton"
                                                      : "speakerEnableButton")}) {
            QCOMPARE(control->toolTip(), m_pactl.description(k, newDefault));
            QCOMPARE(control->accessibleDescription(), m_pactl.description(k, newDefault));
        }
        QVERIFY(oldName != m_pactl.description(k, newDefault));
        QCOMPARE(dial(!microphone)->accessibleDescription(),
                 m_pactl.description(kind(!microphone), microphone ? "test_sink" : "test_source"));
        QTRY_COMPARE_WITH_TIMEOUT(lcd(microphone)->intValue(), 20, SettleMs);
        QVERIFY(showsMute(microphone));

        dial(microphone)->setValue(30);
        QTRY_COMPARE_WITH_TIMEOUT(m_pactl.percents(k, newDefault), expected, SettleMs);
        QTRY_COMPARE_WITH_TIMEOUT(m_pactl.muted(k, newDefault), 0, SettleMs);
        QCOMPARE(m_pactl.percents(k, oldDefault), (QVector<int> {StartPercent, StartPercent}));

        QTest::mouseClick(m_page->findChild<QPushButton *>(microphone ? "microphoneDisableButton"
                                                                      : "speakerDisableButton"),
                          Qt::LeftButton);
        QTRY_COMPARE_WITH_TIMEOUT(m_pactl.muted(k, newDefault), 1, SettleMs);
        QCOMPARE(m_pactl.muted(k, oldDefault), 0);
    }

    // The tests below use the program's one connection, as the page does: a second one in the
    // same process would share libpulse's internal free lists across two threads.

    // Like a master volume, a new level scales the channels and keeps their balance.
    void balanceIsKept()
    {
        QVERIFY(m_pactl.run({"set-sink-volume", "test_sink", "100%", "50%"}));
        AudioEndpoints &endpoints = AudioEndpoints::shared();
        QVERIFY(endpoints.setVolumePercent(0, 60).ok());
        QTRY_COMPARE_WITH_TIMEOUT(m_pactl.percents("sink", "test_sink"), (QVector<int> {60, 30}),
                                  SettleMs);
        QTRY_COMPARE_WITH_TIMEOUT(shownPercent(endpoints, 0), 60, SettleMs); // the louder channel
    }

    void readingIsLinear_data()
    {
        QTest::addColumn<int>("raw");
        QTest::addColumn<float>("level");
        QTest::newRow("quarter") << 16384 << 0.25f;
        QTest::newRow("half") << 32768 << 0.5f;
        QTest::newRow("full") << 65536 << 1.0f;
        QTest::newRow("silent") << 0 << 0.0f;
        QTest::newRow("amplified reads as full") << 98304 << 1.0f;
    }

    void readingIsLinear()
    {
        QFETCH(int, raw);
        QFETCH(float, level);
        QVERIFY(m_pactl.run({"set-source-volume", "test_source", QString::number(raw)}));
        AudioEndpoints &endpoints = AudioEndpoints::shared();
        endpoints.refresh();
        AudioEndpointState state;
        QTRY_VERIFY_WITH_TIMEOUT(endpoints.state(1, state).ok() && state.volume == level, SettleMs);
        QCOMPARE(state.description, QString("Test Microphone"));
    }

    void invalidPercentSendsNothing_data()
    {
        QTest::addColumn<int>("percent");
        QTest::newRow("101") << 101;
        QTest::newRow("-3") << -3;
    }

    void invalidPercentSendsNothing()
    {
        QFETCH(int, percent);
        QCOMPARE(AudioEndpoints::shared().setVolumePercent(1, percent).failedStep,
                 QString("Invalid Arg"));
        QCOMPARE(m_pactl.percents("source", "test_source"),
                 (QVector<int> {StartPercent, StartPercent}));
    }

    // A burst of requests, faster than the server answers: carried out in order, so the
    // server ends at the latest of each kind, and the last state reported is that one.
    void latestRequestWins()
    {
        AudioEndpoints &endpoints = AudioEndpoints::shared();
        QSignalSpy states(&endpoints, &AudioEndpoints::stateChanged);
        for (int i = 0; i <= 60; ++i) {
            QVERIFY(endpoints.setVolumePercent(1, 20 + i).ok());
            QVERIFY(endpoints.setMute(1, i % 2 == 1).ok());
        }
        QTRY_COMPARE_WITH_TIMEOUT(m_pactl.percents("source", "test_source"),
                                  (QVector<int> {80, 80}), SettleMs);
        QCOMPARE(m_pactl.muted("source", "test_source"), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!states.isEmpty(), SettleMs);
        // Readings taken before the last request are never delivered.
        for (const QList<QVariant> &signal : states) {
            if (signal.at(0).toInt() != 1) {
                continue;
            }
            const auto state = signal.at(1).value<AudioEndpointState>();
            QCOMPARE(qRound(state.volume * 100), 80);
            QVERIFY(!state.muted);
        }
    }
};

QTEST_MAIN(tst_PulseAudioEndpoints)
#include "tst_pulseaudioendpoints.moc"
