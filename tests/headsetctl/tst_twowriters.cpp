// SPDX-License-Identifier: GPL-3.0-or-later
// Two processes writing to one headset: the program's queue worker (here, in the test's own
// process) and headsetctl (a loop of its commands in a second process). Both processes'
// virtual headsets log into one file and share their input reports, as two handles on one
// hidraw node do. Nothing another process writes may land inside one of our messages, and
// no process may read another's reply as its own.

#include "common/devicetestsupport.h"
#include "device/headsetmessages.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <cstdio>

namespace {

struct Logged
{
    qint64 pid = 0;
    QByteArray bytes;
};

// Every report line of the shared log, in the order the reports reached the device.
QList<Logged> loggedReports(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    static const QRegularExpression line(
        QStringLiteral("^\\s*[0-9.]+  pid (\\d+)  .*\\[([0-9A-F ]+)\\]"));
    QList<Logged> reports;
    for (const QByteArray &text : file.readAll().split('\n')) {
        const QRegularExpressionMatch m = line.match(QString::fromLatin1(text));
        if (m.hasMatch()) {
            reports.append(
                {m.captured(1).toLongLong(), QByteArray::fromHex(m.captured(2).toLatin1())});
        }
    }
    return reports;
}

bool isReport(const QByteArray &bytes, quint8 command, int length)
{
    return bytes.size() > 5 && quint8(bytes.at(4)) == command && quint8(bytes.at(5)) == length;
}

// The equalizer message's three reports: the table of bands 1-5, that of bands 6-10, the
// closing frame. The tables tell their first band at payload offset 1 (report byte 7).
bool isFirstTable(const QByteArray &b)
{
    return isReport(b, 0x21, 38) && b.at(7) == 0;
}
bool isSecondTable(const QByteArray &b)
{
    return isReport(b, 0x21, 38) && b.at(7) == 5;
}
bool isClosing(const QByteArray &b)
{
    return isReport(b, 0x31, 6);
}

struct Tally
{
    QMap<qint64, int> messages; // equalizer messages per process
    int interleaved = 0; // with a report of another process inside
    QStringList examples;
};

Tally tally(const QList<Logged> &reports)
{
    Tally t;
    for (int i = 0; i < reports.size(); ++i) {
        if (!isFirstTable(reports.at(i).bytes)) {
            continue;
        }
        const qint64 pid = reports.at(i).pid;
        ++t.messages[pid];
        const bool whole = i + 2 < reports.size() && reports.at(i + 1).pid == pid
            && reports.at(i + 2).pid == pid && isSecondTable(reports.at(i + 1).bytes)
            && isClosing(reports.at(i + 2).bytes);
        if (!whole) {
            ++t.interleaved;
            if (t.examples.size() < 3) {
                QStringList lines;
                for (int j = i; j < qMin(i + 4, reports.size()); ++j) {
                    lines << QStringLiteral("pid %1: %2")
                                 .arg(reports.at(j).pid)
                                 .arg(QString::fromLatin1(reports.at(j).bytes.left(8).toHex(' ')));
                }
                t.examples << lines.join(QStringLiteral(" | "));
            }
        }
    }
    return t;
}

} // namespace

class TestTwoWriters : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void noForeignReportInsideAMessage();

private:
    QTemporaryDir m_dir;
};

void TestTwoWriters::initTestCase()
{
    QVERIFY(m_dir.isValid());
    // A runtime directory of the test's own for the device locks; the child gets it too.
    QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("runtime")));
    QVERIFY(QFile::setPermissions(m_dir.filePath(QStringLiteral("runtime")),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_dir.filePath(QStringLiteral("runtime"))));
}

void TestTwoWriters::cleanupTestCase()
{
    TestSupport::resetDeviceLink();
    VirtualHeadset::setLogPath(std::string());
    VirtualHeadset::shareInput(std::string());
}

void TestTwoWriters::noForeignReportInsideAMessage()
{
    const QString log = m_dir.filePath(QStringLiteral("reports.log"));
    const QString input = m_dir.filePath(QStringLiteral("input"));
    // One node for both: the lock is named after it. Unique, so that a suite running beside
    // this one never shares it.
    const QString node
        = QStringLiteral("/dev/hidraw-twowriters-%1").arg(QCoreApplication::applicationPid());
    // A reply a millisecond after each report, as a busy headset gives it: a message then
    // takes long enough for the other process to get in between.
    const int replyMs = 1;
    const int loopRuns = 1500;

    TestSupport::BoxRecorder boxes;
    TestSupport::resetDeviceLink();
    VirtualHeadset::setLogPath(log.toStdString());
    VirtualHeadset::shareInput(input.toStdString());
    VirtualHeadset::DeviceSpec device;
    device.path = node.toStdString();
    VirtualHeadset::attach(device);
    VirtualHeadset::setReplyMode(VirtualHeadset::ReplyMode::Late, replyMs);

    QProcess loop;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VHS_LOG"), log);
    env.insert(QStringLiteral("VHS_SHARE"), input);
    env.insert(QStringLiteral("VHS_PATH"), node);
    env.insert(QStringLiteral("VHS_REPLY"), QStringLiteral("late:%1").arg(replyMs));
    env.remove(QStringLiteral("LD_PRELOAD"));
    loop.setProcessEnvironment(env);
    loop.start(qEnvironmentVariable("HC_HEADSETCTL_LOOP"), {QString::number(loopRuns)});
    QVERIFY2(loop.waitForStarted(10000), qPrintable(loop.errorString()));

    // The program's side: equalizer curves and rotation positions, as a slider drag and the
    // turning stage give them, kept coming for as long as headsetctl runs.
    CMainControl *control = CMainControl::getInstance();
    TestSupport::setHeadsetConnected(true);
    control->startMsgTask();
    int queued = 0;
    while (loop.state() != QProcess::NotRunning) {
        if (control->queuedCount() < 2) {
            HeadsetMessages::Gains gains {};
            gains[size_t(queued % 10)] = queued % 25 - 12;
            control->slotAddQueueMessageData(HeadsetMessages::equalizer(gains));
            control->slotAddQueueMessageData(HeadsetMessages::rotationPosition(quint8(queued % 8)));
            ++queued;
        } else {
            QThread::usleep(200);
        }
        loop.waitForFinished(0);
    }
    QTRY_COMPARE_WITH_TIMEOUT(control->queuedCount(), 0, 10000);
    control->stopMsgTask();
    const QString summary = QString::fromLatin1(loop.readAllStandardOutput()).trimmed();
    const QString errors = QString::fromLocal8Bit(loop.readAllStandardError());
    QCOMPARE(loop.exitCode(), 0);

    const QList<Logged> reports = loggedReports(log);
    const Tally t = tally(reports);
    int total = 0;
    for (int count : t.messages) {
        total += count;
    }
    // The figures, for whoever compares runs.
    std::fprintf(stderr,
                 "two writers: program %d equalizer messages; headsetctl: %s; %d of %d "
                 "equalizer messages with a foreign report inside\n",
                 t.messages.value(QCoreApplication::applicationPid()), qPrintable(summary),
                 t.interleaved, total);
    QVERIFY2(boxes.texts().isEmpty(), qPrintable(boxes.texts().join(QLatin1Char('|'))));
    // Both really wrote, and a great deal.
    QVERIFY2(t.messages.size() == 2, qPrintable(summary));
    for (int count : t.messages) {
        QVERIFY2(count > 200, qPrintable(QString::number(count)));
    }
    QVERIFY2(t.interleaved == 0, qPrintable(t.examples.join(QLatin1Char('\n'))));
    QVERIFY2(summary.endsWith(QLatin1String("wrong-version 0 failed 0")),
             qPrintable(summary + QLatin1Char('\n') + errors.left(2000)));
}

QTEST_GUILESS_MAIN(TestTwoWriters)
#include "tst_twowriters.moc"
