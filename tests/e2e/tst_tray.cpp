// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on a StatusNotifierItem tray: a stand-in for the panel's watcher on a
// private session bus, started before or after the program, under the real X server.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestTray : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void clickOnStatusNotifierItemShowsWindow_data();
    void clickOnStatusNotifierItemShowsWindow();
    void hiddenWithoutAnyTrayShowsMinimizedAfterAWhile();

private:
    bool waitForLine(QProcess *process, const QByteArray &start, QByteArray *line, int timeout);
    bool waitForTrace(const QString &text, int timeout) const;
    QString programLog(const QProcess *program) const;
    QProcess *startWatcher();
    QProcess *startProgram();
    bool windowVisible(QProcess *program, bool wait) const;

    QTemporaryDir *m_dir = nullptr;
    QProcess *m_bus = nullptr;
    QString m_busAddress;
    QList<QProcess *> m_processes;
    QString m_skipped; // what the watcher said that no one waited for
};

// Skips the whole test when there is no X display or either tool is missing, before anything is
// made; cleanup still runs after a skip and copes with the null pointers.
void TestTray::init()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")
        || QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("dbus-daemon")).isEmpty()) {
        QSKIP("needs an X server, xdotool and dbus-daemon");
    }
    // A fresh folder for each test function and data row; cleanup deletes it, and with it the
    // program's log, config and runtime directory.
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    // The XDG base directory rules ask for a runtime directory that only its owner can enter, so
    // its permissions are narrowed to the owner.
    QVERIFY(QDir(m_dir->path()).mkpath(QStringLiteral("runtime")));
    QFile::setPermissions(m_dir->filePath(QStringLiteral("runtime")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The icon installed under the application ID, as the package installs it.
    const QString theme = m_dir->filePath(QStringLiteral("share/icons/hicolor"));
    // A minimal hicolor theme with a single 256x256 directory, so the icon named after the
    // application ID can be found through XDG_DATA_DIRS; the icon test compares against exactly
    // that name.
    QVERIFY(QDir().mkpath(theme + QStringLiteral("/256x256/apps")));
    QFile index(theme + QStringLiteral("/index.theme"));
    QVERIFY(index.open(QIODevice::WriteOnly));
    index.write("[Icon Theme]\nName=Hicolor\nDirectories=256x256/apps\n\n"
                "[256x256/apps]\nSize=256\nContext=Applications\nType=Threshold\n");
    index.close();
    QVERIFY(QFile::copy(
        qEnvironmentVariable("HC_SOURCE_DIR") + QStringLiteral("/data/headset-companion.png"),
        theme + QStringLiteral("/256x256/apps/io.github.headset_companion.HeadsetCompanion.png")));

    // A session bus of the test's own.
    m_bus = new QProcess;
    // --nofork keeps the daemon a child that cleanup can kill, and --print-address=1 writes its
    // address on standard output for waitForLine to pick up.
    m_bus->start(QStringLiteral("dbus-daemon"),
                 {"--session", "--nofork", "--print-address=1",
                  "--address=unix:path=" + m_dir->filePath(QStringLiteral("bus"))});
    QVERIFY(m_bus->waitForStarted(5000));
    QByteArray address;
    // The address is the first output line that begins with "unix:"; if none comes, the daemon's
    // standard error becomes the failure message.
    QVERIFY2(waitForLine(m_bus, "unix:", &address, 10000),
             m_bus->readAllStandardError().constData());
    m_busAddress = QString::fromLatin1(address.trimmed());
}

void TestTray::cleanup()
{
    // Watchers and programs are ended before the bus they talk on; kill then a bounded wait means
    // a hung child delays cleanup by at most 3 s each.
    for (QProcess *p : qAsConst(m_processes)) {
        p->kill();
        p->waitForFinished(3000);
        delete p;
    }
    m_processes.clear();
    if (m_bus) {
        m_bus->kill();
        m_bus->waitForFinished(3000);
        delete m_bus;
        m_bus = nullptr;
    }
    delete m_dir;
    m_dir = nullptr;
}

bool TestTray::waitForLine(QProcess *process, const QByteArray &start, QByteArray *line,
                           int timeout)
{
    // Lines already buffered are checked first, then the process gets 100 ms at a time to say
    // more. A line counts only once its newline has arrived. The loop gives up at the timeout, or
    // as soon as the process has stopped with no whole line left.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeout) {
        while (process->canReadLine()) {
            const QByteArray read = process->readLine();
            // Only a prefix must match, so for start "registered " any line of the form
            // "registered <rest>" is returned, trimmed.
            if (read.startsWith(start)) {
                *line = read.trimmed();
                return true;
            }
            // Every non-matching line is kept in m_skipped, which is never cleared, so a failure
            // message can show what the watcher said instead.
            m_skipped += QString::fromUtf8(read);
        }
        process->waitForReadyRead(100);
        if (process->state() != QProcess::Running && !process->canReadLine()) {
            return false;
        }
    }
    return false;
}

bool TestTray::waitForTrace(const QString &text, int timeout) const
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeout) {
        // The program writes straight into program.log, so the whole file is reopened and searched
        // every 100 ms; qWait keeps the test's event loop turning meanwhile.
        QFile log(m_dir->filePath(QStringLiteral("program.log")));
        if (log.open(QIODevice::ReadOnly) && QString::fromUtf8(log.readAll()).contains(text)) {
            return true;
        }
        QTest::qWait(100);
    }
    return false;
}

// What the program said, and whether it still runs, for a failure's message: its log goes with
// the test's folder.
QString TestTray::programLog(const QProcess *program) const
{
    QFile log(m_dir->filePath(QStringLiteral("program.log")));
    // Only the last 4000 bytes are kept, so a long verbose log stays readable in a failure
    // message.
    const QString said = log.open(QIODevice::ReadOnly)
        ? QString::fromUtf8(log.readAll().right(4000))
        : QStringLiteral("(no log)");
    const QString state = program->state() == QProcess::NotRunning
        ? QStringLiteral("the program has ended (exit status %1, code %2)")
              .arg(int(program->exitStatus()))
              .arg(program->exitCode())
        : QStringLiteral("the program still runs");
    return state + QStringLiteral("; it said:\n") + said;
}

QProcess *TestTray::startWatcher()
{
    auto *watcher = new QProcess;
    // Listed before it starts, so cleanup kills it even when a QVERIFY returns from the test
    // early.
    m_processes << watcher;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    watcher->setProcessEnvironment(env);
    // The watcher's standard error goes straight to the test's own, while its standard output
    // stays readable for waitForLine.
    watcher->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    watcher->start(QStringLiteral("/usr/bin/python3"),
                   {qEnvironmentVariable("HC_SOURCE_DIR")
                    + QStringLiteral("/tests/tray/statusnotifierwatcher.py")});
    return watcher;
}

QProcess *TestTray::startProgram()
{
    auto *program = new QProcess;
    m_processes << program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), m_busAddress);
    // Runtime, config and data directories all point into the test folder, so the program starts
    // with empty settings and finds only the icon theme written in init.
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_dir->filePath(QStringLiteral("runtime")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), m_dir->filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_DIRS"), m_dir->filePath(QStringLiteral("share")));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("LD_PRELOAD"), qEnvironmentVariable("HC_VIRTUAL_HEADSET"));
    env.insert(QStringLiteral("VHS_ATTACHED"), QStringLiteral("0"));
    // The ASan runtime normally insists on being loaded first, which the LD_PRELOAD above
    // prevents; leak checks are off because cleanup kills the program.
    env.insert(QStringLiteral("ASAN_OPTIONS"),
               QStringLiteral("detect_leaks=0:verify_asan_link_order=0"));
    // These variables from the test's own environment are removed so that they cannot move the
    // program off the X server or change its logging.
    for (const char *name : {"QT_QPA_PLATFORM", "QT_LOGGING_RULES", "WAYLAND_DISPLAY",
                             "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP"}) {
        env.remove(QString::fromLatin1(name));
    }
    program->setProcessEnvironment(env);
    program->setWorkingDirectory(m_dir->path());
    // Both output channels go into program.log, the file that waitForTrace and programLog read.
    program->setProcessChannelMode(QProcess::MergedChannels);
    program->setStandardOutputFile(m_dir->filePath(QStringLiteral("program.log")));
    program->start(qEnvironmentVariable("HC_PROGRAM"), {"--hidden", "--verbose"});
    return program;
}

bool TestTray::windowVisible(QProcess *program, bool wait) const
{
    // Searches by process ID and the exact window title. With wait, --sync keeps xdotool waiting
    // until a match exists; the 15 s limit then ends it, and that outcome counts as not visible.
    // Any printed window ID means visible.
    QProcess xdotool;
    QStringList arguments {"search"};
    if (wait) {
        arguments << QStringLiteral("--sync");
    }
    arguments << QStringList {"--all",  "--onlyvisible",
                              "--pid",  QString::number(program->processId()),
                              "--name", "^Headset Companion$"};
    xdotool.start(QStringLiteral("xdotool"), arguments);
    if (!xdotool.waitForFinished(15000)) {
        xdotool.kill();
        xdotool.waitForFinished();
        return false;
    }
    return !xdotool.readAllStandardOutput().trimmed().isEmpty();
}

void TestTray::clickOnStatusNotifierItemShowsWindow_data()
{
    QTest::addColumn<bool>("watcherFirst");
    QTest::newRow("tray there at start") << true;
    // The login race: the panel's tray comes after the program.
    QTest::newRow("tray appears later") << false;
}

// Either the watcher is ready before the program starts, or the program has already reported that
// no tray exists when the watcher comes up; both paths must end with a registered item.
void TestTray::clickOnStatusNotifierItemShowsWindow()
{
    QFETCH(bool, watcherFirst);
    QProcess *watcher = nullptr;
    QByteArray line;
    if (watcherFirst) {
        watcher = startWatcher();
        QVERIFY(waitForLine(watcher, "ready", &line, 10000));
    }
    QProcess *program = startProgram();
    QVERIFY(program->waitForStarted(5000));
    if (!watcherFirst) {
        // Said as the window is built; a loaded machine (the suites run two at a time) once
        // took longer than 15 s to get there.
        QVERIFY2(waitForTrace(QStringLiteral("no system tray yet"), 30000),
                 qPrintable(programLog(program)));
        watcher = startWatcher();
        QVERIFY(waitForLine(watcher, "ready", &line, 10000));
    }
    // The item has to register with whichever watcher instance is running, including one that
    // appeared after the program.
    QVERIFY2(waitForLine(watcher, "registered ", &line, 15000), "the item never registered");

    // Requests go to the watcher on its standard input as one word per line, and each answer line
    // starts with the same word, for example "title Headset Companion".
    watcher->write("title\n");
    QVERIFY2(waitForLine(watcher, "title", &line, 5000), qPrintable(m_skipped));
    QCOMPARE(line, QByteArray("title Headset Companion"));
    watcher->write("icon\n");
    QVERIFY(waitForLine(watcher, "icon", &line, 5000));
    // The icon is reported by name, and that name is the file copied into the theme in init.
    QCOMPARE(line, QByteArray("icon io.github.headset_companion.HeadsetCompanion"));

    // Started with --hidden into a tray: nothing on screen until the icon is clicked.
    QVERIFY(!windowVisible(program, false));
    watcher->write("activate\n");
    QVERIFY(waitForLine(watcher, "activated", &line, 5000));
    QVERIFY2(windowVisible(program, true), "a click on the item did not show the window");
    // Showing the window must not end the program.
    QCOMPARE(program->state(), QProcess::Running);
}

void TestTray::hiddenWithoutAnyTrayShowsMinimizedAfterAWhile()
{
    // xprop is needed at the end to read the window manager hints.
    if (QStandardPaths::findExecutable(QStringLiteral("xprop")).isEmpty()) {
        QSKIP("needs xprop");
    }
    // A session bus but no tray of either kind: the program waits for one, then comes up
    // minimized rather than staying hidden with nothing to click.
    QProcess *program = startProgram();
    QVERIFY(program->waitForStarted(5000));
    // As above: a loaded machine may take longer than 15 s to get to it.
    QVERIFY2(waitForTrace(QStringLiteral("no system tray yet"), 30000),
             qPrintable(programLog(program)));
    // Before the second trace, the program is waiting for a tray and nothing is on screen.
    QVERIFY(!windowVisible(program, false));
    QVERIFY2(waitForTrace(QStringLiteral("still no system tray"), 20000),
             qPrintable(QStringLiteral("the window was never shown; ") + programLog(program)));
    QVERIFY(windowVisible(program, true));
    // The window is searched for again to get its ID; when there are several matches, the first
    // line is used.
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
                  {"search", "--all", "--onlyvisible", "--pid",
                   QString::number(program->processId()), "--name", "^Headset Companion$"});
    QVERIFY(xdotool.waitForFinished(5000));
    const QString window
        = QString::fromLatin1(xdotool.readAllStandardOutput()).split('\n').first().trimmed();
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {"-id", window, "WM_HINTS"});
    QVERIFY(xprop.waitForFinished(5000));
    const QString hints = QString::fromLatin1(xprop.readAllStandardOutput());
    // xprop reports an initial_state of Iconic State in WM_HINTS when a window asks to start
    // minimized.
    QVERIFY2(hints.contains(QStringLiteral("Iconic State")), qPrintable(hints));
}

// The test itself needs only a core application; the windows belong to the child processes.
QTEST_GUILESS_MAIN(TestTray)
#include "tst_tray.moc"
