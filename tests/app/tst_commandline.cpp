// SPDX-License-Identifier: GPL-3.0-or-later
// The program's options, read before the Qt application exists.
#include "app/commandline.h"

#include "buildconfig.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>

using Action = CommandLine::Options::Action;

// Two table-driven tests: parse() checks the action, flags and printed text that
// CommandLine::parse returns for an argument list, and displayProblem() builds a controlled
// environment and checks the one line that CommandLine::displayProblem returns for it.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void displayProblem_data();
    void displayProblem();
};

// Each row gives the arguments after the program name, the expected action, the two flags and a
// fragment of the expected output. The flags are compared only when the action is Run, and the
// fragment only when it is not.
void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("verbose");
    QTest::addColumn<QString>("output"); // a part of what is printed

    // Actions go into an int column and are compared in parse() after the same cast.
    const int run = int(Action::Run);
    const int print = int(Action::Print);
    const int usage = int(Action::Usage);
    QTest::newRow("nothing") << QStringList {} << run << false << false << "";
    QTest::newRow("hidden") << QStringList {"--hidden"} << run << true << false << "";
    QTest::newRow("both") << QStringList {"--verbose", "--hidden"} << run << true << true << "";
    // The expected text is built by string-literal concatenation, so HC_VERSION must expand to a
    // string literal.
    QTest::newRow("version") << QStringList {"--version"} << print << false << false
                             << "headset-companion " HC_VERSION "\n";
    QTest::newRow("help") << QStringList {"--help"} << print << false << false << "--hidden";
    QTest::newRow("-h") << QStringList {"-h"} << print << false << false << "--verbose";
    // The first of --help and --version wins, whatever follows it.
    QTest::newRow("help before a bad one")
        << QStringList {"--help", "--bogus"} << print << false << false << "Usage:";
    QTest::newRow("unknown option")
        << QStringList {"--bogus"} << usage << false << false << "unknown option '--bogus'";
    QTest::newRow("one dash") << QStringList {"-hidden"} << usage << false << false
                              << "unknown option '-hidden'";
    QTest::newRow("triple dash") << QStringList {"---hidden"} << usage << false << false
                                 << "unknown option '---hidden'";
    QTest::newRow("with a value") << QStringList {"--hidden=yes"} << usage << false << false
                                  << "unknown option '--hidden=yes'";
    QTest::newRow("stray word") << QStringList {"hidden"} << usage << false << false
                                << "unexpected argument 'hidden'";
    QTest::newRow("lone dash") << QStringList {"-"} << usage << false << false
                               << "unexpected argument '-'";
    // The hidden flag is true here but not checked, because the action is Usage. The row only
    // proves that the error text points to the help option.
    QTest::newRow("bad one after a good one") << QStringList {"--hidden", "--bogus"} << usage
                                              << true << false << "Try 'headset-companion --help'";

    // Qt's own options are left to QApplication, with their values.
    QTest::newRow("qt platform") << QStringList {"-platform", "offscreen", "--hidden"} << run
                                 << true << false << "";
    // Qt options are recognised with two dashes as well as one, and the following word is taken as
    // their value.
    QTest::newRow("qt style, two dashes")
        << QStringList {"--style", "fusion"} << run << false << false << "";
    // In the joined "-style=fusion" form the value is inside the word, so "-reverse" is read as a
    // separate option.
    QTest::newRow("qt style=") << QStringList {"-style=fusion", "-reverse"} << run << false << false
                               << "";
    // The value of a Qt option is never read as one of ours.
    QTest::newRow("qt value looks like ours")
        << QStringList {"-qwindowtitle", "--hidden"} << run << false << false << "";
    // A Qt option with nothing after it is a usage error rather than being dropped.
    QTest::newRow("qt option without its value") << QStringList {"-platform"} << usage << false
                                                 << false << "option '-platform' needs a value";
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(bool, hidden);
    QFETCH(bool, verbose);
    QFETCH(QString, output);

    // The program path is prepended because parse() takes a full argv-like list whose first entry
    // is skipped.
    arguments.prepend(QStringLiteral("/usr/bin/headset-companion"));
    const CommandLine::Options options = CommandLine::parse(arguments);
    QCOMPARE(int(options.action), action);
    if (action == int(Action::Run)) {
        QCOMPARE(options.hidden, hidden);
        QCOMPARE(options.verbose, verbose);
        QVERIFY(options.output.isEmpty());
    } else {
        // QVERIFY2 prints the actual output when the fragment is missing.
        QVERIFY2(options.output.contains(output), qPrintable(options.output));
        QVERIFY(options.output.endsWith(QLatin1Char('\n')));
    }
}

namespace {

// A listening Unix socket at `path`, as a Wayland compositor has; -1 on failure.
int listenAt(const QString &path)
{
    // sun_path needs room for the name plus a terminating zero. The {} initialisation zeroes the
    // address, so copying exactly size() bytes leaves the terminator in place; for a 108-byte
    // sun_path, a 107-byte name fits and a 108-byte name returns -1.
    const QByteArray encoded = QFile::encodeName(path);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    if (encoded.size() >= int(sizeof address.sun_path)) {
        return -1;
    }
    std::memcpy(address.sun_path, encoded.constData(), std::size_t(encoded.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    // On any failed step the descriptor is closed if it was opened. On success the caller owns it,
    // and the socket file stays in the directory.
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || ::listen(fd, 1) != 0) {
        if (fd >= 0) {
            ::close(fd);
        }
        return -1;
    }
    return fd;
}

} // namespace

// An empty problem means the returned line must be a null string. The value "@socket" is a marker
// that displayProblem() replaces with a socket it creates.
void TestCommandLine::displayProblem_data()
{
    QTest::addColumn<QStringList>("environment"); // NAME=value; the rest of the display
                                                  // variables are unset
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("problem"); // a part of the line; empty: none

    QTest::newRow("nothing set") << QStringList() << QStringList()
                                 << "neither DISPLAY nor WAYLAND_DISPLAY is set";
    QTest::newRow("X display not there") << QStringList {"DISPLAY=:93517"} << QStringList()
                                         << "the X display \":93517\" cannot be opened";
    QTest::newRow("Wayland display not there") << QStringList {"WAYLAND_DISPLAY=gone-0"}
                                               << QStringList() << "the Wayland display \"gone-0\"";
    QTest::newRow("a listening compositor")
        << QStringList {"WAYLAND_DISPLAY=@socket"} << QStringList() << "";
    // The row expects no problem although nothing is prepared at descriptor 3.
    QTest::newRow("WAYLAND_SOCKET handed over")
        << QStringList {"WAYLAND_SOCKET=3"} << QStringList() << "";
    // Other platforms are Qt's business.
    QTest::newRow("QT_QPA_PLATFORM=offscreen")
        << QStringList {"QT_QPA_PLATFORM=offscreen"} << QStringList() << "";
    QTest::newRow("-platform offscreen")
        << QStringList() << QStringList {"-platform", "offscreen"} << "";
    // The -platform argument takes precedence over QT_QPA_PLATFORM, so xcb brings the display
    // check back.
    QTest::newRow("-platform wins over the variable")
        << QStringList {"QT_QPA_PLATFORM=offscreen"} << QStringList {"-platform", "xcb"}
        << "neither DISPLAY";
    QTest::newRow("a list of X11 and Wayland")
        << QStringList {"QT_QPA_PLATFORM=wayland;xcb"} << QStringList() << "neither DISPLAY";
}

void TestCommandLine::displayProblem()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, arguments);
    QFETCH(QString, problem);

    // The temporary directory serves as XDG_RUNTIME_DIR, so Wayland display names resolve inside
    // it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const char *const names[]
        = {"DISPLAY", "WAYLAND_DISPLAY", "WAYLAND_SOCKET", "QT_QPA_PLATFORM", "XDG_RUNTIME_DIR"};
    // qgetenv returns a null array for an unset variable, which lets the restore loop tell unset
    // apart from set-but-empty.
    QList<QByteArray> saved;
    for (const char *name : names) {
        saved << qgetenv(name);
        qunsetenv(name);
    }
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(dir.path()));
    int compositor = -1;
    // The entry is a copy because the marker row rewrites it. eq is taken from the original text,
    // so left(eq + 1) keeps "NAME=".
    for (QString entry : environment) {
        const int eq = entry.indexOf(QLatin1Char('='));
        if (entry.endsWith(QLatin1String("=@socket"))) {
            compositor = listenAt(dir.filePath(QStringLiteral("wayland-test")));
            QVERIFY(compositor >= 0);
            entry = entry.left(eq + 1) + QStringLiteral("wayland-test");
        }
        // The name is encoded as Latin-1 and the value in the local 8-bit encoding.
        qputenv(entry.left(eq).toLatin1().constData(), entry.mid(eq + 1).toLocal8Bit());
    }

    const QString line = CommandLine::displayProblem(QStringList {"headset-companion"} + arguments);

    // Cleanup runs before any checks, because a failing QCOMPARE or QVERIFY returns from the
    // function and would skip it.
    if (compositor >= 0) {
        ::close(compositor);
    }
    for (int i = 0; i < int(std::size(names)); ++i) {
        if (saved.at(i).isNull()) {
            qunsetenv(names[i]);
        } else {
            qputenv(names[i], saved.at(i));
        }
    }
    if (problem.isEmpty()) {
        QCOMPARE(line, QString());
    } else {
        QVERIFY2(line.contains(problem), qPrintable(line));
        // Besides the fragment, a problem must be exactly one newline-terminated line ending with
        // the help hint.
        QVERIFY2(line.endsWith(QLatin1String("see 'headset-companion --help'\n"))
                     && line.count(QLatin1Char('\n')) == 1,
                 qPrintable(line));
    }
}

// The tests run under a QCoreApplication, so the test program opens no display of its own.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
