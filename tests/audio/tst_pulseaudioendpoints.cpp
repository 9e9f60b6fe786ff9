// The page and the libpulse endpoints against a real sound server (the test server that
// scripts/test starts and names in PULSE_SERVER), with pactl as the observer.
#include "messagelog.h"
#include "pages/microphonespeakerpage.h"
#include "pactl.h"
#include "platform/pulseaudioendpoints.h"

#include <QDial>
#include <QLCDNumber>
#include <QPushButton>
#include <QtTest>

#include <atomic>
#include <memory>
#include <thread>
#include <vector>

namespace {

// Every device starts a test at this volume, unmuted, with the usual defaults.
constexpr int StartPercent = 75;

int rawFor(int percent)
{
    return int(qint64(65536) * percent / 100);
}

} // namespace

class tst_PulseAudioEndpoints : public QObject
{
    Q_OBJECT

private:
    Pactl m_pactl;
    std::unique_ptr<microphoneSpeakerPage> m_page;

    microphoneSpeakerPage *openPage()
    {
        m_page = std::make_unique<microphoneSpeakerPage>();   // the program's own endpoints
        m_page->show();
        return m_page.get();
    }

    QDial *dial(bool microphone) const
    {
        return m_page->findChild<QDial *>(microphone ? "microphoneAdjust" : "speakerAdjust");
    }

    QLCDNumber *lcd(bool microphone) const
    {
        return m_page->findChild<QLCDNumber *>(microphone ? "microphoneLcdNumber" : "speakerLcdNumber");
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
        for (const auto &[k, device] : {std::pair<QString, QString>{"sink", "test_sink"},
                                        {"sink", "test_sink2"},
                                        {"source", "test_source"},
                                        {"source", "test_source_mono"}}) {
            QVERIFY(m_pactl.run({"set-" + k + "-volume", device, start}));
            QVERIFY(m_pactl.run({"set-" + k + "-mute", device, "0"}));
        }
    }

    void cleanup()
    {
        m_page.reset();
    }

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
        openPage();
        QVERIFY(m_pactl.run({"set-" + kind(microphone) + "-mute", defaultDevice(microphone), "1"}));

        dial(microphone)->setValue(percent);

        QCOMPARE(m_pactl.volumes(kind(microphone), defaultDevice(microphone)),
                 (QVector<int>{rawFor(percent), rawFor(percent)}));
        QCOMPARE(m_pactl.percents(kind(microphone), defaultDevice(microphone)),
                 (QVector<int>{percent, percent}));
        QCOMPARE(m_pactl.muted(kind(microphone), defaultDevice(microphone)), 0);
        QCOMPARE(lcd(microphone)->intValue(), percent);
    }

    // Opening the page shows the server's volume rounded to a whole percentage and leaves
    // the server exactly as it was, mute included.
    void openingChangesNothing_data()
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

    void openingChangesNothing()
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

        QCOMPARE(lcd(true)->intValue(), micShown);
        QCOMPARE(dial(true)->value(), micShown);
        QCOMPARE(lcd(false)->intValue(), speakerShown);
        QCOMPARE(dial(false)->value(), speakerShown);
        QCOMPARE(m_pactl.volumes("source", "test_source"), (QVector<int>{micRaw, micRaw}));
        QCOMPARE(m_pactl.volumes("sink", "test_sink"), (QVector<int>{speakerRaw, speakerRaw}));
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
        openPage();
        QVERIFY(m_pactl.run({"set-" + kind(microphone) + "-mute", defaultDevice(microphone),
                             muted ? "0" : "1"}));

        QTest::mouseClick(m_page->findChild<QPushButton *>(button), Qt::LeftButton);

        QCOMPARE(m_pactl.muted(kind(microphone), defaultDevice(microphone)), muted);
        // The volume is not touched by a mute.
        QCOMPARE(m_pactl.percents(kind(microphone), defaultDevice(microphone)),
                 (QVector<int>{StartPercent, StartPercent}));
    }

    // The default device is looked up on every call: after the user picks another one, the
    // page acts on that one (here also one with a single channel) and leaves the old alone.
    void changedDefaultDeviceIsFollowed_data()
    {
        QTest::addColumn<bool>("microphone");
        QTest::addColumn<QString>("newDefault");
        QTest::addColumn<QString>("oldDefault");
        QTest::addColumn<QVector<int>>("expected");
        QTest::newRow("speaker") << false << "test_sink2" << "test_sink" << QVector<int>{30, 30};
        QTest::newRow("mono microphone") << true << "test_source_mono" << "test_source"
                                         << QVector<int>{30};
    }

    void changedDefaultDeviceIsFollowed()
    {
        QFETCH(bool, microphone);
        QFETCH(QString, newDefault);
        QFETCH(QString, oldDefault);
        QFETCH(QVector<int>, expected);
        const QString k = kind(microphone);
        openPage();

        QVERIFY(m_pactl.run({"set-default-" + k, newDefault}));
        QCOMPARE(m_pactl.defaultDevice(k), newDefault);

        dial(microphone)->setValue(30);
        QCOMPARE(m_pactl.percents(k, newDefault), expected);
        QCOMPARE(m_pactl.percents(k, oldDefault), (QVector<int>{StartPercent, StartPercent}));

        QTest::mouseClick(m_page->findChild<QPushButton *>(microphone ? "microphoneDisableButton"
                                                                      : "speakerDisableButton"),
                          Qt::LeftButton);
        QCOMPARE(m_pactl.muted(k, newDefault), 1);
        QCOMPARE(m_pactl.muted(k, oldDefault), 0);

        QVERIFY(m_pactl.run({"set-" + k + "-volume", newDefault, QString::number(rawFor(40))}));
        float level = 0.0f;
        QVERIFY(m_page->getVolume(microphone ? 1 : 0, level).ok());
        QCOMPARE(qRound(level * 100), 40);
    }

    // Like a master volume, a new level scales the channels and keeps their balance.
    void balanceIsKept()
    {
        QVERIFY(m_pactl.run({"set-sink-volume", "test_sink", "100%", "50%"}));
        PulseAudioEndpoints endpoints;
        QVERIFY(endpoints.setVolumePercent(0, 60).ok());
        QCOMPARE(m_pactl.percents("sink", "test_sink"), (QVector<int>{60, 30}));
        float level = 0.0f;
        QVERIFY(endpoints.volumeScalar(0, level).ok());
        QCOMPARE(qRound(level * 100), 60);   // the louder channel is the level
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
        PulseAudioEndpoints endpoints;
        float read = -1.0f;
        const AudioStatus status = endpoints.volumeScalar(1, read);
        QVERIFY2(status.ok(), qPrintable(status.failedStep + ": " + status.detail));
        QCOMPARE(read, level);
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
        PulseAudioEndpoints endpoints;
        QCOMPARE(endpoints.setVolumePercent(1, percent).failedStep, QString("Invalid Arg"));
        QCOMPARE(m_pactl.percents("source", "test_source"), (QVector<int>{StartPercent, StartPercent}));
    }

    // The page runs on the GUI thread, but nothing stops another thread from using the same
    // endpoints; the one connection must take it.
    void callersOnSeveralThreadsShareTheConnection()
    {
        PulseAudioEndpoints endpoints;
        std::atomic<int> failures{0};
        std::vector<std::thread> threads;
        for (int t = 0; t < 3; ++t) {
            threads.emplace_back([&endpoints, &failures, t] {
                for (int i = 0; i < 60; ++i) {
                    float level = 0.0f;
                    const bool ok = (i % 3 == 0) ? endpoints.setVolumePercent(t % 2, 20 + i % 50).ok()
                                  : (i % 3 == 1) ? endpoints.setMute(t % 2, false).ok()
                                                 : endpoints.volumeScalar(t % 2, level).ok();
                    if (!ok) {
                        ++failures;
                    }
                }
            });
        }
        for (auto &thread : threads) {
            thread.join();
        }
        QCOMPARE(failures.load(), 0);
    }
};

QTEST_MAIN(tst_PulseAudioEndpoints)
#include "tst_pulseaudioendpoints.moc"
