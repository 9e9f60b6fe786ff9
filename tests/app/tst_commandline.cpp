// The program's options, read before the Qt application exists.
#include "app/commandline.h"

#include "buildconfig.h"

#include <QtTest>

using Action = CommandLine::Options::Action;

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
};

void TestCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("action");
    QTest::addColumn<bool>("hidden");
    QTest::addColumn<bool>("verbose");
    QTest::addColumn<QString>("output");   // a part of what is printed

    const int run = int(Action::Run);
    const int print = int(Action::Print);
    const int usage = int(Action::Usage);
    QTest::newRow("nothing") << QStringList{} << run << false << false << "";
    QTest::newRow("hidden") << QStringList{"--hidden"} << run << true << false << "";
    QTest::newRow("both") << QStringList{"--verbose", "--hidden"} << run << true << true << "";
    QTest::newRow("version") << QStringList{"--version"} << print << false << false
                             << "headset-companion " HC_VERSION "\n";
    QTest::newRow("help") << QStringList{"--help"} << print << false << false << "--hidden";
    QTest::newRow("-h") << QStringList{"-h"} << print << false << false << "--verbose";
    // The first of --help and --version wins, whatever follows it.
    QTest::newRow("help before a bad one") << QStringList{"--help", "--bogus"} << print << false
                                           << false << "Usage:";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << usage << false << false
                                    << "unknown option '--bogus'";
    QTest::newRow("one dash") << QStringList{"-hidden"} << usage << false << false
                              << "unknown option '-hidden'";
    QTest::newRow("triple dash") << QStringList{"---hidden"} << usage << false << false
                                 << "unknown option '---hidden'";
    QTest::newRow("with a value") << QStringList{"--hidden=yes"} << usage << false << false
                                  << "unknown option '--hidden=yes'";
    QTest::newRow("stray word") << QStringList{"hidden"} << usage << false << false
                                << "unexpected argument 'hidden'";
    QTest::newRow("lone dash") << QStringList{"-"} << usage << false << false
                               << "unexpected argument '-'";
    QTest::newRow("bad one after a good one") << QStringList{"--hidden", "--bogus"} << usage
                                              << true << false << "Try 'headset-companion --help'";

    // Qt's own options are left to QApplication, with their values.
    QTest::newRow("qt platform") << QStringList{"-platform", "offscreen", "--hidden"} << run << true
                                 << false << "";
    QTest::newRow("qt style, two dashes") << QStringList{"--style", "fusion"} << run << false << false
                                          << "";
    QTest::newRow("qt style=") << QStringList{"-style=fusion", "-reverse"} << run << false << false
                               << "";
    // The value of a Qt option is never read as one of ours.
    QTest::newRow("qt value looks like ours") << QStringList{"-qwindowtitle", "--hidden"} << run
                                              << false << false << "";
    QTest::newRow("qt option without its value") << QStringList{"-platform"} << usage << false
                                                 << false << "option '-platform' needs a value";
}

void TestCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, action);
    QFETCH(bool, hidden);
    QFETCH(bool, verbose);
    QFETCH(QString, output);

    arguments.prepend(QStringLiteral("/usr/bin/headset-companion"));
    const CommandLine::Options options = CommandLine::parse(arguments);
    QCOMPARE(int(options.action), action);
    if (action == int(Action::Run)) {
        QCOMPARE(options.hidden, hidden);
        QCOMPARE(options.verbose, verbose);
        QVERIFY(options.output.isEmpty());
    } else {
        QVERIFY2(options.output.contains(output), qPrintable(options.output));
        QVERIFY(options.output.endsWith(QLatin1Char('\n')));
    }
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
