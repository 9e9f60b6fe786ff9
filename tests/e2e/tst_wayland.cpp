// SPDX-License-Identifier: GPL-3.0-or-later
// The real program on Qt's wayland platform, shown by the headless weston that scripts/test
// starts (scripts/wayland-test-compositor) and looked at through weston's screenshooter.
#include "e2e/graphicsstack.h"

#include <QColor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestWayland : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void windowComesUpAndStaysUp();
    void looksTheSameWithoutOpenGl();

private:
    void startProgram(const QStringList &extraEnvironment = {});
    QImage screenshot(const QString &name);
    // Waits until the whole window is drawn; the last screenshot, and where the window is on it.
    QImage shownWindow(QRect *window);
    QString programOutput() const;

    QString m_socket;
    QTemporaryDir m_dir;
    QProcess *m_program = nullptr;
};

void TestWayland::initTestCase()
{
    m_socket = qEnvironmentVariable("HC_WAYLAND_DISPLAY");
    if (m_socket.isEmpty() || !QFileInfo(m_socket).exists()) {
        QSKIP("No test compositor: start one with `scripts/wayland-test-compositor start <dir>` "
              "and export the socket it prints as HC_WAYLAND_DISPLAY (scripts/test does this).");
    }
    if (QStandardPaths::findExecutable(QStringLiteral("weston-screenshooter")).isEmpty()) {
        QSKIP("weston-screenshooter is not installed (package weston)");
    }
    QVERIFY(m_dir.isValid());
    // The program looks for config.ini beside itself: give it a directory of its own.
    QVERIFY(QFile::copy(qEnvironmentVariable("HC_PROGRAM"), m_dir.filePath("headset-companion")));
    QVERIFY(QDir(m_dir.path()).mkpath("runtime"));
    QFile::setPermissions(m_dir.filePath("runtime"),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void TestWayland::cleanup()
{
    if (m_program) {
        m_program->kill();
        m_program->waitForFinished(3000);
        delete m_program;
        m_program = nullptr;
    }
}

// What the compositor shows now, as a PNG that weston-screenshooter writes into a directory
// of its own (it names the file after the time).
QImage TestWayland::screenshot(const QString &name)
{
    const QString dir = m_dir.filePath(name);
    QDir().mkpath(dir);
    QProcess shooter;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("WAYLAND_DISPLAY", m_socket);
    shooter.setProcessEnvironment(env);
    shooter.setWorkingDirectory(dir);
    shooter.setProcessChannelMode(QProcess::MergedChannels);
    shooter.start(QStringLiteral("weston-screenshooter"), QStringList());
    if (!shooter.waitForFinished(10000) || shooter.exitCode() != 0) {
        qWarning().noquote() << "weston-screenshooter failed:" << shooter.readAll();
        return QImage();
    }
    const QStringList files = QDir(dir).entryList({"*.png"}, QDir::Files);
    return files.size() == 1 ? QImage(dir + '/' + files.first()) : QImage();
}

QString TestWayland::programOutput() const
{
    QFile output(m_dir.filePath("program.log"));
    output.open(QIODevice::ReadOnly);
    return QString::fromLocal8Bit(output.readAll().right(4000));
}

void TestWayland::startProgram(const QStringList &extraEnvironment)
{
    m_program = new QProcess;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "wayland");
    env.insert("WAYLAND_DISPLAY", m_socket); // a path: it lies outside our runtime directory
    env.remove("DISPLAY"); // no falling back to X
    env.insert("XDG_RUNTIME_DIR", m_dir.filePath("runtime"));
    env.insert("LD_PRELOAD", qEnvironmentVariable("HC_VIRTUAL_HEADSET"));
    env.insert("VHS_LOG", m_dir.filePath("reports.log"));
    env.insert("LANG", "C.UTF-8");
    env.insert("ASAN_OPTIONS", "detect_leaks=0:verify_asan_link_order=0");
    env.remove("LANGUAGE");
    env.remove("QT_LOGGING_RULES");
    for (const QString &entry : extraEnvironment) {
        const int eq = entry.indexOf('=');
        env.insert(entry.left(eq), entry.mid(eq + 1));
    }
    m_program->setProcessEnvironment(env);
    m_program->setWorkingDirectory(m_dir.path());
    m_program->setProcessChannelMode(QProcess::MergedChannels);
    m_program->setStandardOutputFile(m_dir.filePath("program.log"));
    m_program->start(m_dir.filePath("headset-companion"), QStringList());
}

QImage TestWayland::shownWindow(QRect *window)
{
    // Everything not of the background's colour is the window; wait until all of it is drawn.
    QImage shot;
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < 20000 && m_program->state() == QProcess::Running) {
        QTest::qWait(500);
        shot = screenshot(QString("shot-%1-%2").arg(m_program->processId()).arg(waited.elapsed()));
        if (shot.isNull()) {
            return shot;
        }
        const QRgb background = shot.pixel(0, 0);
        *window = QRect();
        for (int y = 0; y < shot.height(); ++y) {
            const auto *line = reinterpret_cast<const QRgb *>(shot.constScanLine(y));
            for (int x = 0; x < shot.width(); ++x) {
                if (line[x] != background) {
                    *window |= QRect(x, y, 1, 1);
                }
            }
        }
        if (window->width() >= 1200 && window->height() >= 807) {
            break;
        }
    }
    return shot;
}

// The frameless window comes up on Wayland at its designed size (1200 x 807 on a 1920-wide
// screen, so without any decoration Qt might draw around it) and the program keeps running.
void TestWayland::windowComesUpAndStaysUp()
{
    startProgram();
    QVERIFY(m_program->waitForStarted(5000));

    QRect window;
    const QImage shot = shownWindow(&window);
    QVERIFY2(m_program->state() == QProcess::Running,
             qPrintable("the program ended:\n" + programOutput()));
    QVERIFY2(!shot.isNull(), "no screenshot from the compositor");
    QCOMPARE(shot.size(), QSize(1920, 1080));
    QCOMPARE(window.size(), QSize(1200, 807));

    // Drawn, not an empty surface: the skin is dark where the background is a mid blue.
    int darkPixels = 0;
    for (int y = window.top(); y <= window.bottom(); y += 4) {
        for (int x = window.left(); x <= window.right(); x += 4) {
            darkPixels += qGray(shot.pixel(x, y)) < 60 ? 1 : 0;
        }
    }
    const int sampled = ((window.width() + 3) / 4) * ((window.height() + 3) / 4);
    QVERIFY2(darkPixels > sampled / 2,
             qPrintable(QString("%1 of %2 sampled pixels dark").arg(darkPixels).arg(sampled)));

    QTest::qWait(2000);
    QVERIFY2(m_program->state() == QProcess::Running,
             qPrintable("the program ended:\n" + programOutput()));
}

// The program asks for no client-buffer integration, so it maps no EGL and no driver, says
// nothing about it, and its window looks exactly as with the EGL integration Qt would pick.
void TestWayland::looksTheSameWithoutOpenGl()
{
    const QSet<QString> linked
        = GraphicsStack::linkedLibraries(m_dir.filePath("headset-companion"));
    QVERIFY2(!linked.isEmpty(), "the dynamic linker's list of the program's libraries is empty");

    QImage pictures[2];
    QStringList mapped[2];
    const QStringList environments[2] = {{"QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=wayland-egl"}, {}};
    for (int run = 0; run < 2; ++run) {
        startProgram(environments[run]);
        QVERIFY(m_program->waitForStarted(5000));
        QRect window;
        QImage shot = shownWindow(&window);
        QVERIFY2(!shot.isNull(), "no screenshot from the compositor");
        QCOMPARE(window.size(), QSize(1200, 807));
        // Start-up work that follows the first paint has run.
        QTest::qWait(1500);
        shot = screenshot(QString("settled-%1").arg(run));
        QVERIFY2(m_program->state() == QProcess::Running,
                 qPrintable("the program ended:\n" + programOutput()));
        mapped[run] = GraphicsStack::mappedGlLibraries(m_program->processId());
        pictures[run] = shot.copy(window).convertToFormat(QImage::Format_RGB32);
        if (run == 1) {
            const QString output = programOutput();
            QVERIFY2(!output.contains(QLatin1String("client buffer")), qPrintable(output));
        }
        cleanup();
    }

    QVERIFY2(!GraphicsStack::beyondLinked(mapped[0], linked).isEmpty(),
             "with the EGL integration the program mapped no more of a GL stack than it links: "
             "the maps cannot tell here");
    const QStringList extra = GraphicsStack::beyondLinked(mapped[1], linked);
    QVERIFY2(extra.isEmpty(), qPrintable("mapped: " + extra.join(QStringLiteral(", "))));
    QCOMPARE(pictures[1], pictures[0]);
}

QTEST_GUILESS_MAIN(TestWayland)
#include "tst_wayland.moc"
