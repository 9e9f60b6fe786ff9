// SPDX-License-Identifier: GPL-3.0-or-later
// How long the GUI event loop stalls while the volume page is used: a 1 ms timer's lateness
// is sampled while a driver turns both dials and clicks the mute buttons, (c) with a healthy
// sound server, (b) with the server stopped (SIGSTOP) and (b') with it gone. Prints figures;
// judges nothing. Budget: the longest stall under 20 ms.
//
// Starts a private server with scripts/pulse-test-server and stops it afterwards. Runs on
// the offscreen platform unless QT_QPA_PLATFORM says otherwise.

#include "common/pulsetestserver.h"

#include "pages/microphonespeakerpage.h"
#include "platform/pulseaudioendpoints.h"

#include <QApplication>
#include <QDial>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <sys/types.h>
#include <vector>

namespace {

bool runScript(const char *action, const QString &dir, QString *output = nullptr)
{
    return BenchSupport::runPulseTestServer(action, dir, output);
}

qint64 serverPid(const QString &dir)
{
    QFile file(dir + "/pulseaudio.pid");
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : -1;
}

// Lets what the previous case left behind (answers queued while the bench itself held the
// GUI thread, e.g. stopping the server) be delivered, so each case measures its own steady state.
void settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    }
}

// Runs the event loop for `ms` while a 1 ms timer measures how late it fires and a driver
// works the page every `actionEveryMs` (0: leaves it alone). Prints the lateness figures.
void measure(const char *what, microphoneSpeakerPage &page, int ms, int actionEveryMs)
{
    auto *micDial = page.findChild<QDial *>("microphoneAdjust");
    auto *speakerDial = page.findChild<QDial *>("speakerAdjust");
    const QList<QPushButton *> buttons = {page.findChild<QPushButton *>("microphoneDisableButton"),
                                          page.findChild<QPushButton *>("microphoneEnableButton"),
                                          page.findChild<QPushButton *>("speakerDisableButton"),
                                          page.findChild<QPushButton *>("speakerEnableButton")};

    std::vector<double> lateness;
    double worst = 0.0;
    qint64 worstAt = 0;
    lateness.reserve(std::size_t(ms) * 2);
    QElapsedTimer clock;
    clock.start();
    qint64 last = clock.nsecsElapsed();

    QTimer probe;
    probe.setTimerType(Qt::PreciseTimer);
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        lateness.push_back(std::max(0.0, double(now - last) / 1e6 - 1.0));
        if (lateness.back() > worst) {
            worst = lateness.back();
            worstAt = now;
        }
        last = now;
    });

    int step = 0;
    QTimer driver;
    driver.setInterval(actionEveryMs);
    QObject::connect(&driver, &QTimer::timeout, [&] {
        // A dial step as a drag makes it (moved, then value changed), and now and then a click.
        const int value = 20 + (step * 3) % 60;
        QDial *dial = step % 2 ? micDial : speakerDial;
        dial->setSliderPosition(value);
        if (step % 10 == 0) {
            buttons[(step / 10) % buttons.size()]->click();
        }
        ++step;
    });

    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    const qint64 begin = clock.nsecsElapsed();
    probe.start();
    if (actionEveryMs > 0) {
        driver.start();
    }
    last = clock.nsecsElapsed();
    loop.exec();
    probe.stop();
    driver.stop();

    std::sort(lateness.begin(), lateness.end());
    const std::size_t n = lateness.size();
    if (n == 0) {
        std::printf("  %-34s no samples\n", what);
        return;
    }
    std::printf("  %-34s longest stall %8.1f ms (at %5.0f ms)   p99 %6.2f ms   p50 %5.2f ms   (%zu "
                "ticks, %d actions)\n",
                what, lateness.back(), double(worstAt - begin) / 1e6,
                lateness[std::min(n - 1, n * 99 / 100)], lateness[n / 2], n, step);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The page traces every failed request; thousands of them would measure the terminal.
    qputenv("QT_LOGGING_RULES", "*.debug=false;*.warning=false");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(resources);
    const int ms = argc > 1 ? QByteArray(argv[1]).toInt() : 3000;

    QTemporaryDir dir(QDir::tempPath() + "/hc-bench-stall-XXXXXX");
    QString server;
    if (!runScript("start", dir.path(), &server)) {
        return 1;
    }
    const qint64 pid = serverPid(dir.path());
    std::printf("volume page on %s, %d ms per case, a 1 ms timer's lateness\n", qPrintable(server),
                ms);

    {
        PulseAudioEndpoints endpoints(1000, server.toUtf8());
        microphoneSpeakerPage page(nullptr, &endpoints);
        page.show();
        settle(500);

        // What the machine itself costs the timer (other processes, the scheduler).
        measure("    idle page, no actions", page, ms, 0);
        measure("(c) nothing wrong", page, ms, 5);

        ::kill(pid_t(pid), SIGSTOP);
        measure("(b) server stopped (SIGSTOP)", page, ms, 5);
        ::kill(pid_t(pid), SIGCONT);
        settle(500);

        runScript("stop", dir.path());
        settle(500);
        measure("(b') server gone", page, ms, 5);
    }
    return 0;
}
