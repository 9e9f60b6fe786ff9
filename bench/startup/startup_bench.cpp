// Start-up: time from process start to the first painted main window, and resident memory
// once it is shown, against a bare Qt Widgets window started the same way as a yardstick.
//
//   bench_startup [runs]     (uses $DISPLAY when set, else the offscreen platform)
//
// The parent starts itself again as a child for every run and times it from fork/exec to the
// child's report, written when the window's first paint has been processed.
#include "ui/appstyle.h"
#include "app/mainwindow.h"
#include "virtual-headset/virtualheadset.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QMap>
#include <QProcess>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>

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
    std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    for (int i = 0; i < sorted.size() && i < 25; ++i) {
        std::fprintf(stderr, "%8.1f MiB  %s\n", sorted.at(i).first / 1024.0, sorted.at(i).second.constData());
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
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool m_reported = false;
};

int child(int argc, char **argv, bool baseline)
{
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling, true);
    registerResources();
    QApplication app(argc, argv);
    FirstPaint firstPaint;
    if (baseline) {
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
    const int result = app.exec();
    // The control singleton's worker lives on; end without tearing the process down politely.
    std::_Exit(result);
}

struct Figures
{
    QVector<double> ms;
    QVector<long> kib;
};

Figures measure(const QString &self, const QString &mode, int runs, const QString &dir)
{
    Figures f;
    for (int i = 0; i < runs; ++i) {
        QProcess p;
        p.setWorkingDirectory(dir);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        if (env.value(QStringLiteral("DISPLAY")).isEmpty()) {
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        }
        env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("*.debug=false"));
        p.setProcessEnvironment(env);
        QElapsedTimer timer;
        timer.start();
        p.start(self, {mode});
        p.waitForReadyRead(30000);
        const double ms = timer.nsecsElapsed() / 1e6;
        const QByteArray line = p.readLine().trimmed();
        p.waitForFinished(5000);
        if (!line.startsWith("painted")) {
            std::fprintf(stderr, "%s run %d: no paint reported\n", qPrintable(mode), i);
            continue;
        }
        f.ms << ms;
        f.kib << line.mid(8).toLong();
    }
    std::sort(f.ms.begin(), f.ms.end());
    std::sort(f.kib.begin(), f.kib.end());
    return f;
}

template<typename T>
T percentile(const QVector<T> &sorted, double p)
{
    if (sorted.isEmpty()) {
        return T();
    }
    return sorted[std::min<int>(sorted.size() - 1, int(p * (sorted.size() - 1) + 0.5))];
}

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && (qstrcmp(argv[1], "--child") == 0 || qstrcmp(argv[1], "--baseline") == 0)) {
        return child(argc, argv, qstrcmp(argv[1], "--baseline") == 0);
    }
    QCoreApplication app(argc, argv);
    const int runs = argc > 1 ? QByteArray(argv[1]).toInt() : 10;
    // A directory of its own, so no config.ini of the build tree is read.
    QTemporaryDir dir;
    const QString self = QCoreApplication::applicationFilePath();
    std::printf("start-up to first painted window, %d runs, platform %s\n", runs,
                qEnvironmentVariableIsEmpty("DISPLAY") ? "offscreen" : "xcb");
    // The two alternate run by run, so that whatever else the machine does meanwhile weighs
    // on both alike.
    Figures bare;
    Figures program;
    for (int i = 0; i < runs; ++i) {
        const Figures b = measure(self, QStringLiteral("--baseline"), 1, dir.path());
        const Figures p = measure(self, QStringLiteral("--child"), 1, dir.path());
        bare.ms += b.ms;
        bare.kib += b.kib;
        program.ms += p.ms;
        program.kib += p.kib;
    }
    for (Figures *f : {&bare, &program}) {
        std::sort(f->ms.begin(), f->ms.end());
        std::sort(f->kib.begin(), f->kib.end());
    }
    for (const Figures *f : {&bare, &program}) {
        std::printf("%-28s p50 %7.1f ms  p90 %7.1f ms  resident p50 %6.1f MiB\n",
                    f == &program ? "headset-companion window" : "bare Qt Widgets window",
                    percentile(f->ms, 0.5), percentile(f->ms, 0.9), percentile(f->kib, 0.5) / 1024.0);
    }
    const double ratio = percentile(program.ms, 0.5) / std::max(1e-9, percentile(bare.ms, 0.5));
    const double extra = (percentile(program.kib, 0.5) - percentile(bare.kib, 0.5)) / 1024.0;
    std::printf("start-up p50: %.2f x the bare window (goal <= 1.10 x)\n", ratio);
    std::printf("resident once shown: bare + %.1f MiB (goal <= bare + 10 MiB)\n", extra);
    return 0;
}
