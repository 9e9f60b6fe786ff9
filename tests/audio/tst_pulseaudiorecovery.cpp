// SPDX-License-Identifier: GPL-3.0-or-later
// The sound server going away, coming back, stalling, or having no device: the page never
// waits on it, failures are traced with their step, and once the server can be read again
// the page shows what it really holds. Each test runs its own server
// (scripts/pulse-test-server), so stopping or freezing it disturbs nobody else.
#include "messagelog.h"
#include "pactl.h"
#include "pages/microphonespeakerpage.h"
#include "platform/pulseaudioendpoints.h"
#include "privateserver.h"

#include <QDial>
#include <QLCDNumber>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <memory>
#include <mutex>
#include <sys/types.h>
#include <thread>

namespace {

// Short, so the tests that wait for a deadline stay quick.
constexpr int TimeoutMs = 300;

// Generous: only a page that never catches up comes near it.
constexpr int SettleMs = 10000;

// Resumes a stopped server if the GUI thread has not come back from its actions by then,
// so a page that waits on the server is caught instead of hanging the test.
class StallWatchdog
{
public:
    explicit StallWatchdog(qint64 pid)
        : m_thread([this, pid] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_done.wait_for(lock, std::chrono::seconds(20), [this] { return m_returned; })) {
                m_fired = true;
                ::kill(pid_t(pid), SIGCONT);
            }
        })
    {
    }

    ~StallWatchdog() { returned(); }

    // True when the actions had to wait for the server.
    bool returned()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_returned = true;
        }
        m_done.notify_all();
        if (m_thread.joinable()) {
            m_thread.join();
        }
        return !m_fired;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_returned = false;
    bool m_fired = false;
    std::thread m_thread;
};

struct PageWidgets
{
    explicit PageWidgets(microphoneSpeakerPage &page)
        : page(page)
    {
    }

    QDial *dial(bool microphone) const
    {
        return page.findChild<QDial *>(microphone ? "microphoneAdjust" : "speakerAdjust");
    }
    int shown(bool microphone) const
    {
        return page
            .findChild<QLCDNumber *>(microphone ? "microphoneLcdNumber" : "speakerLcdNumber")
            ->intValue();
    }
    bool showsMute(bool microphone) const
    {
        const auto *picture
            = page.findChild<QLabel *>(microphone ? "micPhoneMutePicture" : "speakerMutePicture");
        return !picture->isHidden() && !picture->pixmap(Qt::ReturnByValue).isNull();
    }
    void click(const char *button) const
    {
        QTest::mouseClick(page.findChild<QPushButton *>(button), Qt::LeftButton);
    }

    microphoneSpeakerPage &page;
};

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
    void initTestCase() { Q_INIT_RESOURCE(resources); }

    void cleanup()
    {
        if (m_server && m_server->pid() > 0) {
            ::kill(pid_t(m_server->pid()), SIGCONT); // never leave a frozen server behind
        }
        m_server.reset();
    }

    // A suite's own server runs while another server is up on the same session bus (every pass
    // of scripts/test has a bus, and the passes run side by side): both must come up. pulseaudio
    // takes a name on the session bus and refuses to start where another server holds it.
    void twoServersOnOneSessionBus()
    {
        if (PrivateServer::script().endsWith(QLatin1String("pipewire-test-server"))) {
            QSKIP("PipeWire's test server runs on a bus of its own");
        }
        QTemporaryDir busDir;
        QVERIFY(busDir.isValid());
        const QString busScript
            = qEnvironmentVariable("HC_SOURCE_DIR") + "/scripts/session-bus-test-server";
        QProcess bus;
        bus.start(busScript, {"start", busDir.path()});
        QVERIFY(bus.waitForFinished(30000));
        if (bus.exitCode() != 0) {
            QSKIP(qPrintable("No session bus to try it on: " + bus.readAllStandardError()));
        }
        const QByteArray address = bus.readAllStandardOutput().trimmed();
        const QByteArray before = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("DBUS_SESSION_BUS_ADDRESS", address);
        PrivateServer first;
        PrivateServer second;
        const bool firstUp = first.start();
        const bool secondUp = second.start();
        first.stop();
        second.stop();
        qputenv("DBUS_SESSION_BUS_ADDRESS", before);
        QProcess::execute(busScript, {"stop", busDir.path()});
        QVERIFY2(firstUp, qPrintable(first.error()));
        QVERIFY2(secondUp, qPrintable(second.error()));
    }

    void serverStoppedAndStartedAgain()
    {
        startServer();
        Pactl pactl(m_server->server());
        PulseAudioEndpoints endpoints(1000, m_server->server().toUtf8());
        microphoneSpeakerPage page(nullptr, &endpoints);
        const PageWidgets w(page);
        QTRY_COMPARE_WITH_TIMEOUT(w.shown(false), 100, SettleMs);

        w.dial(false)->setValue(40);
        QTRY_COMPARE_WITH_TIMEOUT(pactl.percents("sink", "@DEFAULT_SINK@"), (QVector<int> {40, 40}),
                                  SettleMs);

        QVERIFY(m_server->stop());
        {
            MessageLog log;
            w.dial(false)->setValue(50);
            w.click("microphoneDisableButton");
            QCOMPARE(w.shown(false), 50);
            // Which step notices depends on whether the broken connection was seen before the
            // request; either way it fails, and later ones cannot connect.
            QTRY_VERIFY2_WITH_TIMEOUT(
                !log.warnings()
                     .filter(QRegularExpression(
                         R"(adjustVolume\(0, 50\) failed at (ConnectSoundServer|SetMasterVolumeLevelScalar))"))
                     .isEmpty(),
                qPrintable(log.warnings().join('\n')), SettleMs);
            QTRY_VERIFY2_WITH_TIMEOUT(
                !log.warnings()
                     .filter(QRegularExpression(
                         R"(adjustVolume\(1, -1\) failed at (ConnectSoundServer|SetMute))"))
                     .isEmpty(),
                qPrintable(log.warnings().join('\n')), SettleMs);
        }

        // A new server starts at full volume: once it can be read, the page shows that, not
        // the 50 that never reached any server.
        QVERIFY2(m_server->start(), qPrintable(m_server->error()));
        QTRY_COMPARE_WITH_TIMEOUT(w.shown(false), 100, SettleMs);
        MessageLog log;
        w.dial(true)->setValue(33);
        QTRY_COMPARE_WITH_TIMEOUT(pactl.percents("source", "@DEFAULT_SOURCE@"),
                                  (QVector<int> {33, 33}), SettleMs);
        w.click("speakerDisableButton");
        QTRY_COMPARE_WITH_TIMEOUT(pactl.muted("sink", "@DEFAULT_SINK@"), 1, SettleMs);
        QTRY_VERIFY_WITH_TIMEOUT(w.showsMute(false), SettleMs);
        QCOMPARE(log.warnings(), QStringList());
    }

    // Between requests the connection comes back by itself and reads both endpoints afresh.
    void connectionReturnsInTheBackground()
    {
        startServer();
        PulseAudioEndpoints endpoints(1000, m_server->server().toUtf8());
        QSignalSpy states(&endpoints, &AudioEndpoints::stateChanged);
        endpoints.refresh();
        QTRY_COMPARE_WITH_TIMEOUT(states.size(), 2, SettleMs);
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
            SettleMs);
        QTRY_COMPARE_WITH_TIMEOUT(states.size(), 4, SettleMs);
    }

    // The server stopped (SIGSTOP): a mute click and a dial turn come back at once instead of
    // waiting on it. The deadline is far longer than the watchdog's patience, so a page that
    // waited is caught. Once resumed, the server carries the requests out, and the page shows
    // what it then holds.
    void actionsDuringAStallReturnAtOnce()
    {
        startServer();
        const qint64 pid = m_server->pid();
        QVERIFY(pid > 0);
        Pactl pactl(m_server->server());
        PulseAudioEndpoints endpoints(10 * 60 * 1000, m_server->server().toUtf8());
        microphoneSpeakerPage page(nullptr, &endpoints);
        const PageWidgets w(page);
        QTRY_COMPARE_WITH_TIMEOUT(w.shown(true), 100, SettleMs);
        QTRY_COMPARE_WITH_TIMEOUT(w.shown(false), 100, SettleMs);

        QCOMPARE(::kill(pid_t(pid), SIGSTOP), 0);
        {
            StallWatchdog watchdog(pid);
            w.click("microphoneDisableButton");
            w.dial(false)->setValue(30);
            QVERIFY2(watchdog.returned(), "the page waited for the stopped sound server");
        }
        QVERIFY(w.showsMute(true));
        QCOMPARE(w.shown(false), 30);

        QCOMPARE(::kill(pid_t(pid), SIGCONT), 0);
        QTRY_COMPARE_WITH_TIMEOUT(pactl.muted("source", "@DEFAULT_SOURCE@"), 1, SettleMs);
        QTRY_COMPARE_WITH_TIMEOUT(pactl.percents("sink", "@DEFAULT_SINK@"), (QVector<int> {30, 30}),
                                  SettleMs);
        QTRY_VERIFY_WITH_TIMEOUT(w.showsMute(true), SettleMs);
        QTRY_COMPARE_WITH_TIMEOUT(w.shown(false), 30, SettleMs);
    }

    // A stall longer than the deadline: the request under way is reported failed, later ones
    // fail at once instead of piling up, a page opened meanwhile comes up, and after the
    // server resumes the page shows what the server really holds — including the speaker
    // mute that never went out, shown at the click and taken back.
    void stallLongerThanTheDeadline()
    {
        startServer();
        const qint64 pid = m_server->pid();
        QVERIFY(pid > 0);
        Pactl pactl(m_server->server());
        PulseAudioEndpoints endpoints(TimeoutMs, m_server->server().toUtf8());
        microphoneSpeakerPage page(nullptr, &endpoints);
        const PageWidgets w(page);
        QTRY_COMPARE_WITH_TIMEOUT(w.shown(true), 100, SettleMs);

        QCOMPARE(::kill(pid_t(pid), SIGSTOP), 0);
        MessageLog log;
        w.click("microphoneDisableButton");
        QTRY_VERIFY2_WITH_TIMEOUT(log.hasWarning("adjustVolume(1, -1) failed at SetMute: the sound "
                                                 "server did not answer within 300 ms"),
                                  qPrintable(log.warnings().join('\n')), SettleMs);
        w.click("speakerDisableButton");
        QTRY_VERIFY2_WITH_TIMEOUT(
            log.hasWarning("adjustVolume(0, -1) failed at ConnectSoundServer"),
            qPrintable(log.warnings().join('\n')), SettleMs);
        QVERIFY(w.showsMute(false));

        {
            PulseAudioEndpoints fresh(TimeoutMs, m_server->server().toUtf8());
            microphoneSpeakerPage second(nullptr, &fresh);
            QTRY_VERIFY2_WITH_TIMEOUT(
                log.hasWarning("getVolume(1) failed at ConnectSoundServer")
                    && log.hasWarning("getVolume(0) failed at ConnectSoundServer"),
                qPrintable(log.warnings().join('\n')), SettleMs);
            QCOMPARE(PageWidgets(second).shown(true), 0);
        }

        QCOMPARE(::kill(pid_t(pid), SIGCONT), 0);
        // The microphone mute had gone out before the stall was noticed; the server carries it
        // out on waking. The speaker mute never went out.
        QTRY_COMPARE_WITH_TIMEOUT(pactl.muted("source", "@DEFAULT_SOURCE@"), 1, SettleMs);
        QCOMPARE(pactl.muted("sink", "@DEFAULT_SINK@"), 0);
        QTRY_VERIFY_WITH_TIMEOUT(!w.showsMute(false), SettleMs);
        QVERIFY(w.showsMute(true));

        w.dial(true)->setValue(20);
        QTRY_COMPARE_WITH_TIMEOUT(pactl.percents("source", "@DEFAULT_SOURCE@"),
                                  (QVector<int> {20, 20}), SettleMs);
        QTRY_VERIFY_WITH_TIMEOUT(!w.showsMute(true), SettleMs);
    }

    // With no device of a kind there is no default one: that endpoint's requests fail with
    // GetDefaultAudioEndpoint, the other works, and the page comes up. A device that turns
    // up later becomes the default, and the page shows it.
    void noDefaultDevice_data()
    {
        QTest::addColumn<QStringList>("unload");
        QTest::addColumn<bool>("microphoneMissing");
        QTest::addColumn<bool>("speakerMissing");
        QTest::newRow("no sink") << QStringList {"sink"} << false << true;
        QTest::newRow("no sink, no source") << QStringList {"sink", "source"} << true << true;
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
        const PageWidgets w(page);

        QTRY_VERIFY_WITH_TIMEOUT(
            !microphoneMissing || log.hasWarning("getVolume(1) failed at GetDefaultAudioEndpoint"),
            SettleMs);
        QTRY_VERIFY_WITH_TIMEOUT(
            !speakerMissing || log.hasWarning("getVolume(0) failed at GetDefaultAudioEndpoint"),
            SettleMs);
        QTRY_COMPARE_WITH_TIMEOUT(w.shown(true), microphoneMissing ? 0 : 100, SettleMs);

        QSignalSpy failures(&endpoints, &AudioEndpoints::requestFailed);
        for (int deviceType : {1, 0}) {
            QVERIFY(endpoints.setVolumePercent(deviceType, 10).ok());
            QVERIFY(endpoints.setMute(deviceType, true).ok());
        }
        const int expected = 2 * (int(microphoneMissing) + int(speakerMissing));
        QTRY_COMPARE_WITH_TIMEOUT(failures.size(), expected, SettleMs);
        for (const QList<QVariant> &failure : failures) {
            QCOMPARE(failure.at(2).value<AudioStatus>().failedStep,
                     QString("GetDefaultAudioEndpoint"));
        }
        if (!microphoneMissing) {
            QTRY_COMPARE_WITH_TIMEOUT(pactl.percents("source", "@DEFAULT_SOURCE@"),
                                      (QVector<int> {10, 10}), SettleMs);
        }

        // Plugged in: the server makes the new sink the default.
        QVERIFY(pactl.run({"load-module", "module-null-sink", "sink_name=plugged",
                           "sink_properties=device.description=Plugged"}));
        // On a failure, what the server takes as its default by then: the server not having
        // chosen the new sink yet and the page not having followed look the same otherwise.
        const bool followed = QTest::qWaitFor(
            [&] { return w.dial(false)->toolTip() == QLatin1String("Plugged"); }, SettleMs);
        QVERIFY2(followed,
                 followed ? ""
                          : qPrintable(QStringLiteral("the tooltip says \"%1\"; %2")
                                           .arg(w.dial(false)->toolTip(), defaultSink(pactl))));
        QTRY_COMPARE_WITH_TIMEOUT(w.shown(false), pactl.percents("sink", "plugged").value(0),
                                  SettleMs);
    }

private:
    static QString defaultSink(const Pactl &pactl)
    {
        QString sink;
        return pactl.run({"get-default-sink"}, &sink)
            ? QStringLiteral("the server's default sink is \"%1\"").arg(sink.trimmed())
            : QStringLiteral("the server did not say its default sink");
    }
};

QTEST_MAIN(tst_PulseAudioRecovery)
#include "tst_pulseaudiorecovery.moc"
