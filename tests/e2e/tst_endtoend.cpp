// The real program under a real X server (or the offscreen platform where none is given),
// with the virtual headset preloaded; what reached the headset is read from its decoded log.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestEndToEnd : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startupAppliesStoredEqualizer_data();
    void startupAppliesStoredEqualizer();
    void secondCopyIsRefusedWithWarning();

private:
    QProcess *startProgram(const QStringList &extraEnvironment = {});
    QStringList frames() const;   // hex of every report in the decoded log, in order

    QTemporaryDir *m_dir = nullptr;
    QList<QProcess *> m_processes;
};

void TestEndToEnd::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    // The program looks for config.ini beside itself: give it a directory of its own.
    const QString program = m_dir->filePath(QStringLiteral("headset-companion"));
    QVERIFY(QFile::copy(QString::fromLocal8Bit(qgetenv("HC_PROGRAM")), program));
    QDir(m_dir->path()).mkpath(QStringLiteral("runtime"));
    QFile::setPermissions(m_dir->filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestEndToEnd::cleanup()
{
    for (QProcess *p : qAsConst(m_processes)) {
        p->kill();
        p->waitForFinished(3000);
        delete p;
    }
    m_processes.clear();
    delete m_dir;
    m_dir = nullptr;
}

QProcess *TestEndToEnd::startProgram(const QStringList &extraEnvironment)
{
    auto *p = new QProcess;
    m_processes << p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_PRELOAD"), QString::fromLocal8Bit(qgetenv("HC_VIRTUAL_HEADSET")));
    env.insert(QStringLiteral("VHS_LOG"), m_dir->filePath(QStringLiteral("reports.log")));
    // Its own runtime directory: the single-instance marker of a copy the developer runs
    // is not this test's business.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir->filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // In the sanitizer build the preloaded headset comes before ASan's runtime; the headset
    // does not replace the allocator, so the order does not matter to it.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               QStringLiteral("detect_leaks=0:verify_asan_link_order=0"));
    env.remove(QStringLiteral("LANGUAGE"));
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    } else {
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    }
    for (const QString &entry : extraEnvironment) {
        const int eq = entry.indexOf('=');
        env.insert(entry.left(eq), entry.mid(eq + 1));
    }
    p->setProcessEnvironment(env);
    p->setWorkingDirectory(m_dir->path());
    // Into a file: the program traces freely, and a pipe nobody reads would stall it.
    p->setProcessChannelMode(QProcess::MergedChannels);
    p->setStandardOutputFile(m_dir->filePath(QStringLiteral("program-%1.log").arg(m_processes.size())));
    p->start(m_dir->filePath(QStringLiteral("headset-companion")), QStringList());
    return p;
}

QStringList TestEndToEnd::frames() const
{
    QFile log(m_dir->filePath(QStringLiteral("reports.log")));
    QStringList result;
    if (!log.open(QIODevice::ReadOnly)) {
        return result;
    }
    static const QRegularExpression bracket(QStringLiteral("\\[([0-9A-F ]+)\\]"));
    for (const QByteArray &line : log.readAll().split('\n')) {
        const QRegularExpressionMatch m = bracket.match(QString::fromLatin1(line));
        if (m.hasMatch()) {
            result << m.captured(1);
        }
    }
    return result;
}

// The framed report for command `c` with `payload`, as hex.
static QString framed(quint8 command, const QByteArray &payload)
{
    QByteArray report = QByteArray::fromHex("4F308018");
    report.append(char(command));
    report.append(char(payload.size()));
    report.append(payload);
    quint64 sum = 0;
    for (char b : report) {
        sum += quint8(b);
    }
    report.append(char(sum & 0xFF));
    return QString::fromLatin1(report.toHex(' ').toUpper());
}


// The three reports of an equalizer message with these gains.
static QStringList equalizerFrames(const QVector<int> &gains)
{
    static const quint16 freq[10] = {32, 64, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};
    QStringList out;
    for (int block = 0; block < 2; ++block) {
        QByteArray payload;
        payload.append(char(0x02)).append(char(block * 5)).append(char(block * 5 + 4)).append(char(0));
        for (int band = block * 5; band < block * 5 + 5; ++band) {
            payload.append(char(freq[band] >> 8)).append(char(freq[band] & 0xFF));
            payload.append(char(0x07)).append(char(0xD0)).append(char(qint8(gains[band])));
        }
        payload.append(QByteArray(9, '\0'));
        out << framed(0x21, payload);
    }
    out << framed(0x31, QByteArray::fromHex("020101020201"));
    return out;
}

void TestEndToEnd::startupAppliesStoredEqualizer_data()
{
    QTest::addColumn<QString>("config");
    QTest::addColumn<bool>("attached");
    QTest::addColumn<QStringList>("expected");

    // One message per band whose value changes, each built from the sliders restored so far.
    QStringList twoBands = equalizerFrames({5, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    twoBands << equalizerFrames({5, 0, 0, 0, 0, -3, 0, 0, 0, 0});
    QTest::newRow("two bands") << "[Equalizer]\nslider32Hz=5\nslider1000Hz=-3\n" << true << twoBands;
    // Written by the Windows program: other letter case, out-of-range and broken values.
    QStringList windows = equalizerFrames({12, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    windows << equalizerFrames({12, 0, 0, 0, 0, 0, 0, 0, 0, -12});
    QTest::newRow("other letter case")
        << "[equalizer]\nSLIDER32HZ=20\nslider64Hz=abc\nSlider16000Hz=-40\n" << true << windows;
    QTest::newRow("all zero sends nothing") << "[Equalizer]\nslider32Hz=0\n" << true << QStringList();
    QTest::newRow("no headset, nothing applied") << "[Equalizer]\nslider32Hz=5\n" << false << QStringList();
    QTest::newRow("no file") << QString() << true << QStringList();
}

void TestEndToEnd::startupAppliesStoredEqualizer()
{
    QFETCH(QString, config);
    QFETCH(bool, attached);
    QFETCH(QStringList, expected);
    if (!config.isNull()) {
        QFile file(m_dir->filePath(QStringLiteral("config.ini")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(config.toUtf8());
    }
    QProcess *program = startProgram({attached ? "VHS_ATTACHED=1" : "VHS_ATTACHED=0"});
    QVERIFY(program->waitForStarted(5000));
    if (!expected.isEmpty()) {
        QTRY_VERIFY_WITH_TIMEOUT(frames().size() >= expected.size()
                                     || program->state() != QProcess::Running,
                                 15000);
    }
    // Nothing more follows: give the queue time to drain what it might still hold.
    QTest::qWait(1500);
    if (program->state() != QProcess::Running) {
        QFile output(m_dir->filePath(QStringLiteral("program-1.log")));
        output.open(QIODevice::ReadOnly);
        qWarning().noquote() << "the program ended:" << output.readAll().right(4000);
    }
    QCOMPARE(program->state(), QProcess::Running);
    QCOMPARE(frames(), expected);
}

void TestEndToEnd::secondCopyIsRefusedWithWarning()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") || QStandardPaths::findExecutable("xdotool").isEmpty()) {
        QSKIP("needs an X server and xdotool to answer the second copy's box");
    }
    QProcess *first = startProgram();
    QVERIFY(first->waitForStarted(5000));
    QTest::qWait(1500);
    QProcess *second = startProgram();
    QVERIFY(second->waitForStarted(5000));

    // The refusal is a box titled "Warning"; OK closes it and the copy ends with 0. (No window
    // manager runs here, so the box gets the focus by hand.)
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {"search", "--sync", "--onlyvisible", "--pid", QString::number(second->processId()),
                   "--name", "^Warning$", "windowfocus", "--sync", "key", "Return"});
    QVERIFY(xdotool.waitForFinished(15000));
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
