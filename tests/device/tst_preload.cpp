// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated headset under a program that links the real hidapi, put in with LD_PRELOAD
// and set up by environment variables, the way scripts/run and the end-to-end tests use it.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// Runs a separate probe program with the virtual headset library preloaded, so the real hidapi
// symbols resolve to the simulation.
class TestPreload : public QObject
{
    Q_OBJECT

private slots:
    void environment_data();
    void environment();
};

// Each row gives environment settings, the probe's arguments (hex reports to write, or control:
// lines that change the control file), lines its stdout must contain, and text the decoded log
// must contain.
void TestPreload::environment_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("output"); // lines the probe must print
    QTest::addColumn<QStringList>("logged"); // text the decoded log must contain

    // An 11-byte LED report is written whole and answered with a 64-byte read.
    QTest::newRow("defaults: one hidraw headset")
        << QStringList {} << QStringList {"4F308018350401FF000050"}
        << QStringList {"device /dev/hidraw0 4000", "devices 1", "open ok 0", "write 11", "read 64"}
        << QStringList {"LED single 255,0,0  [4F 30 80 18 35 04 01 FF 00 00 50]  checksum ok"};
    QTest::newRow("not attached") << QStringList {"VHS_ATTACHED=0"} << QStringList {}
                                  << QStringList {"devices 0", "open failed"} << QStringList {};
    // Two product IDs give two devices. The first device's path is expected in the marker form
    // selected by VHS_PATH_STYLE, while the log names the second.
    QTest::newRow("two headsets with marker paths")
        << QStringList {"VHS_PID=4001,4002", "VHS_PATH_STYLE=windows"} << QStringList {}
        << QStringList {"device "
                        "\\\\?\\hid#vid_3206&pid_4001&mi_03#7&2f1e5a3c&0&0000#{4d1e55b2-f16f-11cf-"
                        "88cb-001111000030} 4001",
                        "devices 2", "open ok 0"}
        << QStringList {"attached vendor 3206 product 4002"};
    QTest::newRow("explicit path") << QStringList {"VHS_PATH=/dev/hidraw9"} << QStringList {}
                                   << QStringList {"device /dev/hidraw9 4000"} << QStringList {};
    // The probe prints the errno of the failed open; 13 is EACCES on Linux.
    QTest::newRow("permission denied")
        << QStringList {"VHS_OPEN=denied"} << QStringList {} << QStringList {"open failed 13"}
        << QStringList {"permission denied /dev/hidraw0"};
    // Spaces inside a step are only for reading and are stripped before the probe runs. The report
    // is still written, but no reply comes back, so the read returns 0.
    QTest::newRow("never replies")
        << QStringList {"VHS_REPLY=never"} << QStringList {"4F3080183500 4C"}
        << QStringList {"write 7", "read 0"} << QStringList {"REJECTED"};
    QTest::newRow("version reply")
        << QStringList {"VHS_VERSION=HW9"} << QStringList {"4E3080180100 17"}
        << QStringList {"read 64"} << QStringList {"version query"};
    QTest::newRow("unplugged after one write")
        << QStringList {"VHS_UNPLUG_AFTER=1"} << QStringList {"4F3080183500 4C", "4F3080183500 4C"}
        << QStringList {"write 7", "read 64", "write -1"}
        << QStringList {"write failed: device unplugged"};
    QTest::newRow("unplugged through the control file")
        << QStringList {}
        << QStringList {"4F3080183500 4C", "control:VHS_ATTACHED=0", "4F3080183500 4C"}
        << QStringList {"write 7", "write -1"} << QStringList {"control file changed"};
    // An unrecognised value does not stop the headset from attaching.
    QTest::newRow("bad value is ignored") << QStringList {"VHS_REPLY=sometimes"} << QStringList {}
                                          << QStringList {"devices 1"} << QStringList {};
}

void TestPreload::environment()
{
    QFETCH(QStringList, variables);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, output);
    QFETCH(QStringList, logged);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString log = dir.filePath("decoded.log");
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Inherited VHS_ variables are removed so the outer environment cannot change a row's result.
    for (const QString &name : env.keys()) {
        if (name.startsWith("VHS_")) {
            env.remove(name);
        }
    }
    // VIRTUAL_HEADSET_LIBRARY and PRELOAD_PROBE are build-time definitions naming the library and
    // the probe program.
    env.insert("LD_PRELOAD", VIRTUAL_HEADSET_LIBRARY);
    env.insert("VHS_LOG", log);
    env.insert("VHS_CONTROL", dir.filePath("control"));
    // A sanitizer's runtime wants to come first; the preloaded library pulls it in too.
    env.insert("ASAN_OPTIONS", "verify_asan_link_order=0");
    for (const QString &variable : variables) {
        // The variable is split at the first '='. section('=', 1) keeps everything after it, so a
        // value may itself contain '='.
        env.insert(variable.section('=', 0, 0), variable.section('=', 1));
    }
    for (QString &step : steps) {
        step.remove(' ');
    }

    QProcess probe;
    probe.setProcessEnvironment(env);
    probe.start(PRELOAD_PROBE, steps);
    QVERIFY(probe.waitForFinished(10000));
    const QString out = QString::fromUtf8(probe.readAllStandardOutput());
    const QString err = QString::fromUtf8(probe.readAllStandardError());
    QCOMPARE(probe.exitCode(), 0);
    // The library reports the log path on stderr, which shows it was actually loaded into the
    // probe.
    QVERIFY2(err.contains("decoded reports go to " + log), qPrintable(err));
    for (const QString &line : output) {
        QVERIFY2(out.contains(line), qPrintable(out));
    }
    QFile file(log);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    for (const QString &line : logged) {
        QVERIFY2(text.contains(line), qPrintable(text));
    }
}

QTEST_APPLESS_MAIN(TestPreload)
#include "tst_preload.moc"
