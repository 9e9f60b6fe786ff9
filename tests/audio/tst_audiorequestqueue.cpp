// SPDX-License-Identifier: GPL-3.0-or-later
// The request queue on a sound server in memory with a clock of its own: what goes out, in what
// order, what is merged away, and what is reported when the server refuses, goes silent or goes
// away.
#include "platform/audiorequestqueue.h"

#include <QtTest>

#include <optional>
#include <utility>

namespace {

constexpr int TimeoutMs = 1000;

QString name(bool capture)
{
    return capture ? "mic" : "speaker";
}

// Operations wait until the test answers them; a deadline passes when the test moves the clock
// beyond it. Writes are carried out on two devices of its own, so a reading shows them.
class FakeServer final : public AudioRequestQueue::Server
{
public:
    AudioRequestQueue *queue = nullptr;
    bool ready = true;
    bool connecting = true;
    int connects = 0;
    std::optional<AudioServerError> unsendable; // the next operation cannot be sent

    QStringList sent; // "read mic", "volume mic 40", "mute speaker", "unmute mic"
    QString underWay[2]; // [speaker, mic]; empty when idle
    bool overlapped = false; // an operation went out on an endpoint that had one under way
    int percent[2] = {75, 75};
    bool muted[2] = {false, false};

    qint64 now = 0;
    std::optional<qint64> deadline[2];

    bool isReady() const override { return ready; }
    bool isConnecting() const override { return connecting; }
    void connect() override { ++connects; }
    std::optional<AudioServerError> read(bool capture) override
    {
        return send(capture, "read " + name(capture));
    }
    std::optional<AudioServerError> writeMute(bool capture, bool mute) override
    {
        return send(capture, (mute ? "mute " : "unmute ") + name(capture));
    }
    std::optional<AudioServerError> writeVolume(bool capture, int value) override
    {
        return send(capture, QString("volume %1 %2").arg(name(capture)).arg(value));
    }
    bool armDeadline(bool capture, int ms) override
    {
        deadline[capture] = now + ms;
        return true;
    }
    void disarmDeadline(bool capture) override { deadline[capture].reset(); }

    bool busy(bool capture) const { return !underWay[capture].isEmpty(); }

    // Carries out the operation under way and answers it.
    void answer(bool capture)
    {
        const QStringList op = std::exchange(underWay[capture], QString()).split(' ');
        if (op[0] == "read") {
            queue->readAnswered(
                capture, {percent[capture] / 100.0f, muted[capture], "Fake " + name(capture)});
            return;
        }
        if (op[0] == "volume") {
            percent[capture] = op[2].toInt();
        } else {
            muted[capture] = op[0] == "mute";
        }
        queue->writeAnswered(capture);
    }

    void refuse(bool capture, const AudioServerError &error)
    {
        const QString op = std::exchange(underWay[capture], QString());
        if (op.startsWith("read")) {
            queue->readRefused(capture, error);
        } else {
            queue->writeRefused(capture, error);
        }
    }

    // Answers in turn, the microphone first, until nothing is under way.
    void answerAll()
    {
        while (busy(true) || busy(false)) {
            for (bool capture : {true, false}) {
                if (busy(capture)) {
                    answer(capture);
                }
            }
        }
    }

    void advance(qint64 ms)
    {
        now += ms;
        for (bool capture : {true, false}) {
            if (deadline[capture] && *deadline[capture] <= now) {
                deadline[capture].reset();
                queue->deadlinePassed(capture);
            }
        }
    }

private:
    std::optional<AudioServerError> send(bool capture, const QString &op)
    {
        if (unsendable) {
            return std::exchange(unsendable, std::nullopt);
        }
        overlapped = overlapped || busy(capture);
        underWay[capture] = op;
        sent << op;
        return std::nullopt;
    }
};

// "mic at 40 % covers 3", "mic unread: GetMasterVolumeLevelScalar covers 0",
// "mic 40 failed: SetMasterVolumeLevelScalar"; the details apart.
class FakeReports final : public AudioRequestQueue::Reports
{
public:
    QStringList log;
    QStringList details;

    void stateRead(bool capture, const AudioEndpointState &state, quint64 covered) override
    {
        log << QString("%1 at %2 % covers %3")
                   .arg(name(capture))
                   .arg(qRound(state.volume * 100))
                   .arg(covered);
    }
    void readFailed(bool capture, const AudioStatus &status, quint64 covered) override
    {
        log << QString("%1 unread: %2 covers %3")
                   .arg(name(capture), status.failedStep)
                   .arg(covered);
        details << status.detail;
    }
    void requestFailed(bool capture, int position, const AudioStatus &status) override
    {
        log << QString("%1 %2 failed: %3").arg(name(capture)).arg(position).arg(status.failedStep);
        details << status.detail;
    }
};

} // namespace

// A queue on a fresh server for every test.
struct Rig
{
    FakeServer server;
    FakeReports reports;
    AudioRequestQueue queue {server, reports, TimeoutMs};

    Rig() { server.queue = &queue; }
};

class tst_AudioRequestQueue : public QObject
{
    Q_OBJECT

private:
    std::optional<Rig> m_rig;
    quint64 m_serial[2] = {0, 0};

    FakeServer &server() { return m_rig->server; }
    FakeReports &reports() { return m_rig->reports; }
    AudioRequestQueue &queue() { return m_rig->queue; }

    // "volume mic 40", "mute speaker", "unmute mic", "read mic", separated by commas; writes
    // are numbered per endpoint as AudioEndpoints numbers them.
    void take(const QString &batch)
    {
        std::vector<AudioRequest> requests;
        for (const QString &text : batch.split(',', Qt::SkipEmptyParts)) {
            const QStringList words = text.trimmed().split(' ');
            AudioRequest r;
            r.capture = words[1] == "mic";
            if (words[0] == "volume") {
                r.kind = AudioRequest::Kind::Volume;
                r.value = words[2].toInt();
            } else if (words[0] == "mute" || words[0] == "unmute") {
                r.kind = AudioRequest::Kind::Mute;
                r.value = words[0] == "mute" ? 1 : 0;
            }
            if (r.kind != AudioRequest::Kind::Read) {
                r.serial = ++m_serial[r.capture];
            }
            requests.push_back(r);
        }
        queue().take(requests);
    }

private slots:
    void init()
    {
        m_rig.emplace();
        m_serial[0] = m_serial[1] = 0;
    }

    // The first batch goes out; the later ones arrive while it is under way.
    void requestsMerge_data()
    {
        QTest::addColumn<QStringList>("batches");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("a volume is read back")
            << QStringList {"volume mic 40"}
            << QStringList {"read mic", "volume mic 40", "read mic"}
            << QStringList {"mic at 40 % covers 1"};
        QTest::newRow("latest volume of a batch")
            << QStringList {"volume mic 10, volume mic 20, volume mic 30"}
            << QStringList {"read mic", "volume mic 30", "read mic"}
            << QStringList {"mic at 30 % covers 3"};
        QTest::newRow("a newer volume replaces the one whose device is being read")
            << QStringList {"volume mic 10", "volume mic 20", "volume mic 30"}
            << QStringList {"read mic", "volume mic 30", "read mic"}
            << QStringList {"mic at 30 % covers 3"};
        QTest::newRow("mute and volume each keep their latest")
            << QStringList {"volume mic 10", "mute mic, volume mic 20, unmute mic"}
            << QStringList {"read mic", "volume mic 20", "unmute mic", "read mic"}
            << QStringList {"mic at 20 % covers 4"};
        QTest::newRow("the endpoints go side by side")
            << QStringList {"volume mic 10, volume speaker 20"}
            << QStringList {"read mic",          "read speaker", "volume mic 10",
                            "volume speaker 20", "read mic",     "read speaker"}
            << QStringList {"mic at 10 % covers 1", "speaker at 20 % covers 1"};
        QTest::newRow("a reading asked for during a write is the one after it")
            << QStringList {"volume mic 10", "read mic"}
            << QStringList {"read mic", "volume mic 10", "read mic"}
            << QStringList {"mic at 10 % covers 1"};
        QTest::newRow("readings merge")
            << QStringList {"read mic", "read mic, read mic"}
            << QStringList {"read mic", "read mic"}
            << QStringList {"mic at 75 % covers 0", "mic at 75 % covers 0"};
        // The first reading was taken before the write, and says so; AudioEndpoints drops it.
        QTest::newRow("a reading under way covers only older writes")
            << QStringList {"read mic", "volume mic 10"}
            << QStringList {"read mic", "read mic", "volume mic 10", "read mic"}
            << QStringList {"mic at 75 % covers 0", "mic at 10 % covers 1"};
    }

    void requestsMerge()
    {
        QFETCH(QStringList, batches);
        QFETCH(QStringList, sent);
        QFETCH(QStringList, expected);

        for (const QString &batch : batches) {
            take(batch);
        }
        server().answerAll();

        QCOMPARE(server().sent, sent);
        QCOMPARE(reports().log, expected);
        QVERIFY2(!server().overlapped, "two operations under way on one endpoint");
        QVERIFY(!server().deadline[0] && !server().deadline[1]);
    }

    // What is under way fails with its own step, what waits with the connection's.
    void deadlineFailsWhatWaits_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<bool>("ready");
        QTest::addColumn<QStringList>("expected");

        QTest::newRow("volume") << "volume mic 40" << true
                                << QStringList {"mic 40 failed: SetMasterVolumeLevelScalar"};
        QTest::newRow("mute") << "mute mic" << true << QStringList {"mic -1 failed: SetMute"};
        QTest::newRow("unmute") << "unmute speaker" << true
                                << QStringList {"speaker -2 failed: SetUnMute"};
        QTest::newRow("reading") << "read mic" << true
                                 << QStringList {"mic unread: GetMasterVolumeLevelScalar covers 0"};
        QTest::newRow("volume while connecting")
            << "volume mic 40" << false
            << QStringList {"mic 40 failed: ConnectSoundServer",
                            "mic unread: ConnectSoundServer covers 1"};
        QTest::newRow("reading while connecting")
            << "read speaker" << false
            << QStringList {"speaker unread: ConnectSoundServer covers 0"};
    }

    void deadlineFailsWhatWaits()
    {
        QFETCH(QString, request);
        QFETCH(bool, ready);
        QFETCH(QStringList, expected);

        server().ready = ready;
        take(request);
        server().advance(TimeoutMs - 1);
        QCOMPARE(reports().log, QStringList());
        server().advance(1);
        QCOMPARE(reports().log, expected);
        QCOMPARE(reports().details.first(),
                 QString("the sound server did not answer within 1000 ms"));

        // Once per outage: the deadline does not run again until the server answers.
        server().advance(10 * TimeoutMs);
        QCOMPARE(reports().log, expected);
    }

    void answerRestartsTheDeadline()
    {
        take("volume mic 40");
        server().advance(600);
        server().answer(true);
        QCOMPARE(server().sent.last(), QString("volume mic 40"));
        server().advance(600);
        QCOMPARE(reports().log, QStringList());
        server().advance(400);
        QCOMPARE(reports().log, QStringList {"mic 40 failed: SetMasterVolumeLevelScalar"});
    }

    // A server that let a deadline pass is not queued up behind: writes to either endpoint fail
    // at once (a reading still goes out) until it answers again.
    void silentServerFailsWritesAtOnce()
    {
        take("volume mic 40");
        server().advance(TimeoutMs);
        reports().log.clear();

        take("mute speaker");
        QCOMPARE(reports().log, QStringList {"speaker -1 failed: ConnectSoundServer"});
        QCOMPARE(reports().details.last(), QString("the sound server did not answer a moment ago"));
        QCOMPARE(server().sent, (QStringList {"read mic", "read speaker"}));

        // It wakes up: the late answer moves the queue on, and writes go out again.
        server().answerAll();
        reports().log.clear();
        take("volume speaker 30");
        server().answerAll();
        QCOMPARE(reports().log, QStringList {"speaker at 30 % covers 2"});
        QCOMPARE(server().percent[true], 40);
    }

    void requestsWaitForTheConnection()
    {
        server().ready = false;
        server().connecting = false;
        take("volume mic 40");
        QCOMPARE(server().connects, 1);
        server().connecting = true;
        take("volume mic 50");
        QCOMPARE(server().connects, 1);
        QCOMPARE(server().sent, QStringList());

        server().ready = true;
        queue().connected();
        server().answerAll();
        QCOMPARE(server().sent,
                 (QStringList {"read mic", "read speaker", "volume mic 50", "read mic"}));
        QCOMPARE(reports().log, (QStringList {"speaker at 75 % covers 0", "mic at 50 % covers 2"}));
    }

    // What was under way fails with its own step, what waited with the connection's; both are
    // read again over the next connection.
    void lostConnectionFailsWhatWaits()
    {
        take("volume mic 40");
        take("mute mic");
        server().underWay[true].clear(); // cancelled with the connection
        server().connecting = server().ready = false;
        queue().connectionLost("Connection terminated");
        QCOMPARE(reports().log,
                 (QStringList {"mic 40 failed: SetMasterVolumeLevelScalar",
                               "mic -1 failed: ConnectSoundServer"}));
        QCOMPARE(reports().details,
                 (QStringList {"Connection terminated", "Connection terminated"}));
        QVERIFY(!server().deadline[0] && !server().deadline[1]);

        server().connecting = server().ready = true;
        server().sent.clear();
        queue().connected();
        QCOMPARE(server().sent, (QStringList {"read mic", "read speaker"}));
    }

    // `answered` operations are answered first, the next one is refused (or cannot be sent).
    void refusalNamesTheStep_data()
    {
        QTest::addColumn<QString>("request");
        QTest::addColumn<int>("answered");
        QTest::addColumn<bool>("sendable");
        QTest::addColumn<bool>("noDevice");
        QTest::addColumn<QString>("report");

        QTest::newRow("volume, no default device")
            << "volume mic 40" << 0 << true << true << "mic 40 failed: GetDefaultAudioEndpoint";
        QTest::newRow("volume, device gone before the write")
            << "volume mic 40" << 1 << true << true << "mic 40 failed: SetMasterVolumeLevelScalar";
        QTest::newRow("volume refused") << "volume speaker 40" << 1 << true << false
                                        << "speaker 40 failed: SetMasterVolumeLevelScalar";
        QTest::newRow("volume not sent") << "volume mic 40" << 0 << false << false
                                         << "mic 40 failed: SetMasterVolumeLevelScalar";
        QTest::newRow("mute, no default device")
            << "mute mic" << 0 << true << true << "mic -1 failed: GetDefaultAudioEndpoint";
        QTest::newRow("unmute refused")
            << "unmute mic" << 0 << true << false << "mic -2 failed: SetUnMute";
        QTest::newRow("reading, no default device")
            << "read mic" << 0 << true << true << "mic unread: GetDefaultAudioEndpoint covers 0";
        QTest::newRow("reading refused") << "read mic" << 0 << true << false
                                         << "mic unread: GetMasterVolumeLevelScalar covers 0";
        QTest::newRow("reading not sent") << "read speaker" << 0 << false << false
                                          << "speaker unread: ConnectSoundServer covers 0";
    }

    void refusalNamesTheStep()
    {
        QFETCH(QString, request);
        QFETCH(int, answered);
        QFETCH(bool, sendable);
        QFETCH(bool, noDevice);
        QFETCH(QString, report);

        const bool capture = request.contains("mic");
        const AudioServerError error {"refused", noDevice};
        if (!sendable) {
            server().unsendable = error;
        }
        take(request);
        for (int i = 0; i < answered; ++i) {
            server().answer(capture);
        }
        if (sendable) {
            server().refuse(capture, error);
        }
        QCOMPARE(reports().log.value(0), report);
        QCOMPARE(reports().details.value(0), QString("refused"));
        QVERIFY(!server().overlapped);
    }

    // Once per outage, however often the server's events bring another try; whoever asks gets
    // an answer.
    void readFailureOncePerOutage()
    {
        const AudioServerError error {"Access denied", false};
        take("read mic");
        server().refuse(true, error);
        queue().devicesChanged(true, false);
        QCOMPARE(server().sent, (QStringList {"read mic", "read mic"}));
        server().refuse(true, error);
        QCOMPARE(reports().log, QStringList {"mic unread: GetMasterVolumeLevelScalar covers 0"});

        take("read mic");
        server().refuse(true, error);
        QCOMPARE(reports().log.size(), 2);
    }
};

QTEST_GUILESS_MAIN(tst_AudioRequestQueue)
#include "tst_audiorequestqueue.moc"
