// What the surround page costs while its speakers rotate, shown and hidden, and how often
// the process wakes up once it is hidden and nothing rotates. Each figure is printed beside
// its yardstick: the goal, and a bare Qt Widgets window of the same size measured in the
// same run.
//
//   bench_surround [seconds per phase, default 20]
//
// Runs on whatever platform Qt picks: offscreen when QT_QPA_PLATFORM=offscreen, the X
// server when DISPLAY is set (then painting reaches a real window system; the X server's own
// work is not counted).

#include "device/cmaincontrol.h"
#include "platform/screenmetrics.h"
#include "pages/soundsurround.h"
#include "pages/surroundstage.h"
#include "pages/surroundstagecontroller.h"
#include "virtual-headset/virtualheadset.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QGraphicsView>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <memory>

namespace {

double cpuSeconds(int who = RUSAGE_SELF)
{
    rusage usage{};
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

void print(const char *what, const Phase &p, const QString &yardstick)
{
    std::printf("  %-22s cpu %6.3f %% of a core (GUI thread %6.3f %%), %6.2f wakeups/s, "
                "%5.1f frames/s, %zu position reports   | %s\n",
                what, p.cpuPercent, p.guiPercent, p.wakeupsPerSecond, p.framesPerSecond,
                p.reports, qPrintable(yardstick));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(resources);
    const double seconds =
        argc > 1 ? std::max(2.0, QString::fromLocal8Bit(argv[1]).toDouble()) : 20.0;
    ScreenMetrics::setWidthOverride(1920);

    VirtualHeadset::reset();
    VirtualHeadset::attach();
    CMainControl::getInstance()->m_deviceConnected = true;
    CMainControl::getInstance()->startMsgTask();

    // The yardstick: a bare window of the page's size, shown and then hidden, in this process
    // (the queue worker included).
    Phase bareShown;
    Phase bareHidden;
    {
        QWidget bare;
        bare.resize(1111, 521);
        bare.show();
        settle(1000);
        bareShown = measure(seconds);
        bare.hide();
        settle(500);
        bareHidden = measure(seconds);
    }

    Phase bareRing;
    {
        BareRing ring;
        ring.resize(1111, 521);
        PaintCounter ringFrames;
        ring.installEventFilter(&ringFrames);
        ring.show();
        settle(1000);
        bareRing = measure(seconds, &ringFrames);
    }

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
    const Phase shown = measure(seconds, &frames);
    window->hide();
    settle(500);
    const Phase hidden = measure(seconds, &frames);
    // The user stops the rotation (reset) while the window stays hidden.
    page->findChild<QPushButton *>(QStringLiteral("resetSurroundButton"))->click();
    settle(3500);
    const Phase idle = measure(seconds, &frames);

    std::printf("surround page, platform %s, %.0f s per phase, animation %s when hidden\n",
                qPrintable(QGuiApplication::platformName()), seconds,
                page->speakerAnimation()->state() == QAbstractAnimation::Running ? "running"
                                                                                 : "held");
    print("bare window shown", bareShown, QStringLiteral("yardstick"));
    print("bare window hidden", bareHidden, QStringLiteral("yardstick"));
    print("bare ring of circles", bareRing, QStringLiteral("yardstick: the floor at this frame rate"));
    print("shown, rotating", shown,
          QStringLiteral("goal <= 1 % of a core; bare window %1 %, bare ring %2 %")
              .arg(bareShown.cpuPercent, 0, 'f', 3)
              .arg(bareRing.cpuPercent, 0, 'f', 3));
    print("hidden, rotating", hidden,
          QStringLiteral("goal: the 3000 ms report only (%1 reports/s); bare window %2 wakeups/s")
              .arg(1.0 / 3, 0, 'f', 2)
              .arg(bareHidden.wakeupsPerSecond, 0, 'f', 2));
    print("hidden, idle", idle,
          QStringLiteral("goal 0 wakeups/s; bare window %1 wakeups/s")
              .arg(bareHidden.wakeupsPerSecond, 0, 'f', 2));
    std::fflush(stdout);

    CMainControl::getInstance()->stopMsgTask();
    return 0;
}
