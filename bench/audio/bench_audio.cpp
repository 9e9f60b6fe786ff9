// What one volume change and one reading cost on the persistent libpulse connection: the
// time a dial step or the start-up reading holds the GUI thread. Prints figures; judges nothing.
//
// Uses the server named by PULSE_SERVER when it answers; otherwise starts a private one with
// scripts/pulse-test-server and stops it afterwards. The microphone of that server is changed.

#include "platform/pulseaudioendpoints.h"

#include <QCoreApplication>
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
    std::sort(samples.begin(), samples.end());
    const std::size_t n = samples.size();
    std::printf("  %-34s p50 %8.1f us   p99 %8.1f us   max %9.1f us   (n=%zu)\n", what,
                samples[n / 2], samples[std::min(n - 1, n * 99 / 100)], samples.back(), n);
}

// Times `call` `rounds` times; a failed call is reported and ends the run.
bool measure(const char *what, int rounds, const std::function<AudioStatus(int)> &call)
{
    std::vector<double> samples;
    samples.reserve(std::size_t(rounds));
    for (int i = 0; i < rounds; ++i) {
        const Clock::time_point start = Clock::now();
        const AudioStatus status = call(i);
        samples.push_back(micros(Clock::now() - start));
        if (!status.ok()) {
            std::fprintf(stderr, "%s failed at %s: %s\n", what, qPrintable(status.failedStep),
                         qPrintable(status.detail));
            return false;
        }
    }
    print(what, samples);
    return true;
}

bool runScript(const char *action, const QString &dir, QString *output = nullptr)
{
    QProcess process;
    process.start(QStringLiteral(HC_SOURCE_DIR "/scripts/pulse-test-server"), {action, dir});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        std::fprintf(stderr, "pulse-test-server %s: %s\n", action,
                     process.readAllStandardError().constData());
        return false;
    }
    if (output) {
        *output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = 2000;

    QByteArray server = qgetenv("PULSE_SERVER");
    QTemporaryDir privateDir(QDir::tempPath() + "/hc-bench-pulse-XXXXXX");
    bool startedPrivate = false;
    {
        PulseAudioEndpoints probe(1000, server);
        float level = 0.0f;
        if (server.isEmpty() || !probe.volumeScalar(1, level).ok()) {
            QString started;
            if (!runScript("start", privateDir.path(), &started)) {
                return 1;
            }
            server = started.toUtf8();
            startedPrivate = true;
        }
    }
    std::printf("audio endpoints on %s%s\n", server.constData(),
                startedPrivate ? " (private server)" : "");

    bool ok = true;
    {
        PulseAudioEndpoints endpoints(1000, server);
        float level = 0.0f;
        const Clock::time_point start = Clock::now();
        const AudioStatus first = endpoints.volumeScalar(1, level);
        std::printf("  %-34s %8.1f us\n", "first reading (connects)", micros(Clock::now() - start));
        ok = first.ok()
            && measure("volume write (microphone)", rounds,
                       [&](int i) { return endpoints.setVolumePercent(1, 30 + i % 40); })
            && measure("volume read (microphone)", rounds,
                       [&](int) { return endpoints.volumeScalar(1, level); })
            && measure("volume write (speaker)", rounds,
                       [&](int i) { return endpoints.setVolumePercent(0, 30 + i % 40); })
            && measure("volume read (speaker)", rounds,
                       [&](int) { return endpoints.volumeScalar(0, level); })
            && measure("mute / unmute (microphone)", rounds,
                       [&](int i) { return endpoints.setMute(1, i % 2 == 0); })
            // What one dial step costs the page with tracking on: moved and value changed each
            // write the volume and unmute.
            && measure("dial step (2 writes + 2 unmutes)", rounds / 4, [&](int i) {
                   for (int k = 0; k < 2; ++k) {
                       AudioStatus s = endpoints.setVolumePercent(1, 30 + i % 40);
                       if (s.ok()) {
                           s = endpoints.setMute(1, false);
                       }
                       if (!s.ok()) {
                           return s;
                       }
                   }
                   return AudioStatus::success();
               });
        endpoints.setMute(1, false);
    }

    if (startedPrivate) {
        runScript("stop", privateDir.path());
    }
    return ok ? 0 : 1;
}
