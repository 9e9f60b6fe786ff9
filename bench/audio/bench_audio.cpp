// SPDX-License-Identifier: GPL-3.0-or-later
// What the volume page's requests cost on the persistent libpulse connection: the time a
// request holds the GUI thread (it only queues), and how long until the server's answer is
// shown (request to the reported state). Prints figures; judges nothing.
//
// Uses the server named by PULSE_SERVER when it answers; otherwise starts a private one with
// scripts/pulse-test-server and stops it afterwards. The microphone of that server is changed.

#include "common/pulsetestserver.h"

#include "platform/pulseaudioendpoints.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double micros(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

void print(const char *what, std::vector<double> samples)
{
    if (samples.empty()) {
        std::printf("  %-40s no samples\n", what);
        return;
    }
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    std::printf("  %-40s p50 %8.1f us   p99 %8.1f us   max %9.1f us   (n=%zu)\n", what,
                samples[n / 2], samples[std::min(n - 1, n * 99 / 100)], samples.back(), n);
}

// Runs the event loop until `done` or 5 s have passed; false on the timeout.
bool waitFor(const std::function<bool()> &done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 5000) {
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
    }
    return true;
}

bool runScript(const char *action, const QString &dir, QString *output = nullptr)
{
    return BenchSupport::runPulseTestServer(action, dir, output);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = 1000;

    QByteArray server = qgetenv("PULSE_SERVER");
    QTemporaryDir privateDir(QDir::tempPath() + "/hc-bench-pulse-XXXXXX");
    bool startedPrivate = false;
    if (server.isEmpty()
        || QProcess::execute("pactl", {"--server", QString::fromUtf8(server), "info"}) != 0) {
        QString started;
        if (!runScript("start", privateDir.path(), &started)) {
            return 1;
        }
        server = started.toUtf8();
        startedPrivate = true;
    }
    std::printf("audio endpoints on %s%s\n", server.constData(),
                startedPrivate ? " (private server)" : "");

    bool ok = true;
    {
        PulseAudioEndpoints endpoints(1000, server);
        AudioEndpointState latest[2];
        int answers[2] = {0, 0};
        int failures = 0;
        QObject::connect(&endpoints, &AudioEndpoints::stateChanged,
                         [&](int deviceType, const AudioEndpointState &state) {
                             latest[deviceType != 0] = state;
                             ++answers[deviceType != 0];
                         });
        QObject::connect(&endpoints, &AudioEndpoints::requestFailed, [&] { ++failures; });

        Clock::time_point start = Clock::now();
        endpoints.refresh();
        ok = waitFor([&] { return answers[0] > 0 && answers[1] > 0; });
        std::printf("  %-40s %8.1f us\n", "first readings (connects)",
                    micros(Clock::now() - start));

        std::vector<double> requestCost;
        std::vector<double> roundTrip;
        for (int i = 0; ok && i < rounds; ++i) {
            const int percent = 30 + i % 40;
            const int before = answers[1];
            start = Clock::now();
            endpoints.setVolumePercent(1, percent);
            requestCost.push_back(micros(Clock::now() - start));
            ok = waitFor(
                [&] { return answers[1] > before && qRound(latest[1].volume * 100) == percent; });
            roundTrip.push_back(micros(Clock::now() - start));
        }
        print("volume request (GUI thread)", requestCost);
        print("volume request to state shown", roundTrip);

        // A drag: 100 steps as fast as the GUI makes them, each a volume and an unmute, and
        // the time until the last one is shown.
        std::vector<double> dragCost;
        start = Clock::now();
        for (int i = 0; i < 100; ++i) {
            const Clock::time_point step = Clock::now();
            endpoints.setVolumePercent(1, 20 + i % 60);
            endpoints.setMute(1, false);
            dragCost.push_back(micros(Clock::now() - step));
        }
        const int last = 20 + 99 % 60;
        ok = ok
            && waitFor([&] { return qRound(latest[1].volume * 100) == last && !latest[1].muted; });
        print("drag step, volume + unmute (GUI thread)", dragCost);
        std::printf("  %-40s %8.1f us\n", "100-step drag until the last is shown",
                    micros(Clock::now() - start));
        if (failures > 0) {
            std::fprintf(stderr, "%d requests failed\n", failures);
            ok = false;
        }
    }

    if (startedPrivate) {
        runScript("stop", privateDir.path());
    }
    return ok ? 0 : 1;
}
