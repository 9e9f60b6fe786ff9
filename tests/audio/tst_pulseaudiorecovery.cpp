// The sound server going away, coming back, hanging, or having no device: the page stays
// usable, failures are traced with their step, and no call waits longer than its deadline.
// Each test runs its own server (scripts/pulse-test-server), so stopping or freezing it
// disturbs nobody else.
#include "messagelog.h"
#include "pages/microphonespeakerpage.h"
#include "pactl.h"
#include "privateserver.h"
#include "platform/pulseaudioendpoints.h"

#include <QDial>
#include <QElapsedTimer>
#include <QLCDNumber>
#include <QPushButton>
#include <QtTest>

#include <csignal>
#include <memory>
#include <sys/types.h>

namespace {

// Short, so the tests that wait for a deadline stay quick.
constexpr int TimeoutMs = 300;

// Far above any deadline here; only a call that blocks without bound comes near it.
constexpr qint64 FreezeMs = 5000;

} // namespace

class tst_PulseAudioRecovery : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PrivateServer> m_server;

    void startServer()
    {
        m_server = std::make_unique<PrivateServer>();
        if (!m_server->start()) {
            QSKIP(qPrintable("Cannot start a private sound server with " + PrivateServer::script()
                             + " (is the server installed?): " + m_server->error()));
        }
    }

private slots:
    void initTestCase()
    {
        Q_INIT_RESOURCE(resources);
    }

    void cleanup()
    {
        if (m_server && m_server->pid() > 0) {
            ::kill(pid_t(m_server->pid()), SIGCONT);   // never leave a frozen server behind
        }
        m_server.reset();
    }

    void serverStoppedAndStartedAgainDoesNotBreakThePage()
    {
        startServer();
        Pactl pactl(m_server->server());
        PulseAudioEndpoints endpoints(1000, m_server->server().toUtf8());
        microphoneSpeakerPage page(nullptr, &endpoints);
        auto *speaker = page.findChild<QDial *>("speakerAdjust");
        auto *mic = page.findChild<QDial *>("microphoneAdjust");
        QCOMPARE(speaker->value(), 100);

        speaker->setValue(40);
        QCOMPARE(pactl.percents("sink", "@DEFAULT_SINK@"), (QVector<int>{40, 40}));

        QVERIFY(m_server->stop());
        {
            MessageLog log;
            QElapsedTimer timer;
            timer.start();
            speaker->setValue(50);
            QTest::mouseClick(page.findChild<QPushButton *>("microphoneDisableButton"), Qt::LeftButton);
            QVERIFY(timer.elapsed() < FreezeMs);
            // Which step notices depends on whether the broken connection was seen before the
            // call; either way the call fails, and later calls cannot connect.
            const QStringList warnings = log.warnings();
            QVERIFY2(!warnings.filter(QRegularExpression("adjustVolume\\(0, 50\\) failed at "
                                                         "(ConnectSoundServer|SetMasterVolumeLevelScalar)"))
                          .isEmpty(),
                     qPrintable(warnings.join('\n')));
            QVERIFY2(!warnings.filter("adjustVolume(1, -1) failed at ConnectSoundServer").isEmpty(),
                     qPrintable(warnings.join('\n')));
            QCOMPARE(page.findChild<QLCDNumber *>("speakerLcdNumber")->intValue(), 50);
        }

        QVERIFY2(m_server->start(), qPrintable(m_server->error()));
        MessageLog log;
        mic->setValue(33);
        QCOMPARE(pactl.percents("source", "@DEFAULT_SOURCE@"), (QVector<int>{33, 33}));
        QTest::mouseClick(page.findChild<QPushButton *>("speakerDisableButton"), Qt::LeftButton);
        QCOMPARE(pactl.muted("sink", "@DEFAULT_SINK@"), 1);
        float level = 0.0f;
        QVERIFY(page.getVolume(1, level).ok());
        QCOMPARE(qRound(level * 100), 33);
        QCOMPARE(log.warnings(), QStringList());
    }

    // Between calls the connection comes back by itself, so the first call after a restart
    // finds it ready.
    void connectionReturnsInTheBackground()
    {
        startServer();
        PulseAudioEndpoints endpoints(1000, m_server->server().toUtf8());
        float level = 0.0f;
        QVERIFY(endpoints.volumeScalar(0, level).ok());
        QVERIFY(m_server->stop());
        QVERIFY2(m_server->start(), qPrintable(m_server->error()));
        // The server lists us among its clients once the reconnect has happened.
        Pactl pactl(m_server->server());
        QTRY_VERIFY_WITH_TIMEOUT(
            [&] {
                QString out;
                pactl.run({"list", "clients"}, &out);
                return out.contains("application.name = \"Headset Companion\"");
            }(),
            10000);
        QVERIFY(endpoints.volumeScalar(0, level).ok());
    }

    // A server that accepts connections but never answers (here: stopped with SIGSTOP) costs
    // one deadline, not a frozen window; the next calls fail at once for a short while, and
    // once it answers again everything works.
    void hungServerCostsOneDeadline()
    {
        startServer();
        const qint64 pid = m_server->pid();
        QVERIFY(pid > 0);
        PulseAudioEndpoints connected(TimeoutMs, m_server->server().toUtf8());
        float level = 0.0f;
        QVERIFY(connected.volumeScalar(1, level).ok());

        QCOMPARE(::kill(pid_t(pid), SIGSTOP), 0);

        QElapsedTimer timer;
        timer.start();
        AudioStatus status = connected.setVolumePercent(1, 20);
        QVERIFY(timer.elapsed() >= TimeoutMs - 50);
        QVERIFY(timer.elapsed() < FreezeMs);
        QCOMPARE(status.failedStep, QString("SetMasterVolumeLevelScalar"));
        QVERIFY2(status.detail.contains("did not answer within 300 ms"), qPrintable(status.detail));

        timer.restart();
        status = connected.setMute(1, true);
        QCOMPARE(status.failedStep, QString("ConnectSoundServer"));
        QVERIFY(timer.elapsed() < TimeoutMs);   // no second wait

        // A page opened now comes up, with both readings traced.
        {
            MessageLog log;
            PulseAudioEndpoints fresh(TimeoutMs, m_server->server().toUtf8());
            timer.restart();
            microphoneSpeakerPage page(nullptr, &fresh);
            QVERIFY(timer.elapsed() < FreezeMs);
            QVERIFY2(log.hasWarning("getVolume(1) failed at ConnectSoundServer"),
                     qPrintable(log.warnings().join('\n')));
            QVERIFY2(log.hasWarning("getVolume(0) failed at ConnectSoundServer"),
                     qPrintable(log.warnings().join('\n')));
            QCOMPARE(page.findChild<QLCDNumber *>("microphoneLcdNumber")->intValue(), 0);
        }

        QCOMPARE(::kill(pid_t(pid), SIGCONT), 0);
        QTRY_VERIFY_WITH_TIMEOUT(connected.setVolumePercent(1, 20).ok(), 10000);
        QCOMPARE(Pactl(m_server->server()).percents("source", "@DEFAULT_SOURCE@"),
                 (QVector<int>{20, 20}));
    }

    // With no device of a kind there is no default one: that endpoint's calls fail with
    // GetDefaultAudioEndpoint, the other works, and the page comes up.
    void noDefaultDevice_data()
    {
        QTest::addColumn<QStringList>("unload");
        QTest::addColumn<bool>("microphoneMissing");
        QTest::addColumn<bool>("speakerMissing");
        QTest::newRow("no sink") << QStringList{"sink"} << false << true;
        QTest::newRow("no sink, no source") << QStringList{"sink", "source"} << true << true;
    }

    void noDefaultDevice()
    {
        QFETCH(QStringList, unload);
        QFETCH(bool, microphoneMissing);
        QFETCH(bool, speakerMissing);
        startServer();
        Pactl pactl(m_server->server());
        for (const QString &kind : unload) {
            QVERIFY(pactl.unloadDevices(kind));
        }
        PulseAudioEndpoints endpoints(1000, m_server->server().toUtf8());
        MessageLog log;

        microphoneSpeakerPage page(nullptr, &endpoints);

        QCOMPARE(log.hasWarning("getVolume(1) failed at GetDefaultAudioEndpoint"), microphoneMissing);
        QCOMPARE(log.hasWarning("getVolume(0) failed at GetDefaultAudioEndpoint"), speakerMissing);
        QCOMPARE(page.findChild<QLCDNumber *>("microphoneLcdNumber")->intValue(),
                 microphoneMissing ? 0 : 100);
        const QString missing = AudioEndpoints::StepDefaultEndpoint;
        for (int deviceType : {1, 0}) {
            const bool gone = deviceType ? microphoneMissing : speakerMissing;
            float level = 0.0f;
            QCOMPARE(endpoints.volumeScalar(deviceType, level).failedStep, gone ? missing : QString());
            QCOMPARE(endpoints.setVolumePercent(deviceType, 10).failedStep, gone ? missing : QString());
            QCOMPARE(endpoints.setMute(deviceType, true).failedStep, gone ? missing : QString());
            QCOMPARE(endpoints.setMute(deviceType, false).failedStep, gone ? missing : QString());
        }
    }
};

QTEST_MAIN(tst_PulseAudioRecovery)
#include "tst_pulseaudiorecovery.moc"
