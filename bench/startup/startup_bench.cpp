// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: time from process start to the first painted main window, and resident memory
// once it is shown and 2 s after start, against two yardsticks started the same way: a bare
// Qt Widgets window of the same size with Qt's defaults, and the same bare window without an
// OpenGL stack (as the program asks for).
//
//   bench_startup [runs]     (uses the platform Qt picks; offscreen when there is no display)
//
// The parent starts itself again as a child for every run, the three kinds in turn, and times
// it from fork/exec to
//  - the child's report, written when the window's first paint has been processed, and
//  - on X11, the first changed pixels of the screen where the window lands, as a user sees it.
#include "app/graphicsintegration.h"
#include "app/mainwindow.h"
#include "ui/appstyle.h"
#include "virtual-headset/virtualheadset.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>

// Outside any namespace: the macro declares the resource collection's registration function.
static void registerResources()
{
    Q_INIT_RESOURCE(resources);
}

namespace {

long residentKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

// With HC_BENCH_MAPS set, a child lists on stderr where its resident memory lies, by mapping
// (heap, anonymous, each library and file), largest first.
void printLargestMappings()
{
    QFile maps(QStringLiteral("/proc/self/smaps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return;
    }
    QMap<QByteArray, long> kib;
    QByteArray current;
    for (const QByteArray &line : maps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields.at(0).contains('-') && !line.endsWith(':')
            && !line.startsWith("Rss")) {
            if (line.contains(':') && fields.at(0).indexOf(':') < 0 && fields.size() >= 5) {
                current = fields.size() > 5 ? fields.at(5) : QByteArray("[anon]");
            }
        } else if (line.startsWith("Rss:")) {
            kib[current] += fields.value(1).toLong();
        }
    }
    QVector<QPair<long, QByteArray>> sorted;
    for (auto it = kib.cbegin(); it != kib.cend(); ++it) {
        sorted.append({it.value(), it.key()});
    }
    std::sort(sorted.begin(), sorted.end(),
              [](const auto &a, const auto &b) { return a.first > b.first; });
    for (int i = 0; i < sorted.size() && i < 25; ++i) {
        std::fprintf(stderr, "%8.1f MiB  %s\n", sorted.at(i).first / 1024.0,
                     sorted.at(i).second.constData());
    }
}

class FirstPaint : public QObject
{
public:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_reported) {
            m_reported = true;
            // Report once the paint has gone through, from the event loop.
            QTimer::singleShot(0, [] {
                if (qEnvironmentVariableIsSet("HC_BENCH_MAPS")) {
                    printLargestMappings();
                }
                std::printf("painted %ld\n", residentKiB());
                std::fflush(stdout);
                // For profiling the way to the first paint alone.
                if (qEnvironmentVariableIsSet("HC_BENCH_EXIT_AT_PAINT")) {
                    std::_Exit(0);
                }
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_reported = false;
};

enum class Kind { Bare, BareWithoutGl, Program };

const char *modeOf(Kind kind)
{
    switch (kind) {
    case Kind::Bare:
        return "--baseline";
    case Kind::BareWithoutGl:
        return "--baseline-nogl";
    case Kind::Program:
        break;
    }
    return "--child";
}

int child(int argc, char **argv, Kind kind)
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    registerResources();
    if (kind != Kind::Bare) {
        GraphicsIntegration::paintWithoutOpenGL();
    }
    QApplication app(argc, argv);
    FirstPaint firstPaint;
    // Resident memory once start-up has settled, as the program will sit in the tray.
    QTimer::singleShot(qEnvironmentVariableIsSet("HC_BENCH_EXIT_AT_PAINT") ? 600000 : 2000, [] {
        std::printf("settled %ld\n", residentKiB());
        std::fflush(stdout);
        std::_Exit(0);
    });
    if (kind != Kind::Program) {
        QLabel window(QStringLiteral("hello"));
        window.resize(1200, 807);
        window.installEventFilter(&firstPaint);
        window.show();
        return app.exec();
    }
    VirtualHeadset::attach();
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
    AppStyle::installFontSubstitutions();
    auto *window = new MainWindow(nullptr);
    window->setWindowFlags(Qt::FramelessWindowHint);
    window->installEventFilter(&firstPaint);
    window->show();
    app.exec();
    // The control singleton's worker lives on; end without tearing the process down politely.
    std::_Exit(0);
}

// Where every window of this benchmark lands on an X server without a window manager, whether
// it is put at the corner or in the middle of a 1920x1080 screen: a patch of it is watched.
class PixelWatch
{
public:
    PixelWatch()
    {
        auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
        if (gui && QGuiApplication::platformName() == QLatin1String("xcb")) {
            m_screen = QGuiApplication::primaryScreen();
        }
    }

    bool available() const { return m_screen != nullptr; }

    void takeBefore() { m_before = grab(); }
    bool changed() const { return m_screen && grab() != m_before; }

private:
    QImage grab() const { return m_screen->grabWindow(0, 600, 400, 64, 64).toImage(); }

    QScreen *m_screen = nullptr;
    QImage m_before;
};

struct Figures
{
    QVector<double> paintedMs;
    QVector<double> pixelsMs;
    QVector<long> paintedKib;
    QVector<long> settledKib;
};

void measureOne(const QString &self, Kind kind, const QString &dir, PixelWatch &pixels, Figures &f)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (env.value(QStringLiteral("DISPLAY")).isEmpty()
        && env.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false"));
    p.setProcessEnvironment(env);
    if (pixels.available()) {
        pixels.takeBefore();
    }
    QElapsedTimer timer;
    timer.start();
    p.start(self, {QString::fromLatin1(modeOf(kind))});
    double paintedMs = -1;
    double pixelsMs = -1;
    long paintedKib = -1;
    long settledKib = -1;
    while (timer.elapsed() < 30000 && settledKib < 0) {
        const bool watching = pixels.available() && pixelsMs < 0;
        if (watching && pixels.changed()) {
            pixelsMs = timer.nsecsElapsed() / 1e6;
        }
        if (!p.canReadLine() && !p.waitForReadyRead(watching ? 1 : 50)
            && p.state() == QProcess::NotRunning) {
            break;
        }
        while (p.canReadLine()) {
            const QByteArray line = p.readLine().trimmed();
            if (line.startsWith("painted ")) {
                paintedMs = timer.nsecsElapsed() / 1e6;
                paintedKib = line.mid(8).toLong();
            } else if (line.startsWith("settled ")) {
                settledKib = line.mid(8).toLong();
            }
        }
    }
    p.waitForFinished(5000);
    if (paintedMs < 0 || settledKib < 0) {
        std::fprintf(stderr, "%s: no paint reported\n", modeOf(kind));
        return;
    }
    f.paintedMs << paintedMs;
    f.paintedKib << paintedKib;
    f.settledKib << settledKib;
    if (pixelsMs >= 0) {
        f.pixelsMs << pixelsMs;
    }
}

template<typename T> T percentile(QVector<T> values, double p)
{
    if (values.isEmpty()) {
        return T();
    }
    std::sort(values.begin(), values.end());
    return values[std::min<int>(values.size() - 1, int(p * (values.size() - 1) + 0.5))];
}

template<typename T> QString spread(const QVector<T> &values, double scale = 1)
{
    if (values.isEmpty()) {
        return QStringLiteral("n/a");
    }
    return QStringLiteral("%1 [%2..%3]")
        .arg(percentile(values, 0.5) * scale, 0, 'f', 1)
        .arg(*std::min_element(values.begin(), values.end()) * scale, 0, 'f', 1)
        .arg(*std::max_element(values.begin(), values.end()) * scale, 0, 'f', 1);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--child") == 0) {
        return child(argc, argv, Kind::Program);
    }
    if (argc > 1 && qstrcmp(argv[1], "--baseline") == 0) {
        return child(argc, argv, Kind::Bare);
    }
    if (argc > 1 && qstrcmp(argv[1], "--baseline-nogl") == 0) {
        return child(argc, argv, Kind::BareWithoutGl);
    }
    // On a display the parent watches the screen too; it never shows anything itself.
    const bool display = !qEnvironmentVariableIsEmpty("DISPLAY")
        && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        && qEnvironmentVariable("QT_QPA_PLATFORM", QStringLiteral("xcb")) == QLatin1String("xcb");
    std::unique_ptr<QCoreApplication> app;
    if (display) {
        app = std::make_unique<QGuiApplication>(argc, argv);
    } else {
        app = std::make_unique<QCoreApplication>(argc, argv);
    }
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 10;
    // A directory of its own, so no config.ini of the build tree is read.
    QTemporaryDir dir;
    const QString self = QCoreApplication::applicationFilePath();
    PixelWatch pixels;
    const QString platform = !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
        ? qEnvironmentVariable("QT_QPA_PLATFORM")
        : !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? QStringLiteral("wayland")
        : !qEnvironmentVariableIsEmpty("DISPLAY")         ? QStringLiteral("xcb")
                                                          : QStringLiteral("offscreen");
    std::printf("start-up, %d runs of each, platform %s; p50 [min..max]\n", runs,
                qPrintable(platform));
    // The three alternate run by run, so that whatever else the machine does meanwhile weighs
    // on all alike.
    const Kind kinds[] = {Kind::Bare, Kind::BareWithoutGl, Kind::Program};
    Figures figures[3];
    for (int i = 0; i < runs; ++i) {
        for (int k = 0; k < 3; ++k) {
            measureOne(self, kinds[k], dir.path(), pixels, figures[k]);
        }
    }
    const char *names[] = {"bare window, Qt defaults", "bare window, no GL", "headset-companion"};
    for (int k = 0; k < 3; ++k) {
        const Figures &f = figures[k];
        std::printf("%-26s exec->paint %-24s exec->pixels %-24s resident at paint %-20s "
                    "at 2 s %s MiB\n",
                    names[k], qPrintable(spread(f.paintedMs) + QStringLiteral(" ms")),
                    qPrintable(spread(f.pixelsMs) + QStringLiteral(" ms")),
                    qPrintable(spread(f.paintedKib, 1 / 1024.0) + QStringLiteral(" MiB")),
                    qPrintable(spread(f.settledKib, 1 / 1024.0)));
    }
    const Figures &program = figures[2];
    for (int k = 0; k < 2; ++k) {
        const Figures &bare = figures[k];
        const double paint
            = percentile(program.paintedMs, 0.5) / std::max(1e-9, percentile(bare.paintedMs, 0.5));
        const double pixelRatio = bare.pixelsMs.isEmpty() || program.pixelsMs.isEmpty()
            ? 0
            : percentile(program.pixelsMs, 0.5) / percentile(bare.pixelsMs, 0.5);
        std::printf(
            "program / %-26s exec->paint p50 %.2f x, exec->pixels p50 %s, resident at 2 s "
            "%+.1f MiB\n",
            names[k], paint,
            pixelRatio > 0 ? qPrintable(QStringLiteral("%1 x").arg(pixelRatio, 0, 'f', 2)) : "n/a",
            (percentile(program.settledKib, 0.5) - percentile(bare.settledKib, 0.5)) / 1024.0);
    }
    std::printf("goals: start-up <= 1.10 x the bare window with Qt's defaults; resident <= 60 MiB "
                "(program at 2 s: %.1f MiB)\n",
                percentile(program.settledKib, 0.5) / 1024.0);
    return 0;
}
