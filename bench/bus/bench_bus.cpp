// SPDX-License-Identifier: GPL-3.0-or-later
// Round trips through the program's session-bus interface, on a bus of our own and the virtual
// headset: a property read, and a method call to the last report of its message written. The
// yardsticks, in the same run: the same command as `headsetctl effect theater` through the
// program, and `headsetctl --direct effect theater`, which opens the headset itself (both as
// whole processes, as a key binding runs them).
//
//   bench_bus [ROUNDS]        default 200 (the headsetctl runs: ROUNDS / 10)
#include "app/busservice.h"
#include "app/fakeusbwatcher.h"
#include "app/mainwindow.h"
#include "device/cmaincontrol.h"
#include "platform/screenmetrics.h"
#include "virtual-headset/virtualheadset.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

// The client addresses its calls to this name, object path and interface; the property read also
// passes Interface as the owner of the Equalizer property.
const QString Service = QStringLiteral("io.github.headset_companion.HeadsetCompanion");
const QString Path = QStringLiteral("/io/github/headset_companion/HeadsetCompanion");
const QString Interface = QStringLiteral("io.github.headset_companion.HeadsetCompanion1");

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

// Takes the samples by value so it sorts its own copy; at(q) picks rank q·n clamped to the last,
// so with 200 samples p50 is index 100 and p99 index 198, and with 5 samples p99 is index 4.
void print(const char *what, std::vector<double> samples)
{
    if (samples.empty()) {
        std::printf("%-58s  no samples\n", what);
        return;
    }
    std::sort(samples.begin(), samples.end());
    const auto at = [&](double q) {
        return samples[std::min(samples.size() - 1, size_t(q * double(samples.size())))];
    };
    std::printf("%-58s  p50 %9.0f us   p99 %9.0f us   (%zu)\n", what, at(0.50), at(0.99),
                samples.size());
}

// Waits up to 30 s for scripts/session-bus-test-server; a timeout or a nonzero exit prints its
// standard error and returns false. On success the trimmed standard output goes to `address`,
// which main uses as the bus address.
bool runServer(const char *action, const QString &dir, QString *address = nullptr)
{
    QProcess process;
    process.start(QStringLiteral(HC_SOURCE_DIR "/scripts/session-bus-test-server"), {action, dir});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        std::fprintf(stderr, "session-bus-test-server %s: %s\n", action,
                     process.readAllStandardError().constData());
        return false;
    }
    if (address) {
        *address = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }
    return true;
}

} // namespace

int main(int argc, char *argv[])
{
    // Keeps a platform the caller set and otherwise uses offscreen, so the window needs no
    // display.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    // Debug output of the default category is switched off, so it is neither formatted nor printed
    // during the timed calls.
    qputenv("QT_LOGGING_RULES", "default.debug=false");
    QApplication app(argc, argv);
    Q_INIT_RESOURCE(resources);
    // An argument gives at least 10 rounds; atoi returns 0 for text that is not a number, which
    // also becomes 10.
    const int rounds = argc > 1 ? std::max(10, atoi(argv[1])) : 200;

    QTemporaryDir dir;
    QString address;
    if (!dir.isValid() || !runServer("start", dir.filePath(QStringLiteral("bus")), &address)) {
        return 1;
    }
    // Set before any connection is opened, so the service's sessionBus(), the client's
    // connectToBus and the headsetctl children, which inherit it through systemEnvironment, all
    // reach the private bus.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());
    // The working directory and the config home point inside the temporary directory, so the
    // program's files land there.
    QDir::setCurrent(dir.path());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(dir.filePath(QStringLiteral("config"))));
    ScreenMetrics::setWidthOverride(1920);

    VirtualHeadset::attach();
    auto *watcher = new FakeUsbWatcher({QStringLiteral("usb#vid_3206&pid_4000#0001")});
    auto *window = new MainWindow(nullptr, watcher);
    // As the window's child, the watcher is deleted along with the window at the end.
    watcher->setParent(window);
    auto *service = new BusService(window->model(), window->configFlows(), window);
    // Without the name every client call would fail, so the bench stops here.
    if (!service->registerOn(QDBusConnection::sessionBus())) {
        std::fprintf(stderr, "cannot own the name on the private bus\n");
        return 1;
    }

    // Filled only by the client thread and read only after client->wait() has joined it.
    std::vector<double> reads, replies, toWire;
    // The client: another connection on its own thread, as another process would be; the
    // program answers on this (GUI) thread's event loop.
    QThread *client = QThread::create([&] {
        // A separately named connection, distinct from the GUI thread's sessionBus(), so requests
        // really cross the bus.
        QDBusConnection bus
            = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("bench"));
        for (int i = 0; i < rounds; ++i) {
            QDBusMessage get = QDBusMessage::createMethodCall(
                Service, Path, QStringLiteral("org.freedesktop.DBus.Properties"),
                QStringLiteral("Get"));
            get << Interface << QStringLiteral("Equalizer");
            const Clock::time_point start = Clock::now();
            // Blocks this thread until the reply arrives; the reply is produced on the GUI thread,
            // which is running app.exec().
            const QDBusMessage value = bus.call(get);
            reads.push_back(microseconds(Clock::now() - start));
            // Returning early still ends the thread, so finished fires and the application quits;
            // vectors left empty then print as no samples.
            if (value.type() == QDBusMessage::ErrorMessage) {
                std::fprintf(stderr, "Get: %s\n", qPrintable(value.errorMessage()));
                return;
            }
        }
        // Alternating, so that every call changes something and is sent.
        const char *environments[] = {"theater", "bathroom"};
        for (int i = 0; i < rounds; ++i) {
            // Cleared before each call so that reports() holds only what this call produced.
            VirtualHeadset::clearReports();
            QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface,
                                                               QStringLiteral("SetEnvironment"));
            call << QString::fromLatin1(environments[i % 2]);
            const Clock::time_point start = Clock::now();
            const QDBusMessage reply = bus.call(call);
            replies.push_back(microseconds(Clock::now() - start));
            if (reply.type() == QDBusMessage::ErrorMessage) {
                std::fprintf(stderr, "SetEnvironment: %s\n", qPrintable(reply.errorMessage()));
                return;
            }
            // Waits until at least three reports are recorded; the last one's time, on the same
            // clock as start, gives the time to the wire.
            if (!VirtualHeadset::waitForReports(3, 5000)) {
                std::fprintf(stderr, "the message did not reach the headset\n");
                return;
            }
            toWire.push_back(microseconds(VirtualHeadset::reports().back().time - start));
        }
        QDBusConnection::disconnectFromBus(QStringLiteral("bench"));
    });
    // Quitting on finished ends app.exec() once the client is done; wait() then joins the thread
    // before it is deleted.
    QObject::connect(client, &QThread::finished, &app, &QCoreApplication::quit);
    client->start();
    app.exec();
    client->wait();
    delete client;

    // The command line: whole processes, through the program and on their own.
    std::vector<double> throughProgram, direct;
    // A tenth of the rounds but at least 5: 200 rounds give 20 runs, 30 rounds give 5.
    const int processRounds = std::max(5, rounds / 10);
    // The first pass goes through the program on the bus; the second adds --direct.
    for (const bool viaBus : {true, false}) {
        for (int i = 0; i < processRounds; ++i) {
            QProcess headsetctl;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            // Preloading the virtual headset library lets the child see the same virtual headset;
            // VHS_LOG points at a file in the temporary directory.
            env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VIRTUAL_HEADSET_LIBRARY));
            env.insert(QStringLiteral("VHS_LOG"), dir.filePath(QStringLiteral("headsetctl.log")));
            headsetctl.setProcessEnvironment(env);
            QStringList arguments {QStringLiteral("effect"),
                                   QLatin1String(i % 2 ? "bathroom" : "theater")};
            if (!viaBus) {
                arguments.prepend(QStringLiteral("--direct"));
            }
            // The program answers on this thread: its event loop turns while headsetctl runs.
            QEventLoop loop;
            // A local loop keeps this thread's events turning, so the program can answer
            // headsetctl's bus calls; a blocking wait would leave them unanswered.
            QObject::connect(&headsetctl, qOverload<int, QProcess::ExitStatus>(&QProcess::finished),
                             &loop, &QEventLoop::quit);
            QElapsedTimer timer;
            timer.start();
            headsetctl.start(QStringLiteral(HEADSETCTL), arguments);
            loop.exec();
            // Measured from start to exit, so process startup is included in each figure.
            const double us = double(timer.nsecsElapsed()) / 1000.0;
            if (headsetctl.exitCode() != 0) {
                std::fprintf(stderr, "headsetctl: %s\n",
                             headsetctl.readAllStandardError().constData());
                // Ends only the current pass; the other pass still runs.
                break;
            }
            (viaBus ? throughProgram : direct).push_back(us);
        }
    }

    std::printf("bench_bus: session bus of our own, virtual headset answering at once, %d rounds\n",
                rounds);
    print("property read (Get Equalizer), round trip", reads);
    print("method call (SetEnvironment), until its reply", replies);
    print("method call (SetEnvironment), until its last report written", toWire);
    print("yardstick: headsetctl effect (through the program), process", throughProgram);
    print("yardstick: headsetctl --direct effect (opens the headset), process", direct);

    // Deleting the window takes its children with it before the private bus is stopped.
    delete window;
    runServer("stop", dir.filePath(QStringLiteral("bus")));
    return 0;
}
