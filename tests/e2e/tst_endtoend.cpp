// SPDX-License-Identifier: GPL-3.0-or-later
// The real program under a real X server (or the offscreen platform where none is given),
// with the virtual headset preloaded; what reached the headset is read from its decoded log.
#include "common/wireframe.h"
#include "e2e/graphicsstack.h"

#include <QDir>
#include <QFile>
#include <QImage>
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
    void optionsNeedNoDisplay_data();
    void optionsNeedNoDisplay();
    void tracesOnlyWhenAsked_data();
    void tracesOnlyWhenAsked();
    void windowFitsScaledScreen_data();
    void windowFitsScaledScreen();
    void hiddenStartsMinimizedWithoutTray();
    void runScriptWithoutDisplaySaysWhatToDo();
    void looksTheSameWithoutOpenGl();

private:
    QProcess *startProgram(const QStringList &extraEnvironment = {},
                           const QStringList &arguments = {});
    QString output(int process = 1) const; // what the n-th started copy printed so far
    // Its X window id, once it is shown within `timeout` ms; empty if it is not.
    QString programWindow(QProcess *program, int timeout = 15000) const;
    QStringList frames() const; // hex of every report in the decoded log, in order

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

QProcess *TestEndToEnd::startProgram(const QStringList &extraEnvironment,
                                     const QStringList &arguments)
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
    env.remove(QStringLiteral("QT_LOGGING_RULES"));
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    // Start at login is not this test's business either.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->filePath(QStringLiteral("config")));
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
    p->setStandardOutputFile(
        m_dir->filePath(QStringLiteral("program-%1.log").arg(m_processes.size())));
    p->start(m_dir->filePath(QStringLiteral("headset-companion")), arguments);
    return p;
}

QString TestEndToEnd::output(int process) const
{
    QFile file(m_dir->filePath(QStringLiteral("program-%1.log").arg(process)));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QString TestEndToEnd::programWindow(QProcess *program, int timeout) const
{
    QProcess xdotool;
    // --all: the window must match both, not either (xdotool's default).
    xdotool.start(QStringLiteral("xdotool"),
                  {"search", "--sync", "--all", "--onlyvisible", "--pid",
                   QString::number(program->processId()), "--name", "^Headset Companion$"});
    if (!xdotool.waitForFinished(timeout)) {
        xdotool.kill();
        xdotool.waitForFinished();
        return QString();
    }
    return QString::fromLatin1(xdotool.readAllStandardOutput()).split('\n').first().trimmed();
}

// Runs `program` with `arguments` to its end, without any display.
struct Finished
{
    QProcess::ExitStatus exitStatus;
    int exitCode;
    QString out;
    QString err;
};

static Finished runWithoutDisplay(const QString &program, const QStringList &arguments)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LD_PRELOAD"}) {
        env.remove(QString::fromLatin1(name));
    }
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
    }
    return {p.exitStatus(), p.exitCode(), QString::fromLocal8Bit(p.readAllStandardOutput()),
            QString::fromLocal8Bit(p.readAllStandardError())};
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
    return Wire::frame(Wire::message(command, payload));
}

// The three reports of an equalizer message with these gains.
static QStringList equalizerFrames(const QVector<int> &gains)
{
    static const quint16 freq[10] = {32, 64, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};
    QStringList out;
    for (int block = 0; block < 2; ++block) {
        QByteArray payload;
        payload.append(char(0x02))
            .append(char(block * 5))
            .append(char(block * 5 + 4))
            .append(char(0));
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
    QTest::newRow("two bands") << "[Equalizer]\nslider32Hz=5\nslider1000Hz=-3\n"
                               << true << twoBands;
    // Written by the Windows program: other letter case, out-of-range and broken values.
    QStringList windows = equalizerFrames({12, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    windows << equalizerFrames({12, 0, 0, 0, 0, 0, 0, 0, 0, -12});
    QTest::newRow("other letter case")
        << "[equalizer]\nSLIDER32HZ=20\nslider64Hz=abc\nSlider16000Hz=-40\n"
        << true << windows;
    QTest::newRow("all zero sends nothing") << "[Equalizer]\nslider32Hz=0\n"
                                            << true << QStringList();
    QTest::newRow("no headset, nothing applied") << "[Equalizer]\nslider32Hz=5\n"
                                                 << false << QStringList();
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
        QTRY_VERIFY_WITH_TIMEOUT(
            frames().size() >= expected.size() || program->state() != QProcess::Running, 15000);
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
    if (qEnvironmentVariableIsEmpty("DISPLAY")
        || QStandardPaths::findExecutable("xdotool").isEmpty()) {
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
                  {"search", "--sync", "--onlyvisible", "--pid",
                   QString::number(second->processId()), "--name", "^Warning$", "windowfocus",
                   "--sync", "key", "Return"});
    QVERIFY(xdotool.waitForFinished(15000));
    QVERIFY(second->waitForFinished(10000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);
}

void TestEndToEnd::optionsNeedNoDisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // a pattern stdout matches whole
    QTest::addColumn<QString>("err"); // one stderr contains

    QTest::newRow("--version") << QStringList {"--version"} << 0
                               << "headset-companion \\d+\\.\\d+\\.\\d+\n"
                               << "";
    QTest::newRow("--help")
        << QStringList {"--help"} << 0
        << "Usage: headset-companion \\[--hidden\\] \\[--verbose\\]\n(.|\n)*--version(.|\n)*"
        << "";
    QTest::newRow("unknown option") << QStringList {"--hiden"} << 2 << ""
                                    << "headset-companion: unknown option '--hiden'\n"
                                       "Try 'headset-companion --help' for more information.\n";
    QTest::newRow("stray argument") << QStringList {"--hidden", "now"} << 2 << ""
                                    << "unexpected argument 'now'";
    // Qt would abort (status 134) with a long story; one line says what is wrong.
    const QString noDisplay
        = "headset-companion: no display to show the window on (neither DISPLAY nor "
          "WAYLAND_DISPLAY is set); run it in a desktop session, see "
          "'headset-companion --help'\n";
    QTest::newRow("no display") << QStringList() << 1 << "" << noDisplay;
    QTest::newRow("no display, --hidden") << QStringList {"--hidden"} << 1 << "" << noDisplay;
}

void TestEndToEnd::optionsNeedNoDisplay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    // Without a display Qt would abort: these answer before it is asked for one.
    const Finished run
        = runWithoutDisplay(m_dir->filePath(QStringLiteral("headset-companion")), arguments);
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, status);
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(out)).match(run.out).hasMatch(),
             qPrintable(run.out));
    if (err.isEmpty()) {
        QCOMPARE(run.err, QString());
    } else if (status == 1) {
        QCOMPARE(run.err, err);
    } else {
        QVERIFY2(run.err.contains(err), qPrintable(run.err));
    }
}

void TestEndToEnd::tracesOnlyWhenAsked_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("rules"); // QT_LOGGING_RULES, empty = unset
    QTest::addColumn<bool>("traces");

    QTest::newRow("quiet by default") << QStringList() << "" << false;
    QTest::newRow("--verbose") << QStringList {"--verbose"} << "" << true;
    QTest::newRow("QT_LOGGING_RULES") << QStringList() << "*.debug=true" << true;
    QTest::newRow("rules win over --verbose")
        << QStringList {"--verbose"} << "default.debug=false" << false;
}

void TestEndToEnd::tracesOnlyWhenAsked()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, rules);
    QFETCH(bool, traces);
    // A refused device node: a warning at every start, whatever the traces.
    QStringList environment {"VHS_OPEN=denied"};
    if (!rules.isEmpty()) {
        environment << QStringLiteral("QT_LOGGING_RULES=") + rules;
    }
    QProcess *program = startProgram(environment, arguments);
    QVERIFY(program->waitForStarted(5000));
    QTRY_VERIFY_WITH_TIMEOUT(output().contains(QStringLiteral("no permission to open"))
                                 || program->state() != QProcess::Running,
                             15000);
    // The window is up once the start-up scan has run; its traces would be out by now.
    QTest::qWait(1000);
    const QString printed = output();
    // Seen once in a CI run with every debug category on: the program had ended. Its last
    // words and how it ended say why, should it happen again.
    QVERIFY2(
        program->state() == QProcess::Running,
        qPrintable(QStringLiteral("ended (%1, status %2); last output:\n%3")
                       .arg(program->exitStatus() == QProcess::CrashExit ? QStringLiteral("crashed")
                                                                         : QStringLiteral("exited"))
                       .arg(program->exitCode())
                       .arg(printed.right(3000))));
    QVERIFY2(printed.contains(QStringLiteral("no permission to open")), qPrintable(printed));
    QCOMPARE(printed.contains(QStringLiteral("CMessageQueueThread RUN")), traces);
    QVERIFY2(!printed.contains(QStringLiteral("connectSlotsByName")), qPrintable(printed));
}

void TestEndToEnd::windowFitsScaledScreen_data()
{
    QTest::addColumn<QString>("scale");
    QTest::addColumn<QSize>("onScreen"); // the window in the screen's pixels, on 1920 x 1080

    QTest::newRow("1") << "1" << QSize(1200, 807);
    // 1280 logical pixels wide: laid out at 1280/1920, 800 x 538, which is 1200 x 807 again.
    QTest::newRow("1.5") << "1.5" << QSize(1200, 807);
    // 960 wide: 600 x 403.
    QTest::newRow("2") << "2" << QSize(1200, 806);
}

void TestEndToEnd::windowFitsScaledScreen()
{
    QFETCH(QString, scale);
    QFETCH(QSize, onScreen);
    if (qEnvironmentVariableIsEmpty("DISPLAY")
        || QStandardPaths::findExecutable("xdotool").isEmpty()
        || QStandardPaths::findExecutable("xprop").isEmpty()) {
        QSKIP("needs an X server, xdotool and xprop");
    }
    QProcess *program = startProgram({"VHS_ATTACHED=0", "QT_SCALE_FACTOR=" + scale});
    QVERIFY(program->waitForStarted(5000));
    // Found by its title, which task switchers show.
    const QString window = programWindow(program);
    QVERIFY2(!window.isEmpty(), qPrintable(output()));

    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"), {"getdisplaygeometry"});
    QVERIFY(xdotool.waitForFinished(5000));
    const QStringList screen = QString::fromLatin1(xdotool.readAllStandardOutput()).split(' ');
    QCOMPARE(screen.size(), 2);
    const QSize screenSize(screen[0].toInt(), screen[1].trimmed().toInt());
    xdotool.start(QStringLiteral("xdotool"), {"getwindowgeometry", "--shell", window});
    QVERIFY(xdotool.waitForFinished(5000));
    QSize size;
    for (const QString &line : QString::fromLatin1(xdotool.readAllStandardOutput()).split('\n')) {
        if (line.startsWith(QLatin1String("WIDTH="))) {
            size.setWidth(line.mid(6).toInt());
        } else if (line.startsWith(QLatin1String("HEIGHT="))) {
            size.setHeight(line.mid(7).toInt());
        }
    }
    QVERIFY2(size.width() <= screenSize.width() && size.height() <= screenSize.height(),
             qPrintable(QStringLiteral("%1x%2 on %3x%4")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(screenSize.width())
                            .arg(screenSize.height())));
    if (screenSize == QSize(1920, 1080)) {
        QCOMPARE(size, onScreen);
    }

    // The program's icon goes with the window.
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-id", window, "_NET_WM_ICON"});
    QVERIFY(xprop.waitForFinished(5000));
    const QString icon = QString::fromLatin1(xprop.readAllStandardOutput());
    QVERIFY2(icon.contains(QStringLiteral("Icon (")), qPrintable(icon.left(200)));
}

void TestEndToEnd::hiddenStartsMinimizedWithoutTray()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")
        || QStandardPaths::findExecutable("xdotool").isEmpty()
        || QStandardPaths::findExecutable("xprop").isEmpty()) {
        QSKIP("needs an X server, xdotool and xprop");
    }
    // A bare X server has no tray: --hidden asks the window manager to keep the window iconic
    // (no window manager runs here to do it, so the window itself still maps).
    for (const bool hidden : {false, true}) {
        QProcess *program
            = startProgram({"VHS_ATTACHED=0"}, hidden ? QStringList {"--hidden"} : QStringList());
        QVERIFY(program->waitForStarted(5000));
        // Hidden, the window waits ten seconds for a tray to appear before it shows: on a
        // loaded machine the start-up before that wait takes seconds too.
        const QString window = programWindow(program, hidden ? 40000 : 15000);
        QVERIFY2(!window.isEmpty(), qPrintable(output(m_processes.size())));
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {"-id", window, "WM_HINTS"});
        QVERIFY(xprop.waitForFinished(5000));
        const QString hints = QString::fromLatin1(xprop.readAllStandardOutput());
        QVERIFY2(hints.contains(QStringLiteral("Iconic State")) == hidden, qPrintable(hints));
        program->kill();
        program->waitForFinished(5000);
    }
}

void TestEndToEnd::runScriptWithoutDisplaySaysWhatToDo()
{
    const QString script
        = QString::fromLocal8Bit(qgetenv("HC_SOURCE_DIR")) + QStringLiteral("/scripts/run");
    QVERIFY(QFileInfo::exists(script));
    // It stops before installing or building anything.
    const Finished run = runWithoutDisplay(script, {});
    QCOMPARE(run.exitStatus, QProcess::NormalExit);
    QCOMPARE(run.exitCode, 1);
    QVERIFY2(run.err.contains(QStringLiteral("desktop session")), qPrintable(run.err));
    QVERIFY2(run.err.contains(QStringLiteral("xvfb-run")), qPrintable(run.err));
}

// The program asks for no OpenGL stack: none is mapped while its window shows, and the window
// looks exactly as it does when the user asks Qt for its GLX integration (which maps Mesa's
// driver, so the same reading of the maps would see it).
void TestEndToEnd::looksTheSameWithoutOpenGl()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")
        || QStandardPaths::findExecutable("xdotool").isEmpty()) {
        QSKIP("needs an X server and xdotool");
    }
    const QString grabber = qEnvironmentVariable("HC_WINDOWGRAB");
    const QSet<QString> linked
        = GraphicsStack::linkedLibraries(m_dir->filePath("headset-companion"));
    QVERIFY2(!linked.isEmpty(), "the dynamic linker's list of the program's libraries is empty");

    QImage pictures[2];
    QStringList mapped[2];
    const QStringList environments[2] = {{"QT_XCB_GL_INTEGRATION=xcb_glx"}, {}};
    for (int run = 0; run < 2; ++run) {
        QProcess *program = startProgram(environments[run]);
        QVERIFY(program->waitForStarted(5000));
        const QString window = programWindow(program);
        QVERIFY2(!window.isEmpty(), qPrintable(output(m_processes.size())));
        // Start-up work that follows the first paint has run.
        QTest::qWait(2000);
        mapped[run] = GraphicsStack::mappedGlLibraries(program->processId());
        const QString file = m_dir->filePath(QStringLiteral("window-%1.png").arg(run));
        QProcess grab;
        grab.start(grabber, {window, file});
        QVERIFY(grab.waitForFinished(10000));
        QCOMPARE(grab.exitCode(), 0);
        pictures[run] = QImage(file).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!pictures[run].isNull());
        QCOMPARE(program->state(), QProcess::Running);
        program->kill();
        program->waitForFinished(5000);
    }

    QVERIFY2(!GraphicsStack::beyondLinked(mapped[0], linked).isEmpty(),
             "asked for GLX, the program mapped no more of a GL stack than it links: the maps "
             "cannot tell here");
    const QStringList extra = GraphicsStack::beyondLinked(mapped[1], linked);
    QVERIFY2(extra.isEmpty(), qPrintable("mapped: " + extra.join(QStringLiteral(", "))));
    QCOMPARE(pictures[1].size(), QSize(1200, 807));
    QCOMPARE(pictures[1], pictures[0]);
}

QTEST_GUILESS_MAIN(TestEndToEnd)
#include "tst_endtoend.moc"
