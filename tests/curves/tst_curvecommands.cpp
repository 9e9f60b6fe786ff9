// SPDX-License-Identifier: GPL-3.0-or-later
// headsetctl's eq import and eq export against the virtual headset: an imported curve leaves
// as the very frames 'eq G1 ... G10' writes for its gains (one whole-curve message), a dry
// run and a bad file write nothing, and an export reads back as the same gains.
#include "common/devicetestsupport.h"
#include "device/headsetmessages.h"
#include "headsetctl/headsetctl.h"
#include "model/eqexport.h"
#include "settings/configlocation.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

namespace Msg = HeadsetMessages;

// Registers the gains type with Qt's meta-type system so that a QTest data column can hold it and
// QFETCH can read it back in the test slot.
Q_DECLARE_METATYPE(Msg::Gains)

namespace {

// What one in-process run of headsetctl left behind: its exit status and everything it wrote to
// its standard output and error streams.
struct ToolRun
{
    int status = -1;
    QString out;
    QString err;
};

// Runs the tool in this process with its two streams bound to the strings in the result. The
// flushes are needed because QTextStream buffers its writes, and text still in the buffer would be
// missing from `out` and `err`.
ToolRun runTool(const QStringList &arguments)
{
    ToolRun run;
    QTextStream out(&run.out);
    QTextStream err(&run.err);
    run.status = HeadsetCtl::run(arguments, out, err);
    out.flush();
    err.flush();
    return run;
}

// The frames on the wire since the last call.
QStringList takeFrames()
{
    // Each report is kept as the hex text the virtual headset gives it, so frames from two runs
    // can be compared as plain strings.
    QStringList frames;
    for (const VirtualHeadset::Report &report : VirtualHeadset::reports()) {
        frames << QString::fromStdString(VirtualHeadset::hex(report.bytes));
    }
    // Clearing the report log, resetting the HID device and marking the headset disconnected
    // leaves the next step with no earlier reports. Every test calls this once before its first
    // run so that frames left by an earlier test are thrown away.
    VirtualHeadset::clearReports();
    CMainControl *control = CMainControl::getInstance();
    control->m_hidDevice.resetForTesting();
    TestSupport::setHeadsetConnected(false);
    return frames;
}

// The gains as decimal words in band order, e.g. {5, -3, 0} gives "5", "-3", "0". They serve both
// as arguments to 'eq' and as the text expected after "gains " in a dry run.
QStringList words(const Msg::Gains &gains)
{
    QStringList list;
    for (const int g : gains) {
        list << QString::number(g);
    }
    return list;
}

} // namespace

class TestCurveCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void importSendsOneWholeCurve_data();
    void importSendsOneWholeCurve();
    void badCurveSendsNothing_data();
    void badCurveSendsNothing();
    void exportReadsBack_data();
    void exportReadsBack();

private:
    // Writes `text` under the temporary directory. It returns an empty string if the file can't be
    // opened or the write comes up short, which lets callers check with isEmpty().
    QString write(const QString &name, const QByteArray &text)
    {
        const QString path = m_dir.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
            return QString();
        }
        return path;
    }

    // Holds the curve files and, after initTestCase, the config directory as well, so a config.ini
    // written here is the one an export reads.
    QTemporaryDir m_dir;
};

void TestCurveCommands::initTestCase()
{
    // Turns off debug logging so that the test output shows only QTest's own messages.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    QVERIFY(m_dir.isValid());
    // Every command opens the virtual headset itself; tests/bus covers the program's side.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    // Points the configuration at the temporary directory, so no run touches a real user's config.
    ConfigFile::setApplicationDirForTesting(m_dir.path());
}

void TestCurveCommands::importSendsOneWholeCurve_data()
{
    QTest::addColumn<QByteArray>("curve");
    QTest::addColumn<Msg::Gains>("gains");

    // Both ends of the ±12 dB range and a zero band, so the round trip is checked at the limits
    // too.
    const Msg::Gains mixed {5, -3, 0, 8, -12, 12, 2, -1, 4, -6};
    QTest::newRow("GraphicEQ") << EqExport::graphicEq(mixed) << mixed;
    QTest::newRow("Equalizer APO") << EqExport::apo(mixed) << mixed;
    // The expected gains are each filter's gain rounded to a whole dB: 5.9 becomes 6, -1.2 becomes
    // -1, and -6.9 becomes -7. The preamp line has no part in them.
    QTest::newRow("AutoEq FixedBandEQ")
        << QByteArray("Preamp: -6.9 dB\n"
                      "Filter 1: ON PK Fc 31 Hz Gain 5.9 dB Q 1.41\n"
                      "Filter 2: ON PK Fc 62 Hz Gain 3.0 dB Q 1.41\n"
                      "Filter 3: ON PK Fc 125 Hz Gain -1.2 dB Q 1.41\n"
                      "Filter 4: ON PK Fc 250 Hz Gain -2.1 dB Q 1.41\n"
                      "Filter 5: ON PK Fc 500 Hz Gain 0.4 dB Q 1.41\n"
                      "Filter 6: ON PK Fc 1000 Hz Gain 0.0 dB Q 1.41\n"
                      "Filter 7: ON PK Fc 2000 Hz Gain 3.1 dB Q 1.41\n"
                      "Filter 8: ON PK Fc 4000 Hz Gain -4.0 dB Q 1.41\n"
                      "Filter 9: ON PK Fc 8000 Hz Gain 1.0 dB Q 1.41\n"
                      "Filter 10: ON PK Fc 16000 Hz Gain -6.9 dB Q 1.41\n")
        << Msg::Gains {6, 3, -1, -2, 0, 0, 3, -4, 1, -7};
}

void TestCurveCommands::importSendsOneWholeCurve()
{
    QFETCH(QByteArray, curve);
    QFETCH(Msg::Gains, gains);

    const QString path = write(QStringLiteral("curve.txt"), curve);
    takeFrames();
    // The reference: setting the same gains directly with 'eq' records the frames that an import
    // of the curve must reproduce byte for byte.
    const ToolRun set = runTool(QStringList {QStringLiteral("eq")} + words(gains)
                                + QStringList {QStringLiteral("--direct")});
    QCOMPARE(set.status, 0);
    const QStringList expected = takeFrames();
    QCOMPARE(expected.size(), 3); // the composite equalizer: one message, three reports

    // A dry run prints the fitted gains as its first line and a residual line, and sends nothing.
    const ToolRun dry = runTool({QStringLiteral("eq"), QStringLiteral("import"), path,
                                 QStringLiteral("--dry-run"), QStringLiteral("--direct")});
    QCOMPARE(dry.status, 0);
    QVERIFY2(dry.out.startsWith(QStringLiteral("gains ") + words(gains).join(QLatin1Char(' '))
                                + QLatin1Char('\n')),
             qPrintable(dry.out));
    QVERIFY(dry.out.contains(QLatin1String("residual ")));
    QCOMPARE(takeFrames(), QStringList());

    const ToolRun run = runTool({QStringLiteral("eq"), QStringLiteral("import"), path,
                                 QStringLiteral("--direct"), QStringLiteral("--json")});
    QCOMPARE(run.status, 0);
    // The real import must send exactly the frames that 'eq' sent for the same gains.
    QCOMPARE(takeFrames(), expected);
    const QJsonObject reply = QJsonDocument::fromJson(run.out.toUtf8()).object();
    QJsonArray expectedGains;
    for (const int g : gains) {
        expectedGains.append(g);
    }
    QCOMPARE(reply.value(QLatin1String("gains")).toArray(), expectedGains);
    QCOMPARE(reply.value(QLatin1String("applied")).toBool(), true);
    // Only an upper bound is checked, because the AutoEq row's gains are rounded and the fit can't
    // follow that curve exactly.
    QVERIFY(reply.value(QLatin1String("residual")).toDouble() < 0.2);
}

void TestCurveCommands::badCurveSendsNothing_data()
{
    QTest::addColumn<QByteArray>("curve");
    QTest::addColumn<QString>("says");
    // The second point lies below the first, so the error names point 2.
    QTest::newRow("frequencies falling")
        << QByteArray("GraphicEQ: 200 0; 100 1") << "Line 1, point 2";
    QTest::newRow("filter gain beyond 30 dB")
        << QByteArray("Preamp: 0 dB\nFilter 1: ON PK Fc 100 Hz Gain 40 dB Q 1") << "Line 2";
    // The explicit length of 9 keeps the embedded NUL bytes, which a plain C string would end at.
    QTest::newRow("binary") << QByteArray("\x7f"
                                          "ELF\x02\x01\x01\0\0",
                                          9)
                            << "binary";
}

void TestCurveCommands::badCurveSendsNothing()
{
    QFETCH(QByteArray, curve);
    QFETCH(QString, says);

    const QString path = write(QStringLiteral("bad.txt"), curve);
    takeFrames();
    const ToolRun run = runTool(
        {QStringLiteral("eq"), QStringLiteral("import"), path, QStringLiteral("--direct")});
    // Exit status 2 for a curve that can't be read, nothing on standard output, and no frame sent.
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.contains(says), qPrintable(run.err));
    QCOMPARE(run.out, QString());
    QCOMPARE(takeFrames(), QStringList());
}

void TestCurveCommands::exportReadsBack_data()
{
    QTest::addColumn<QString>("format");
    QTest::newRow("apo") << "apo";
    QTest::newRow("graphiceq") << "graphiceq";
}

void TestCurveCommands::exportReadsBack()
{
    QFETCH(QString, format);

    // Without the program, the curve its config.ini holds.
    QVERIFY(!write(QStringLiteral("config.ini"),
                   "[Equalizer]\nslider32Hz=4\nslider64Hz=3\nslider125Hz=1\nslider250Hz=0\n"
                   "slider500Hz=-1\nslider1000Hz=-2\nslider2000Hz=0\nslider4000Hz=2\n"
                   "slider8000Hz=12\nslider16000Hz=-12\n")
                 .isEmpty());
    // The export target sits in the same temporary directory, so the dry-run import below reads
    // exactly what the export wrote.
    const QString out = m_dir.filePath(QStringLiteral("exported.txt"));
    const ToolRun exported
        = runTool({QStringLiteral("eq"), QStringLiteral("export"), QStringLiteral("--format"),
                   format, out, QStringLiteral("--direct")});
    // The stderr text is shown if the export fails, since the status alone would not say why.
    QVERIFY2(exported.status == 0, qPrintable(exported.err));
    // A dry-run import of the exported file must give back exactly the integer gains from
    // config.ini, including +12 and -12.
    const ToolRun back = runTool({QStringLiteral("eq"), QStringLiteral("import"), out,
                                  QStringLiteral("--dry-run"), QStringLiteral("--direct")});
    QCOMPARE(back.status, 0);
    QVERIFY2(back.out.startsWith(QLatin1String("gains 4 3 1 0 -1 -2 0 2 12 -12\n")),
             qPrintable(back.out));
    // Neither the export nor the dry-run import may send a frame.
    QCOMPARE(takeFrames(), QStringList());
}

QTEST_GUILESS_MAIN(TestCurveCommands)
#include "tst_curvecommands.moc"
