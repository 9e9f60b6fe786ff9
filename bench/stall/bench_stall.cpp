// SPDX-License-Identifier: GPL-3.0-or-later
// How long the window's event loop can be kept from running while the user works the effect
// and equalizer pages, with a headset that never replies and with one that answers at once.
// A 1 ms timer runs throughout; how late it fires is how long the loop stalled. Prints
// figures; judges nothing.
//
//   bench_stall [seconds per case, default 6]

#include "common/devicelink.h"
#include "device/cmaincontrol.h"
#include "pages/effectpage.h"
#include "pages/equlizerpage.h"
#include "virtual-headset/virtualheadset.h"
#if __has_include("device/usermessage.h")
#include "device/usermessage.h"
#else
#include "usermessage.h"
#endif

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

struct Case
{
    const char *name;
    VirtualHeadset::ReplyMode reply;
};

struct Figures
{
    std::vector<double> latenessMs; // per probe tick
    double longestClickMs = 0;
    double longestSliderStepMs = 0;
    int actions = 0;
    int boxes = 0;
    std::size_t reports = 0;
};

double percentile(std::vector<double> values, double p)
{
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const auto index = std::size_t(p * double(values.size() - 1));
    return values[index];
}

void freshLink(VirtualHeadset::ReplyMode reply)
{
    CMainControl *control = CMainControl::getInstance();
    control->stopMsgTask(); // empties the queue too
    VirtualHeadset::reset();
    VirtualHeadset::attach();
    VirtualHeadset::setReplyMode(reply);
    TestSupport::setHeadsetConnected(true);
    control->startMsgTask();
}

// Lets the loop handle whatever waits (the first paint, the last case's leftovers), so that
// a case measures only itself.
void settle()
{
    QTimer::singleShot(300, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

Figures run(const Case &c, int seconds, effectPage *effects, equlizerPage *equalizer, int &boxes)
{
    freshLink(c.reply);
    settle();
    Figures figures;
    const int boxesBefore = boxes;

    const QList<QPushButton *> buttons = effects->findChildren<QPushButton *>();
    const QList<QSlider *> sliders = equalizer->findChildren<QSlider *>();
    // Every case drags from a flat curve, so each sends the same messages.
    for (QSlider *slider : sliders) {
        const QSignalBlocker quiet(slider);
        slider->setValue(0);
    }

    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();
    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        figures.latenessMs.push_back(std::max(0.0, double(now - last) / 1e6 - 1.0));
        last = now;
    });

    // What a user does, faster than any user: every 25 ms either an effect click or one step
    // of a slider being dragged up and down.
    int step = 0;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        QElapsedTimer action;
        action.start();
        if (step % 4 == 0 && !buttons.isEmpty()) {
            buttons.at((step / 4) % buttons.size())->click();
            figures.longestClickMs = std::max(figures.longestClickMs, action.nsecsElapsed() / 1e6);
        } else if (!sliders.isEmpty()) {
            QSlider *slider = sliders.at((step / 16) % sliders.size());
            const bool up = (step / 48) % 2 == 0;
            slider->triggerAction(up ? QAbstractSlider::SliderSingleStepAdd
                                     : QAbstractSlider::SliderSingleStepSub);
            figures.longestSliderStepMs
                = std::max(figures.longestSliderStepMs, action.nsecsElapsed() / 1e6);
        }
        ++step;
        ++figures.actions;
    });

    QTimer::singleShot(seconds * 1000, qApp, &QCoreApplication::quit);
    last = clock.nsecsElapsed();
    probe.start(1);
    user.start(25);
    QCoreApplication::exec();
    probe.stop();
    user.stop();

    figures.boxes = boxes - boxesBefore;
    figures.reports = VirtualHeadset::reportCount();
    return figures;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The device link's traces would otherwise fill the terminal.
    qputenv("QT_LOGGING_RULES", "*.debug=false");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(resources);
    const int seconds = argc > 1 ? std::max(1, atoi(argv[1])) : 6;

    int boxes = 0;
    UserMessage::setHook([&boxes](const QString &, const QString &) { ++boxes; });

    QWidget host;
    host.resize(1111, 522);
    auto *effects = new effectPage(&host);
    effects->setParent(&host, Qt::Widget);
    auto *equalizer = new equlizerPage(&host);
    equalizer->setParent(&host, Qt::Widget);
    host.show();

    // Each picture is decoded on its first click (several ms, nothing to do with the headset);
    // clicked once beforehand, so that the cases measure the headset's part.
    freshLink(VirtualHeadset::ReplyMode::Now);
    for (QPushButton *button : effects->findChildren<QPushButton *>()) {
        button->click();
    }

    const Case cases[] = {
        {"(a) headset never replies", VirtualHeadset::ReplyMode::Never},
        {"(c) nothing wrong", VirtualHeadset::ReplyMode::Now},
    };
    std::printf("GUI event loop stall: a 1 ms timer's lateness while effects are clicked and\n"
                "equalizer sliders dragged (one action every 25 ms), %d s per case; budget: "
                "longest stall under 20 ms\n\n",
                seconds);
    std::printf("%-28s %7s %8s %9s %9s %9s %8s %6s %8s\n", "case", "ticks", "p99 ms", "worst ms",
                "click ms", "slider ms", "actions", "boxes", "reports");
    for (const Case &c : cases) {
        const Figures f = run(c, seconds, effects, equalizer, boxes);
        std::printf("%-28s %7zu %8.2f %9.2f %9.2f %9.2f %8d %6d %8zu\n", c.name,
                    f.latenessMs.size(), percentile(f.latenessMs, 0.99),
                    percentile(f.latenessMs, 1.0), f.longestClickMs, f.longestSliderStepMs,
                    f.actions, f.boxes, f.reports);
        std::fflush(stdout);
    }
    CMainControl::getInstance()->stopMsgTask();
    return 0;
}
