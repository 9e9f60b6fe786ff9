// SPDX-License-Identifier: GPL-3.0-or-later
// The single-instance guard between real processes.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The account the probe is switched to with setpriv in the root-only rows, and the owner of the
// home and runtime folders made for it there.
const uid_t OrdinaryUid = 65534;

// A file or folder of the given owner and mode.
bool own(const QString &path, uid_t owner, mode_t mode)
{
    // chown sets both the user and the group to the same number; chmod is skipped if chown fails,
    // and either failure makes the result false.
    const QByteArray name = QFile::encodeName(path);
    return ::chown(name.constData(), owner, owner) == 0 && ::chmod(name.constData(), mode) == 0;
}

bool makeDir(const QString &path, uid_t owner, mode_t mode)
{
    // mkpath makes any missing parents as the current user; only the last folder gets the given
    // owner and mode.
    return QDir().mkpath(path) && own(path, owner, mode);
}

// A marker planted by someone: made by root, open to all, and held locked by this process.
int plantHeldMarker(const QString &path)
{
    // The mode given to open is cut by the umask, so fchmod sets 0666 afterwards; the exclusive
    // flock stays held until the returned descriptor is closed.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT, 0666);
    if (fd < 0 || ::fchmod(fd, 0666) != 0 || ::flock(fd, LOCK_EX) != 0) {
        return -1;
    }
    return fd;
}

} // namespace

class TestSingleInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void secondCopyIsRefused();
    void killedCopyDoesNotBlockTheNext();
    void copiesStartedTogetherLetExactlyOneRun();
    void markerOnlyWhereNobodyElseCanHoldIt_data();
    void markerOnlyWhereNobodyElseCanHoldIt();
    void sameMarkerWithAndWithoutRuntimeVariable_data();
    void sameMarkerWithAndWithoutRuntimeVariable();

private:
    QProcess *start(const QProcessEnvironment &environment
                    = QProcessEnvironment::systemEnvironment(),
                    bool asOrdinaryUser = false, const QString &runtimeRoot = QString());
    static QString answer(QProcess *p);

    QTemporaryDir m_cache;
    QString m_key;
    QList<QProcess *> m_processes;
};

void TestSingleInstance::initTestCase()
{
    // Without a runtime directory the markers go to the cache folder: the test's own, not
    // the home directory of whoever runs it.
    QVERIFY(m_cache.isValid());
    // qputenv changes this process's own environment, so every later systemEnvironment(),
    // including the default argument of start, hands the variable on to the probes.
    qputenv("XDG_CACHE_HOME", QFile::encodeName(m_cache.path()));
}

// A fresh key for every test row, so markers left by one row never meet the next.
void TestSingleInstance::init()
{
    // A key of the test's own, so a running copy of the program is not disturbed.
    m_key = QStringLiteral("hc_test_%1_%2")
                .arg(QCoreApplication::applicationPid())
                .arg(QRandomGenerator::global()->generate());
}

void TestSingleInstance::cleanup()
{
    // Kills every probe started so far and waits up to two seconds for each. Tests also call this
    // partway through, and the list is cleared so that the slot run afterwards finds nothing left.
    for (QProcess *p : qAsConst(m_processes)) {
        p->kill();
        p->waitForFinished(2000);
        delete p;
    }
    m_processes.clear();
}

// `runtimeRoot` stands in for /run/user, where the login manager makes runtime directories.
QProcess *TestSingleInstance::start(const QProcessEnvironment &environment, bool asOrdinaryUser,
                                    const QString &runtimeRoot)
{
    // The process is listed before it starts, so cleanup kills and frees it even if the test fails
    // before reading from it.
    auto *p = new QProcess;
    m_processes << p;
    p->setProcessEnvironment(environment);
    // The probe's path comes from HC_PROBE in the test's own environment, not from the one handed
    // to the child.
    const QString probe = QString::fromLocal8Bit(qgetenv("HC_PROBE"));
    QStringList arguments;
    if (!runtimeRoot.isEmpty()) {
        arguments << QStringLiteral("--runtime-root") << runtimeRoot;
    }
    arguments << m_key;
    if (asOrdinaryUser) {
        // setpriv sets the real and effective user and group to OrdinaryUid and drops
        // supplementary groups, then runs the probe with the same arguments; this needs root.
        p->start(QStringLiteral("setpriv"),
                 QStringList {QStringLiteral("--reuid=%1").arg(OrdinaryUid),
                              QStringLiteral("--regid=%1").arg(OrdinaryUid),
                              QStringLiteral("--clear-groups"), QStringLiteral("--"), probe}
                     + arguments);
    } else {
        p->start(probe, arguments);
    }
    return p;
}

QString TestSingleInstance::answer(QProcess *p)
{
    // Waits up to five seconds only when no whole line is buffered yet. On timeout readLine yields
    // nothing, so the answer is an empty string, which no comparison accepts.
    if (!p->canReadLine()) {
        p->waitForReadyRead(5000);
    }
    return QString::fromLatin1(p->readLine()).trimmed();
}

void TestSingleInstance::secondCopyIsRefused()
{
    QProcess *first = start();
    QCOMPARE(answer(first), QStringLiteral("running"));
    QProcess *second = start();
    QCOMPARE(answer(second), QStringLiteral("refused"));
    // The refused copy must end on its own with exit code 0 while the first copy stays running.
    QVERIFY(second->waitForFinished(5000));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);
}

void TestSingleInstance::killedCopyDoesNotBlockTheNext()
{
    QProcess *first = start();
    QCOMPARE(answer(first), QStringLiteral("running"));
    ::kill(pid_t(first->processId()), SIGKILL);
    QVERIFY(first->waitForFinished(5000));
    QProcess *next = start();
    QCOMPARE(answer(next), QStringLiteral("running"));
}

void TestSingleInstance::copiesStartedTogetherLetExactlyOneRun()
{
    // Ten rounds of four copies started at once: each must answer running or refused, and exactly
    // one may run. cleanup kills the round before the next starts, so every round begins with no
    // holder.
    for (int round = 0; round < 10; ++round) {
        QList<QProcess *> copies;
        for (int i = 0; i < 4; ++i) {
            copies << start();
        }
        int running = 0;
        for (QProcess *p : copies) {
            const QString a = answer(p);
            QVERIFY2(a == "running" || a == "refused", qPrintable(a));
            running += a == "running";
        }
        QCOMPARE(running, 1);
        cleanup();
    }
}

void TestSingleInstance::markerOnlyWhereNobodyElseCanHoldIt_data()
{
    QTest::addColumn<QString>("setup");

    QTest::newRow("read-only marker in the runtime directory") << "read-only marker";
    QTest::newRow("read-only runtime directory") << "read-only runtime";
    QTest::newRow("no runtime directory; another user planted one in /tmp") << "no runtime";
    QTest::newRow("runtime directory of another user, marker held there") << "foreign runtime";
    QTest::newRow("marker of another user in the runtime directory") << "foreign marker";
}

void TestSingleInstance::markerOnlyWhereNobodyElseCanHoldIt()
{
    QFETCH(QString, setup);
    if (::geteuid() != 0) {
        QSKIP("needs root, to make files of another user");
    }

    QTemporaryDir base;
    QVERIFY(base.isValid());
    // base is owned by root with mode 0755, so the probe's user can pass through it but cannot
    // create anything in it besides the folders made for it.
    QVERIFY(own(base.path(), 0, 0755));
    const QString home = base.filePath(QStringLiteral("home"));
    const QString runtimeRoot = base.filePath(QStringLiteral("run-user"));
    const QString runtime = runtimeRoot + QStringLiteral("/%1").arg(OrdinaryUid);
    const QString tmp = base.filePath(QStringLiteral("tmp"));
    QVERIFY(makeDir(runtimeRoot, 0, 0755));
    QVERIFY(makeDir(home, OrdinaryUid, 0700));
    // tmp is shared the way /tmp is: owned by root, writable by all, with the sticky bit set.
    QVERIFY(makeDir(tmp, 0, 01777));
    // The marker name each copy is expected to use, "/<key>-<uid>.lock"; the leading slash lets it
    // be appended to any folder path.
    const QString markerName = QStringLiteral("/%1-%2.lock").arg(m_key).arg(OrdinaryUid);

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home);
    environment.insert(QStringLiteral("TMPDIR"), tmp);
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    // XDG_CACHE_HOME, set for the whole test in initTestCase, is removed so the copies cannot fall
    // back to the test's cache folder.
    environment.remove(QStringLiteral("XDG_CACHE_HOME"));

    QList<int> held;
    // Each setup leaves one place the probe must not use: a marker it cannot write, a folder it
    // cannot write into, or a marker this process holds locked, which a copy using it would take
    // for a running copy.
    if (setup == QLatin1String("read-only marker")) {
        QVERIFY(makeDir(runtime, OrdinaryUid, 0700));
        QFile marker(runtime + markerName);
        QVERIFY(marker.open(QIODevice::WriteOnly));
        marker.close();
        QVERIFY(own(runtime + markerName, OrdinaryUid, 0400));
    } else if (setup == QLatin1String("read-only runtime")) {
        QVERIFY(makeDir(runtime, OrdinaryUid, 0500));
    } else if (setup == QLatin1String("no runtime")) {
        environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        // Where a lookup of a runtime directory would go next.
        QVERIFY(makeDir(tmp + QStringLiteral("/runtime-nobody"), 0, 0777));
        held << plantHeldMarker(tmp + markerName);
    } else if (setup == QLatin1String("foreign runtime")) {
        // A runtime folder owned by root and open to all, with markers held both in it and in tmp.
        QVERIFY(makeDir(runtime, 0, 0777));
        held << plantHeldMarker(runtime + markerName) << plantHeldMarker(tmp + markerName);
    } else {
        // The runtime folder belongs to the user, but the marker in it was planted by root and is
        // held.
        QVERIFY(makeDir(runtime, OrdinaryUid, 0700));
        held << plantHeldMarker(runtime + markerName);
    }
    QVERIFY(!held.contains(-1));

    // Both answers are taken first, and cleanup and the closing of the held markers come before
    // the QCOMPAREs, which return early on failure, so no probe or lock outlives this row.
    QProcess *first = start(environment, true, runtimeRoot);
    const QString firstAnswer = answer(first);
    QProcess *second = start(environment, true, runtimeRoot);
    const QString secondAnswer = answer(second);
    cleanup();
    for (int fd : qAsConst(held)) {
        ::close(fd);
    }
    // The first copy running shows it avoided every planted marker; the second being refused shows
    // both copies still settled on one marker of their own.
    QCOMPARE(firstAnswer, QStringLiteral("running"));
    QCOMPARE(secondAnswer, QStringLiteral("refused"));
}

void TestSingleInstance::sameMarkerWithAndWithoutRuntimeVariable_data()
{
    QTest::addColumn<int>("sessionDirMode"); // of /run/user/<uid>; 0: there is none
    QTest::addColumn<QString>("firstVariable"); // XDG_RUNTIME_DIR of the first copy
    QTest::addColumn<bool>("secondRefused");
    QTest::addColumn<QString>("firstPlace"); // where the first copy's marker is
    QTest::addColumn<QString>("secondVariable"); // XDG_RUNTIME_DIR of the second copy

    QTest::newRow("desktop session, then a start without the variable")
        << 0700 << "session" << true << "session"
        << "";
    // With no session folder, both copies end in the cache folder,
    // XDG_CACHE_HOME/headset-companion.
    QTest::newRow("no login manager, neither has the variable") << 0 << "" << true << "cache"
                                                                << "";
    // A session folder open to others is passed over for the cache folder, even though the first
    // copy's variable names it.
    QTest::newRow("session runtime directory open to others")
        << 0777 << "session" << true << "cache"
        << "";
    // The login manager's folder wins over a variable naming any other: two copies of one
    // user never run side by side, whatever their environments say.
    QTest::newRow("the variable names a folder of its own")
        << 0700 << "elsewhere" << true << "session"
        << "";
    QTest::newRow("the second's variable names a folder open to all")
        << 0700 << "session" << true << "session"
        << "open";
    QTest::newRow("the second's variable names a file") << 0700 << "session" << true << "session"
                                                        << "file";
    QTest::newRow("the second's variable names a private folder of its own")
        << 0700 << "session" << true << "session"
        << "elsewhere";
    QTest::newRow("no login manager; the second's variable names a folder open to all")
        << 0 << "" << true << "cache"
        << "open";
    // Where there is no login manager's folder, a private one the variable names is a
    // session of its own (a nested session, a test).
    QTest::newRow("no login manager; the variable names a folder of its own")
        << 0 << "elsewhere" << false << "elsewhere"
        << "";
}

// One copy started from the desktop session, one from somewhere without XDG_RUNTIME_DIR
// (cron, ssh, su): the same home, so the second must find the first's marker.
void TestSingleInstance::sameMarkerWithAndWithoutRuntimeVariable()
{
    QFETCH(int, sessionDirMode);
    QFETCH(QString, firstVariable);
    QFETCH(bool, secondRefused);
    QFETCH(QString, firstPlace);
    QFETCH(QString, secondVariable);

    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QString runtimeRoot = base.filePath(QStringLiteral("run-user"));
    // Candidate folders by name; the table's place and variable columns are keys into this map.
    QMap<QString, QString> places;
    // The session folder is runtimeRoot/<real uid>, with runtimeRoot handed to the probe as
    // --runtime-root; it is made only when the row gives it a mode.
    places["session"] = runtimeRoot + QStringLiteral("/%1").arg(::getuid());
    places["elsewhere"] = base.filePath(QStringLiteral("elsewhere"));
    places["cache"] = base.filePath(QStringLiteral("cache/headset-companion"));
    places["open"] = base.filePath(QStringLiteral("open"));
    places["file"] = base.filePath(QStringLiteral("a-file"));
    QVERIFY(QDir().mkpath(places["open"]));
    QCOMPARE(::chmod(QFile::encodeName(places["open"]).constData(), 0777), 0);
    QFile file(places["file"]);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    QVERIFY(QDir().mkpath(runtimeRoot));
    QVERIFY(QDir().mkpath(places["elsewhere"]));
    QVERIFY(QFile::setPermissions(places["elsewhere"],
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    if (sessionDirMode != 0) {
        QVERIFY(QDir().mkpath(places["session"]));
        QCOMPARE(::chmod(QFile::encodeName(places["session"]).constData(), mode_t(sessionDirMode)),
                 0);
    }

    // The base environment for both copies: the cache folder is moved into base and the runtime
    // variable is removed.
    QProcessEnvironment without = QProcessEnvironment::systemEnvironment();
    without.insert(QStringLiteral("XDG_CACHE_HOME"), base.filePath(QStringLiteral("cache")));
    without.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    QProcessEnvironment first = without;
    if (!firstVariable.isEmpty()) {
        first.insert(QStringLiteral("XDG_RUNTIME_DIR"), places[firstVariable]);
    }

    QProcess *firstCopy = start(first, false, runtimeRoot);
    // A copy that runs answers with two lines, running and then the path of its marker, and that
    // marker's folder must be the row's expected place.
    QCOMPARE(answer(firstCopy), QStringLiteral("running"));
    const QString firstMarker = answer(firstCopy);
    QCOMPARE(QFileInfo(firstMarker).absolutePath(), places[firstPlace]);

    QProcessEnvironment second = without;
    if (!secondVariable.isEmpty()) {
        second.insert(QStringLiteral("XDG_RUNTIME_DIR"), places[secondVariable]);
    }
    QProcess *secondCopy = start(second, false, runtimeRoot);
    QCOMPARE(answer(secondCopy),
             secondRefused ? QStringLiteral("refused") : QStringLiteral("running"));
    // A refused copy also prints a second line, the marker it found held, which must be the first
    // copy's own.
    if (secondRefused) {
        QCOMPARE(answer(secondCopy), firstMarker);
    }
}

QTEST_GUILESS_MAIN(TestSingleInstance)
#include "tst_singleinstance.moc"
