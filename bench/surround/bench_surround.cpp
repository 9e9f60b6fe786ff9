// SPDX-License-Identifier: GPL-3.0-or-later
// What the surround page costs while its speakers rotate, shown and hidden, and how often
// the process wakes up once it is hidden and nothing rotates. Each figure is printed beside
// its yardsticks, measured in the same run: the goal; a bare Qt Widgets window of the same
// size, with Qt's defaults and without an OpenGL stack (as the program runs); and a bare ring
// of eight circles moving at the stage's frame rate, both ways.
//
//   bench_surround [seconds per phase, default 20]
//
// Each of the three runs in a process of its own (the OpenGL choice is made once per process):
//   bench_surround --bare defaults|nogl <seconds>    the bare window and the bare ring
//   bench_surround --page <seconds>                  the page
//
// Runs on whatever platform Qt picks: offscreen when QT_QPA_PLATFORM=offscreen, the X
// server when DISPLAY is set (then painting reaches a real window system; the X server's own
// work is not counted).

#include "app/graphicsintegration.h"
#include "common/devicelink.h"
#include "device/cmaincontrol.h"
#include "pages/soundsurround.h"
#include "pages/surroundstage.h"
#include "pages/surroundstagecontroller.h"
#include "platform/screenmetrics.h"
#include "virtual-headset/virtualheadset.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QGraphicsView>
#include <QMap>
#include <QPaintEvent>
#include <QPainter>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <memory>

// Outside any namespace: the macro declares the resource collection's registration function.
static void registerResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

double cpuSeconds(int who = RUSAGE_SELF)
{
    rusage usage {};
    getrusage(who, &usage);
    auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Times each thread of the process was put on a CPU (the third field of schedstat): every
// wake-up of a sleeping thread counts one.
QMap<QString, long long> wakeupsByThread()
{
    QMap<QString, long long> counts;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task) + QStringLiteral("/schedstat"));
        if (stat.open(QIODevice::ReadOnly)) {
            counts[task] = stat.readAll().trimmed().split(' ').value(2).toLongLong();
        }
    }
    return counts;
}

// Wake-ups since `before`, of the threads alive now (a thread started meanwhile counts
// whole; one that ended meanwhile is not seen).
long long wakeupsSince(const QMap<QString, long long> &before)
{
    long long total = 0;
    const QMap<QString, long long> now = wakeupsByThread();
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        total += it.value() - before.value(it.key(), 0);
    }
    return total;
}

// Counts the frames the stage paints.
class PaintCounter : public QObject
{
public:
    int frames = 0;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++frames;
        }
        return QObject::eventFilter(watched, event);
    }
};

// The floor for the stage in this toolkit: a bare widget that moves eight ready-made
// 50-pixel circles around a ring at the stage's frame rate and repaints only the squares
// they left and entered. No scene, no animation objects, nothing drawn but the circles.
class BareRing : public QWidget
{
public:
    BareRing()
        : m_circle(52, 52)
    {
        m_circle.fill(Qt::transparent);
        QPainter p(&m_circle);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::darkCyan);
        p.drawEllipse(1, 1, 50, 50);
        m_clock.start();
        startTimer(SurroundStage::FrameMs, Qt::PreciseTimer);
    }

protected:
    void timerEvent(QTimerEvent *) override
    {
        QRegion dirty;
        for (int i = 0; i < 8; ++i) {
            dirty += circleRect(i);
        }
        m_turn = double(m_clock.elapsed()) / 10000.0;
        for (int i = 0; i < 8; ++i) {
            dirty += circleRect(i);
        }
        update(dirty);
    }

    void paintEvent(QPaintEvent *event) override
    {
        QPainter p(this);
        p.fillRect(event->rect(), Qt::darkGray);
        for (int i = 0; i < 8; ++i) {
            p.drawPixmap(circleRect(i).topLeft(), m_circle);
        }
    }

private:
    QRect circleRect(int i) const
    {
        const double angle = 2 * M_PI * (m_turn + i / 8.0);
        return QRect(int(250 + 150 * std::cos(angle)), int(250 + 150 * std::sin(angle)), 52, 52);
    }

    QPixmap m_circle;
    QElapsedTimer m_clock;
    double m_turn = 0;
};

struct Phase
{
    double cpuPercent = 0;
    double guiPercent = 0;
    double wakeupsPerSecond = 0;
    double framesPerSecond = 0;
    std::size_t reports = 0;
};

// Lets the event loop run for `seconds`. The phase's own end timer wakes the GUI thread
// once; that wake-up is not counted.
Phase measure(double seconds, PaintCounter *frames = nullptr)
{
    VirtualHeadset::clearReports();
    if (frames) {
        frames->frames = 0;
    }
    const double cpuBefore = cpuSeconds();
    const double guiBefore = cpuSeconds(RUSAGE_THREAD);
    const QMap<QString, long long> wakeupsBefore = wakeupsByThread();
    QElapsedTimer wall;
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    const long long woke = wakeupsSince(wakeupsBefore) - 1;
    const double elapsed = double(wall.nsecsElapsed()) / 1e9;
    Phase p;
    p.cpuPercent = 100 * (cpuSeconds() - cpuBefore) / elapsed;
    p.guiPercent = 100 * (cpuSeconds(RUSAGE_THREAD) - guiBefore) / elapsed;
    p.wakeupsPerSecond = double(std::max(0LL, woke)) / elapsed;
    p.framesPerSecond = frames ? frames->frames / elapsed : 0;
    p.reports = VirtualHeadset::reportCount();
    return p;
}

void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// One line per phase, for the parent to read.
void report(const char *key, const Phase &p)
{
    std::printf("phase %s %.4f %.4f %.3f %.2f %zu\n", key, p.cpuPercent, p.guiPercent,
                p.wakeupsPerSecond, p.framesPerSecond, p.reports);
    std::fflush(stdout);
}

void startDevice()
{
    VirtualHeadset::reset();
    VirtualHeadset::attach();
    TestSupport::setHeadsetConnected(true);
    CMainControl::getInstance()->startMsgTask();
}

// A bare window of the page's size, shown and then hidden, and the bare ring, in a process
// like the program's (the queue worker included).
int bareChild(int argc, char **argv, bool withoutGl, double seconds)
{
    if (withoutGl) {
        GraphicsIntegration::paintWithoutOpenGL();
    }
    QApplication app(argc, argv);
    startDevice();
    {
        QWidget bare;
        bare.resize(1111, 521);
        bare.show();
        settle(1000);
        report("bare-shown", measure(seconds));
        bare.hide();
        settle(500);
        report("bare-hidden", measure(seconds));
    }
    {
        BareRing ring;
        ring.resize(1111, 521);
        PaintCounter ringFrames;
        ring.installEventFilter(&ringFrames);
        ring.show();
        settle(1000);
        report("ring", measure(seconds, &ringFrames));
    }
    CMainControl::getInstance()->stopMsgTask();
    return 0;
}

int pageChild(int argc, char **argv, double seconds)
{
    GraphicsIntegration::paintWithoutOpenGL();
    QApplication app(argc, argv);
    registerResources();
    ScreenMetrics::setWidthOverride(1920);
    startDevice();

    // The page stands in a window of its own, as it does in the main window's page stack.
    auto window = std::make_unique<QWidget>();
    window->resize(1111, 521);
    auto *page = new soundSurround;
    page->setParent(window.get(), Qt::Widget);
    window->show();
    page->startRotationTimer();
    page->findChild<QPushButton *>(QStringLiteral("clockwiseSurroundButton"))->click();
    PaintCounter frames;
    page->stage()->view()->viewport()->installEventFilter(&frames);

    // Let start-up work (fonts, first paint) settle before measuring.
    settle(1000);
    report("shown", measure(seconds, &frames));
    window->hide();
    settle(500);
    report("hidden", measure(seconds, &frames));
    std::printf("held %d\n", page->speakerAnimation()->state() != QAbstractAnimation::Running);
    // The user stops the rotation (reset) while the window stays hidden.
    page->findChild<QPushButton *>(QStringLiteral("resetSurroundButton"))->click();
    settle(3500);
    report("idle", measure(seconds, &frames));
    CMainControl::getInstance()->stopMsgTask();
    return 0;
}

struct ChildOutput
{
    QMap<QString, Phase> phases;
    bool held = false;
};

ChildOutput runChild(const QStringList &arguments, double seconds)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), arguments);
    child.waitForFinished(int(seconds * 1000 * 4 + 60000));
    ChildOutput out;
    for (const QByteArray &line : child.readAllStandardOutput().split('\n')) {
        const QList<QByteArray> f = line.split(' ');
        if (f.size() == 7 && f.at(0) == "phase") {
            Phase p;
            p.cpuPercent = f.at(2).toDouble();
            p.guiPercent = f.at(3).toDouble();
            p.wakeupsPerSecond = f.at(4).toDouble();
            p.framesPerSecond = f.at(5).toDouble();
            p.reports = f.at(6).toULongLong();
            out.phases.insert(QString::fromLatin1(f.at(1)), p);
        } else if (line.startsWith("held ")) {
            out.held = line.mid(5).toInt() != 0;
        }
    }
    return out;
}

void print(const char *what, const Phase &p, const QString &yardstick = QString())
{
    std::printf("  %-30s cpu %6.3f %% of a core (GUI thread %6.3f %%), %6.2f wakeups/s, "
                "%5.1f frames/s, %zu position reports%s\n",
                what, p.cpuPercent, p.guiPercent, p.wakeupsPerSecond, p.framesPerSecond, p.reports,
                yardstick.isEmpty() ? "" : qPrintable(QStringLiteral("   | ") + yardstick));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 3 && qstrcmp(argv[1], "--bare") == 0) {
        return bareChild(argc, argv, qstrcmp(argv[2], "nogl") == 0,
                         std::max(2.0, std::atof(argv[3])));
    }
    if (argc > 2 && qstrcmp(argv[1], "--page") == 0) {
        return pageChild(argc, argv, std::max(2.0, std::atof(argv[2])));
    }
    QCoreApplication app(argc, argv);
    const double seconds
        = argc > 1 ? std::max(2.0, QString::fromLocal8Bit(argv[1]).toDouble()) : 20.0;
    const QString s = QString::number(seconds);
    const ChildOutput defaults
        = runChild({QStringLiteral("--bare"), QStringLiteral("defaults"), s}, seconds);
    const ChildOutput noGl
        = runChild({QStringLiteral("--bare"), QStringLiteral("nogl"), s}, seconds);
    const ChildOutput page = runChild({QStringLiteral("--page"), s}, seconds);

    const char *platform = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        ? qgetenv("QT_QPA_PLATFORM").constData()
        : (qEnvironmentVariableIsEmpty("DISPLAY") ? "default" : "xcb");
    std::printf("surround page, platform %s, %.0f s per phase, animation %s when hidden\n",
                platform, seconds, page.held ? "held" : "running");
    print("bare window shown, Qt defaults", defaults.phases.value("bare-shown"));
    print("bare window shown, no GL", noGl.phases.value("bare-shown"));
    print("bare window hidden, Qt defaults", defaults.phases.value("bare-hidden"));
    print("bare window hidden, no GL", noGl.phases.value("bare-hidden"));
    print("bare ring, Qt defaults", defaults.phases.value("ring"),
          QStringLiteral("the floor at this frame rate"));
    print("bare ring, no GL", noGl.phases.value("ring"),
          QStringLiteral("the floor at this frame rate"));
    const Phase shown = page.phases.value("shown");
    print(
        "shown, rotating", shown,
        QStringLiteral("goal <= 1 %; bare window %1 / %2 %, bare ring %3 / %4 % (defaults / no GL)")
            .arg(defaults.phases.value("bare-shown").cpuPercent, 0, 'f', 3)
            .arg(noGl.phases.value("bare-shown").cpuPercent, 0, 'f', 3)
            .arg(defaults.phases.value("ring").cpuPercent, 0, 'f', 3)
            .arg(noGl.phases.value("ring").cpuPercent, 0, 'f', 3));
    print("hidden, rotating", page.phases.value("hidden"),
          QStringLiteral(
              "goal: the 3000 ms report only (%1 reports/s); bare window %2 / %3 wakeups/s")
              .arg(1.0 / 3, 0, 'f', 2)
              .arg(defaults.phases.value("bare-hidden").wakeupsPerSecond, 0, 'f', 2)
              .arg(noGl.phases.value("bare-hidden").wakeupsPerSecond, 0, 'f', 2));
    print("hidden, idle", page.phases.value("idle"),
          QStringLiteral("goal 0 wakeups/s; bare window %1 / %2 wakeups/s")
              .arg(defaults.phases.value("bare-hidden").wakeupsPerSecond, 0, 'f', 2)
              .arg(noGl.phases.value("bare-hidden").wakeupsPerSecond, 0, 'f', 2));
    return 0;
}
