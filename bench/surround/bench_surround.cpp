// CPU the program spends on the surround page while the speakers rotate: first with the
// page shown, then with its window hidden (as in the tray). The rotation keeps running in
// both phases, so the 3000 ms position report goes on; the figures say what the animation
// and its repaints cost, and that a hidden window costs next to nothing. A third phase
// forces the animation on in the hidden window, to show what holding it saves.
//
//   bench_surround [seconds per phase, default 30]
//
// Runs on whatever platform Qt picks: offscreen when QT_QPA_PLATFORM=offscreen, the X
// server when DISPLAY is set (then painting reaches a real window system).

#include "device/cmaincontrol.h"
#include "platform/screenmetrics.h"
#include "pages/soundsurround.h"
#include "virtual-headset/virtualheadset.h"

#include <QAbstractAnimation>
#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsScene>
#include <QPushButton>
#include <QTextStream>
#include <QTimer>

#include <sys/resource.h>

#include <cstdio>
#include <memory>

namespace {

// RUSAGE_SELF: the whole process; RUSAGE_THREAD: the calling (GUI) thread alone, which
// leaves out the queue worker and its transport.
double cpuSeconds(int who = RUSAGE_SELF)
{
    rusage usage{};
    getrusage(who, &usage);
    auto seconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

struct Phase {
    const char *name;
    double cpu = 0;
    double guiCpu = 0;
    double wall = 0;
    int sceneUpdates = 0;
    std::size_t reports = 0;
    bool animationRunning = false;
};

// Lets the event loop run for `seconds` and measures what the whole process spent.
void measure(Phase &phase, double seconds, int &sceneUpdates, const soundSurround &page)
{
    VirtualHeadset::clearReports();
    sceneUpdates = 0;
    QElapsedTimer wall;
    const double cpuBefore = cpuSeconds();
    const double guiBefore = cpuSeconds(RUSAGE_THREAD);
    wall.start();
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    phase.cpu = cpuSeconds() - cpuBefore;
    phase.guiCpu = cpuSeconds(RUSAGE_THREAD) - guiBefore;
    phase.wall = double(wall.nsecsElapsed()) / 1e9;
    phase.sceneUpdates = sceneUpdates;
    phase.reports = VirtualHeadset::reportCount();
    phase.animationRunning = page.speakerAnimation()->state() == QAbstractAnimation::Running;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(resources);
    const double seconds = argc > 1 ? std::max(1.0, QString::fromLocal8Bit(argv[1]).toDouble()) : 30.0;
    ScreenMetrics::setWidthOverride(1920);

    VirtualHeadset::reset();
    VirtualHeadset::attach();
    CMainControl::getInstance()->m_deviceConnected = true;
    CMainControl::getInstance()->startMsgTask();

    // The page stands in a window of its own, as it does in the main window's page stack.
    auto window = std::make_unique<QWidget>();
    window->resize(1111, 521);
    auto *page = new soundSurround;
    page->setParent(window.get(), Qt::Widget);
    window->show();
    page->startRotationTimer();
    page->findChild<QPushButton *>(QStringLiteral("clockwiseSurroundButton"))->click();

    int sceneUpdates = 0;
    QObject::connect(page->m_scene, &QGraphicsScene::changed, page,
                     [&sceneUpdates] { ++sceneUpdates; });

    // Let start-up work (fonts, first paint) settle before measuring.
    QEventLoop settle;
    QTimer::singleShot(1000, &settle, &QEventLoop::quit);
    settle.exec();

    Phase shown{"shown, rotating"};
    measure(shown, seconds, sceneUpdates, *page);
    window->hide();
    Phase hidden{"hidden, rotating"};
    measure(hidden, seconds, sceneUpdates, *page);
    // For comparison only: what the hidden window would cost if the page did not hold its
    // animation while nobody can see it.
    page->speakerAnimation()->resume();
    Phase forced{"hidden, not held"};
    measure(forced, seconds, sceneUpdates, *page);

    QTextStream out(stdout);
    out << "surround page CPU, platform " << QGuiApplication::platformName() << ", "
        << seconds << " s per phase\n";
    for (const Phase *p : {&shown, &hidden, &forced}) {
        out << QStringLiteral("  %1: process cpu %2 ms (%3 % of one core), GUI thread %4 ms "
                              "(%5 %), scene updates %6, position reports %7, animation %8\n")
                   .arg(QString::fromLatin1(p->name), -18)
                   .arg(p->cpu * 1000, 0, 'f', 1)
                   .arg(100 * p->cpu / p->wall, 0, 'f', 3)
                   .arg(p->guiCpu * 1000, 0, 'f', 1)
                   .arg(100 * p->guiCpu / p->wall, 0, 'f', 3)
                   .arg(p->sceneUpdates)
                   .arg(p->reports)
                   .arg(p->animationRunning ? "running" : "held");
    }
    out << "  m_isAnimationRunning stayed " << (page->m_isAnimationRunning ? "true" : "false")
        << "\n";
    out.flush();

    CMainControl::getInstance()->stopMsgTask();
    return 0;
}
