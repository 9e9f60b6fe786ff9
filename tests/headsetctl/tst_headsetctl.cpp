// SPDX-License-Identifier: GPL-3.0-or-later
// headsetctl against the virtual headset. The main check: for every command, the frames on
// the wire are byte for byte those the program writes for the same setting (the page's
// message through the program's queue, worker and transport), and a few are also checked
// against bytes written out by hand.

#include "common/devicetestsupport.h"
#include "device/headsetmessages.h"
#include "headsetctl/headsetctl.h"
#include "headsetctl/waybar.h"
#include "settings/configlocation.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>
#include <QThread>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace Msg = HeadsetMessages;
using Environment = HeadsetMessages::Environment;

namespace {

// Holds what one in-process run of headsetctl leaves behind: the exit status and everything it
// wrote to stdout and stderr. The status starts at -1, which no run returns in these tests, so a
// ToolRun that was never filled in cannot pass for a success (0) or any expected error status.
struct ToolRun
{
    int status = -1;
    QString out;
    QString err;
};

// Runs the tool in this process, with QTextStreams writing into the ToolRun's own strings instead
// of the real stdout and stderr. QTextStream buffers its text, so both flushes must come before
// the return; without them the captured text could be empty or cut short when the tests compare
// it.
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

// Uses the virtual headset's own hex formatter, so that recorded frames and the literal frames in
// the data rows are compared in one and the same text form.
QString hexOf(const std::vector<std::uint8_t> &bytes)
{
    return QString::fromStdString(VirtualHeadset::hex(bytes));
}

// Collects every report the virtual headset has recorded since its record was last cleared, in the
// order they were written, as hex text. Both the program's frames and the tool's frames are read
// through this one function, so they stay comparable.
QStringList recordedFrames()
{
    QStringList frames;
    for (const VirtualHeadset::Report &report : VirtualHeadset::reports()) {
        frames << hexOf(report.bytes);
    }
    return frames;
}

// Counts the frames that the messages should put on the wire: one per message, and three for a
// message whose first byte is 0x21. For example, an environment message plus an equalizer message
// gives 3 + 3 = 6. Each message must be non-empty, because at(0) is read. programFrames waits for
// this count, and framesMatchTheProgram checks its result against it.
int framesOf(const QList<QByteArray> &messages)
{
    int count = 0;
    for (const QByteArray &message : messages) {
        count += quint8(message.at(0)) == 0x21 ? 3 : 1; // the composite equalizer: three
    }
    return count;
}

// A transport that has opened nothing and learnt no product ID, as in a fresh process; the
// headset stays attached and its record is emptied.
void freshTransport()
{
    // The handle and the learnt product ID are dropped from the program's singleton transport, and
    // the connected flag is lowered. The record is cleared only after that, so the next run starts
    // from an empty list of reports.
    CMainControl *control = CMainControl::getInstance();
    control->m_hidDevice.resetForTesting();
    TestSupport::setHeadsetConnected(false);
    VirtualHeadset::clearReports();
}

// What the program writes for these page messages: enqueued on this (the GUI) thread and
// dispatched by the queue worker, as the pages do.
QStringList programFrames(const QList<QByteArray> &messages)
{
    // Catches every message box the program raises while it sends. Any caught text means that the
    // program itself reported a failure, and the function then returns its marker list instead of
    // frames.
    TestSupport::BoxRecorder boxes;
    CMainControl *control = CMainControl::getInstance();
    // The queue worker has to be running before messages are enqueued. It is stopped only after
    // the expected number of frames has arrived, so that no frame written late can leak into the
    // tool's run that follows.
    control->startMsgTask();
    for (const QByteArray &message : messages) {
        control->slotAddQueueMessageData(message);
    }
    // Waits up to 10 s for exactly as many reports as framesOf predicts. A shortfall sets written
    // to false, and the caller then sees the marker list instead of a silent partial result.
    const bool written = VirtualHeadset::waitForReports(size_t(framesOf(messages)), 10000);
    control->stopMsgTask();
    // The record is read before freshTransport clears it. Reversing these two calls would always
    // return an empty list.
    const QStringList frames = recordedFrames();
    freshTransport();
    // On failure the result is three strings: a fixed marker, the frames that were written, and
    // the box texts. This list cannot equal a correct set of frames, and framesMatchTheProgram's
    // size check then prints it in full.
    if (!written || !boxes.texts().isEmpty()) {
        return {QStringLiteral("the program wrote only"), frames.join(QLatin1Char('|')),
                boxes.texts().join(QLatin1Char('|'))};
    }
    return frames;
}

// Builds a Gains from up to ten values in band order, starting at 32 Hz. The array is
// value-initialised, so missing bands are 0: gains({1, 0, 0, 0, 0, 0, 0, 0, 0, 2}) sets only the
// first and last band, and gains({}) is flat.
Msg::Gains gains(std::initializer_list<int> values)
{
    Msg::Gains result {};
    std::copy(values.begin(), values.end(), result.begin());
    return result;
}

// The page's message for an environment is an equalizer message that carries that environment's
// gains. Environment rows therefore count three frames each in framesOf, just as the outdoor
// literal has three.
QByteArray environment(Environment which)
{
    return Msg::equalizer(Msg::environmentGains(which));
}

// The first two arguments are the same bounds, 50..255, that the tool enforces for the P of led
// breath (see the "breath below its slider" row). The slider value is passed on unchanged.
QByteArray breathing(int slider)
{
    return Msg::ledBreathing(Msg::breathingParameter(50, 255, slider));
}

// Same as breathing, with the bounds 40..255 of the breath-single slider, and the colour added as
// three separate bytes.
QByteArray singleBreathing(int slider, quint8 red, quint8 green, quint8 blue)
{
    return Msg::ledSingleBreathing(Msg::breathingParameter(40, 255, slider), red, green, blue);
}

// Returns its argument unchanged. It exists so that a braced word list in a data row becomes a
// QStringList before the << chain goes on, so the row's columns get the types the test expects.
QStringList flat(const QStringList &words)
{
    return words;
}

// Builds "eq" followed by the given values, in order and unchanged. Ten values make a valid row;
// other counts exercise the count errors.
QStringList eqArguments(std::initializer_list<const char *> values)
{
    QStringList arguments {QStringLiteral("eq")};
    for (const char *value : values) {
        arguments << QString::fromLatin1(value);
    }
    return arguments;
}

} // namespace

// Data-driven test case: QtTest runs each slot once for every row of its _data function, calls
// init before each row, and runs the slots in the order they are declared. profilesDirectly
// changes the profile files that bashCompletion lists, so that order matters.
class TestHeadsetCtl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void framesMatchTheProgram_data();
    void framesMatchTheProgram();
    void badInputSendsNothing_data();
    void badInputSendsNothing();
    void trailingJunkRefused_data();
    void trailingJunkRefused();
    void deviceFailures_data();
    void deviceFailures();
    void pickByProduct_data();
    void pickByProduct();
    void jsonStatus_data();
    void jsonStatus();
    void version_data();
    void version();
    void listJson();
    void listText();
    void help_data();
    void help();
    void executable_data();
    void executable();
    void bashCompletion_data();
    void bashCompletion();
    void applyReadsPipes_data();
    void applyReadsPipes();
    void needsTheProgram_data();
    void needsTheProgram();
    void profilesDirectly_data();
    void profilesDirectly();
    void waybarLines_data();
    void waybarLines();

private:
    // Every fixture path lies inside m_dir. That directory lives as long as the test object, so
    // files written in initTestCase stay available to every slot.
    QString fixture(const QString &name) const { return m_dir.filePath(name); }
    // Creates or truncates the named fixture and checks that every byte was written.
    void writeFixture(const QString &name, const QByteArray &text);
    // Takes the list by value, so the row data it is given stays as it was.
    QStringList withFixtures(QStringList arguments) const;

    // The scratch directory: fixture files, the program's application directory (for config.ini)
    // and XDG_CONFIG_HOME (for the saved profiles), and the working directory of the bash
    // completion run.
    QTemporaryDir m_dir;
};

// Builds every fixture the slots read, once for the whole test case. The rows name these files
// through %DIR%, which withFixtures resolves.
void TestHeadsetCtl::initTestCase()
{
    // The transport traces every step; the suite's output stays readable without them.
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    // Without a valid scratch directory none of the fixtures can exist, so the whole test case
    // stops here.
    QVERIFY(m_dir.isValid());
    // Every command here opens the virtual headset itself: a Headset Companion running in the
    // developer's session must not take them (tests/bus covers the way through the program).
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/bus");
    // A curve file, for the completion of eq import.
    writeFixture(QStringLiteral("curve.txt"), "GraphicEQ: 20 0; 20000 0\n");
    // As the program saves it: every group, Effect written with the checked button.
    writeFixture(QStringLiteral("saved.ini"),
                 "[General]\nlanguage=EN\n\n"
                 "[Equalizer]\nslider32Hz=4\nslider64Hz=3\nslider125Hz=1\nslider250Hz=0\n"
                 "slider500Hz=-1\nslider1000Hz=-2\nslider2000Hz=0\nslider4000Hz=2\n"
                 "slider8000Hz=3\nslider16000Hz=-12\n\n"
                 "[EqualizerSetting1]\nslider32Hz=9\n\n"
                 "[Effect]\ncurrentEffect=outdoorEffect\n\n"
                 "[7.1SoundSurround]\nSoundSurroundSwitch=1\n");
    // Written by hand or on Windows: other letter case, a value beyond the range, text, a
    // missing key, and an effect name the program does not recognise.
    writeFixture(QStringLiteral("odd.ini"),
                 "[equalizer]\nSLIDER32HZ=20\nslider64Hz=abc\nslider125Hz=-30\nslider250Hz=-3\n"
                 "slider500Hz=1,2\nslider1000Hz=5\nslider2000Hz=6\nslider4000Hz=7\n"
                 "slider8000Hz=8\n\n"
                 "[effect]\ncurrenteffect=TheaterEffect\n");
    // Three values that do not fit into 32 bits. The "numbers beyond 32 bits" row expects each one
    // clamped to 12, not wrapped.
    writeFixture(QStringLiteral("wide.ini"),
                 "[Equalizer]\nslider32Hz=4294967298\n"
                 "slider64Hz=9223372036854775807\nslider125Hz=2147483648\n");
    // An [Effect] group alone: apply must then send one environment message and no equalizer.
    writeFixture(QStringLiteral("effect-only.ini"), "[Effect]\ncurrentEffect=livingRoom\n");
    // An explicit noEffect, which still sends an environment message; the two equalizer keys it
    // sets are the first and the last band.
    writeFixture(
        QStringLiteral("no-effect.ini"),
        "[Equalizer]\nslider32Hz=1\nslider16000Hz=2\n\n[Effect]\ncurrentEffect=noEffect\n");
    // Text with no group at all, plus control bytes. apply refuses it with status 2 and the "holds
    // no [Equalizer] or [Effect] group" message.
    writeFixture(QStringLiteral("garbage.ini"), "this is no settings file\n\x01\x02\x03\n");
    // A valid settings file without any sound group, refused with the same message as garbage.ini.
    writeFixture(QStringLiteral("language-only.ini"), "[General]\nlanguage=EN\n");
    // The only group names an effect the tool does not know, so there would be nothing to send;
    // apply refuses that with its own message.
    writeFixture(QStringLiteral("unknown-effect-only.ini"), "[Effect]\ncurrentEffect=jungle\n");
    // Saved by a Windows editor: a byte order mark before the first key.
    writeFixture(QStringLiteral("bom.ini"), "\xEF\xBB\xBF[Equalizer]\r\nslider32Hz=5\r\n");
    // Too big for a config.ini (sparse: it costs no disk), and a FIFO nobody writes to.
    writeFixture(QStringLiteral("big.ini"), "[Equalizer]\nslider32Hz=5\n");
    // Grows the file to 100 MB so that apply hits its limit of 1 MiB. The tool must refuse by size
    // instead of reading the whole file.
    QVERIFY(QFile::resize(fixture(QStringLiteral("big.ini")), qint64(100) * 1000 * 1000));
    // No process ever opens this FIFO for writing. The "no wait" row expects the tool to come
    // back, reading it as empty text, rather than block while it opens or reads it.
    QCOMPARE(::mkfifo(QFile::encodeName(fixture(QStringLiteral("fifo.ini"))).constData(), 0600), 0);

    // The program's own config.ini, for the presets, and the saved profiles.
    ConfigFile::setApplicationDirForTesting(m_dir.path());
    // The program's own config.ini, read by the preset command. For preset 1 the stored 20 is
    // clamped to 12 and the bands it leaves out read as 0, giving 12, -3, 0, 0, 0, 0, 0, 0, 0, 7.
    // No EqualizerSetting2 exists, so preset 2 sends a flat curve.
    writeFixture(QStringLiteral("config.ini"),
                 "[EqualizerSetting1]\nslider32Hz=20\nslider64Hz=-3\nslider16000Hz=7\n");
    // Points the per-user configuration directory at the scratch directory, so the tool finds its
    // profiles under headset-companion/profiles inside m_dir.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.path()));
    // The profiles directory is created before the profile files are written into it.
    QVERIFY(QDir().mkpath(fixture(QStringLiteral("headset-companion/profiles"))));
    // Drives the "profile apply" row, which expects its equalizer, surround on, noise cancelling
    // off and single breathing at 100 with colour ff8801. No environment message is expected,
    // although the file names outdoorEffect.
    writeFixture(QStringLiteral("headset-companion/profiles/Evening.ini"),
                 "[Equalizer]\nslider32Hz=5\nslider64Hz=4\nslider125Hz=3\nslider250Hz=2\n"
                 "slider500Hz=1\nslider1000Hz=0\nslider2000Hz=-1\nslider4000Hz=-2\n"
                 "slider8000Hz=-12\nslider16000Hz=12\n\n"
                 "[Effect]\ncurrentEffect=outdoorEffect\n\n"
                 "[7.1SoundSurround]\nSoundSurroundSwitch=1\nC=\"0, -120\"\nchannleC=0\n"
                 "channleL=-1\nchannleLS=-2\nchannleLB=-3\nchannleW=4\nchannleRB=-4\n"
                 "channleRS=-5\nchannleR=-6\n\n"
                 "[NoiseCancelling]\nEnabled=0\n\n"
                 "[Lighting]\nMode=breath-single\nColour=ff8801\nSpeed=100\n");
    // A profile with nothing but lighting: breath at 255 becomes the single breathing(255) message
    // of the "a part alone" row.
    writeFixture(QStringLiteral("headset-companion/profiles/Lights only.ini"),
                 "[Lighting]\nMode=breath\nSpeed=255\n");
    writeFixture(QStringLiteral("headset-companion/profiles/Damaged.ini"),
                 "[Equalizer]\nslider32Hz=0\nslider64Hz=loud\n");
}

// Resets the application directory to its default, so that nothing run after this test case reads
// from the scratch directory once it has been removed.
void TestHeadsetCtl::cleanupTestCase()
{
    ConfigFile::setApplicationDirForTesting(QString());
}

// Runs before every data row, so each row starts with the device link reset. The rows attach their
// own virtual headsets after this.
void TestHeadsetCtl::init()
{
    TestSupport::resetDeviceLink();
}

void TestHeadsetCtl::writeFixture(const QString &name, const QByteArray &text)
{
    // Write-only open truncates, so running initTestCase again rewrites every fixture from
    // scratch.
    QFile file(fixture(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(text), qint64(text.size()));
}

// Replaces %DIR% in each argument with the scratch path, for example "%DIR%/saved.ini" becomes the
// absolute path of the fixture.
QStringList TestHeadsetCtl::withFixtures(QStringList arguments) const
{
    for (QString &argument : arguments) {
        argument.replace(QStringLiteral("%DIR%"), m_dir.path());
    }
    return arguments;
}

// Each row gives the tool's arguments, the page messages the program would send for the same
// setting, optional frames written out by hand, and notes that must appear on stderr.
void TestHeadsetCtl::framesMatchTheProgram_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArrayList>("program"); // the page's messages for the same setting
    QTest::addColumn<QStringList>("literal"); // frames written out by hand; empty: none
    QTest::addColumn<QStringList>("notes"); // expected on stderr

    // The frames for a flat curve. The "effect none" and "preset reset" rows expect these very
    // bytes as well, so those two commands must send exactly what "eq" with ten zeros sends.
    const QStringList flatEq
        = {"4F 30 80 18 21 26 02 00 04 00 00 20 07 D0 00 00 40 07 D0 00 00 7D 07 D0 00 00 FA 07 D0 "
           "00 01 F4 07 D0 00 00 00 00 00 00 00 00 00 00 63",
           "4F 30 80 18 21 26 02 05 09 00 03 E8 07 D0 00 07 D0 07 D0 00 0F A0 07 D0 00 1F 40 07 D0 "
           "00 3E 80 07 D0 00 00 00 00 00 00 00 00 00 00 2F",
           "4F 30 80 18 31 06 02 01 01 02 02 01 57"};
    // The three frames for the outdoor environment, checked against "effect Outdoor", which also
    // shows that the effect name matches in any letter case.
    const QStringList outdoor
        = {"4F 30 80 18 21 26 02 00 04 00 00 20 07 D0 FA 00 40 07 D0 00 00 7D 07 D0 FC 00 FA 07 D0 "
           "FA 01 F4 07 D0 00 00 00 00 00 00 00 00 00 00 53",
           "4F 30 80 18 21 26 02 05 09 00 03 E8 07 D0 07 07 D0 07 D0 0C 0F A0 07 D0 0A 1F 40 07 D0 "
           "0C 3E 80 07 D0 0C 00 00 00 00 00 00 00 00 00 64",
           "4F 30 80 18 31 06 02 01 01 02 02 01 57"};

    // Msg::equalizer({}) uses a value-initialised Gains, that is, all ten bands at 0.
    QTest::newRow("eq flat") << eqArguments({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"})
                             << QByteArrayList {Msg::equalizer({})} << flatEq << QStringList();
    // Takes both ends of the range and a leading "+" ("+5" must read as 5). No literal frames are
    // given, so only the match with the program counts.
    QTest::newRow("eq both ends, signs")
        << eqArguments({"-12", "12", "+5", "0", "-1", "3", "0", "0", "7", "-6"})
        << QByteArrayList {Msg::equalizer(gains({-12, 12, 5, 0, -1, 3, 0, 0, 7, -6}))}
        << QStringList() << QStringList();
    QTest::newRow("effect theater")
        << flat({"effect", "theater"}) << QByteArrayList {environment(Environment::Theater)}
        << QStringList() << QStringList();
    QTest::newRow("effect bathroom")
        << flat({"effect", "bathroom"}) << QByteArrayList {environment(Environment::Bathroom)}
        << QStringList() << QStringList();
    QTest::newRow("effect Outdoor")
        << flat({"effect", "Outdoor"}) << QByteArrayList {environment(Environment::Outdoor)}
        << outdoor << QStringList();
    QTest::newRow("effect livingroom")
        << flat({"effect", "livingroom"}) << QByteArrayList {environment(Environment::LivingRoom)}
        << QStringList() << QStringList();
    QTest::newRow("effect none") << flat({"effect", "none"})
                                 << QByteArrayList {environment(Environment::NoEffect)} << flatEq
                                 << QStringList();
    // The literal differs from "surround off" only near its end, which shows that the switch's
    // state actually reaches the frame.
    QTest::newRow("surround on") << flat({"surround", "on"})
                                 << QByteArrayList {Msg::surroundSwitch(true)}
                                 << QStringList {"4F 30 80 18 31 06 02 01 01 02 02 02 58"}
                                 << QStringList();
    // "OFF" in capitals must be accepted as "off".
    QTest::newRow("surround off") << flat({"surround", "OFF"})
                                  << QByteArrayList {Msg::surroundSwitch(false)}
                                  << QStringList {"4F 30 80 18 31 06 02 01 01 02 02 01 57"}
                                  << QStringList();
    // The hand-written frame for rotate cw; the row that follows expects the same bytes for ccw.
    QTest::newRow("rotate cw") << flat({"rotate", "cw"}) << QByteArrayList {Msg::surroundRotate()}
                               << QStringList {"4F 30 80 18 31 07 02 01 02 00 02 02 01 59"}
                               << QStringList();
    // Both directions send one and the same report, so the tool must not treat ccw as a separate
    // message.
    QTest::newRow("rotate ccw: the same report")
        << flat({"rotate", "ccw"}) << QByteArrayList {Msg::surroundRotate()}
        << QStringList {"4F 30 80 18 31 07 02 01 02 00 02 02 01 59"} << QStringList();
    // Noise cancellation on; the "enc off" row that follows checks only against the program.
    QTest::newRow("enc on") << flat({"enc", "on"}) << QByteArrayList {Msg::noiseCancellation(true)}
                            << QStringList {"4F 30 80 18 31 07 02 01 00 00 01 00 00 53"}
                            << QStringList();
    QTest::newRow("enc off") << flat({"enc", "off"})
                             << QByteArrayList {Msg::noiseCancellation(false)} << QStringList()
                             << QStringList();
    // A colour as six hex digits in capitals, with the literal frame it must produce.
    QTest::newRow("led single red")
        << flat({"led", "single", "FF0000"}) << QByteArrayList {Msg::ledSingleColour(255, 0, 0)}
        << QStringList {"4F 30 80 18 35 04 01 FF 00 00 50"} << QStringList();
    // A leading '#' and lower-case digits are both accepted.
    QTest::newRow("led single #hex, lower case")
        << flat({"led", "single", "#00ff7f"}) << QByteArrayList {Msg::ledSingleColour(0, 255, 127)}
        << QStringList() << QStringList();
    // P = 100, the page's starting slider value, with the literal frame it produces; the two rows
    // that follow cover the slider's ends, 50 and 255.
    QTest::newRow("led breath at the page's start value")
        << flat({"led", "breath", "100"}) << QByteArrayList {breathing(100)}
        << QStringList {"4F 30 80 18 36 04 02 CD 00 00 20"} << QStringList();
    QTest::newRow("led breath left end")
        << flat({"led", "breath", "50"}) << QByteArrayList {breathing(50)} << QStringList()
        << QStringList();
    QTest::newRow("led breath right end")
        << flat({"led", "breath", "255"}) << QByteArrayList {breathing(255)} << QStringList()
        << QStringList();
    // P = 100 together with a colour, which must be passed on as the bytes FF 88 00.
    QTest::newRow("led breath-single at the page's start value")
        << flat({"led", "breath-single", "100", "ff8800"})
        << QByteArrayList {singleBreathing(100, 0xFF, 0x88, 0x00)}
        << QStringList {"4F 30 80 18 36 05 03 C3 FF 88 00 9F"} << QStringList();
    // The lowest P (40) and a colour of almost all zeros, checked against the program only.
    QTest::newRow("led breath-single ends")
        << flat({"led", "breath-single", "40", "000001"})
        << QByteArrayList {singleBreathing(40, 0, 0, 1)} << QStringList() << QStringList();
    // The highest P (255) and full white.
    QTest::newRow("led breath-single right end")
        << flat({"led", "breath-single", "255", "FFFFFF"})
        << QByteArrayList {singleBreathing(255, 255, 255, 255)} << QStringList() << QStringList();
    // saved.ini gives exactly two messages, the environment first and the curve second. Its
    // [EqualizerSetting1], [General] and [7.1SoundSurround] groups send nothing, so surround is
    // not switched although the file sets SoundSurroundSwitch=1.
    QTest::newRow("apply a saved config: effect, then the equalizer")
        << flat({"apply", "%DIR%/saved.ini"})
        << QByteArrayList {environment(Environment::Outdoor),
                           Msg::equalizer(gains({4, 3, 1, 0, -1, -2, 0, 2, 3, -12}))}
        << QStringList() << QStringList();
    // From odd.ini: 20 becomes 12, "abc" becomes 0, -30 becomes -12, "1,2" becomes 0, and the
    // missing 16 kHz band becomes 0, giving 12, 0, -12, -3, 0, 5, 6, 7, 8, 0. The unknown
    // TheaterEffect sends no environment message but leaves a note. Lower-case group and key names
    // still match.
    QTest::newRow("apply: any letter case, clamped, text as 0, unknown effect")
        << flat({"apply", "%DIR%/odd.ini"})
        << QByteArrayList {Msg::equalizer(gains({12, 0, -12, -3, 0, 5, 6, 7, 8, 0}))}
        << QStringList()
        << QStringList {"Equalizer/slider32Hz 20 is beyond -12..12; read as 12",
                        "Equalizer/slider64Hz 'abc' is not a whole number",
                        "Equalizer/slider125Hz -30 is beyond -12..12; read as -12",
                        "Equalizer/slider500Hz '1,2' is not a whole number",
                        "Effect/currentEffect 'TheaterEffect' names no effect"};
    // QVariant::toInt keeps the low 32 bits: these were +2, -1 and -12 dB.
    QTest::newRow("apply: numbers beyond 32 bits are clamped, not wrapped")
        << flat({"apply", "%DIR%/wide.ini"})
        << QByteArrayList {Msg::equalizer(gains({12, 12, 12, 0, 0, 0, 0, 0, 0, 0}))}
        << QStringList()
        << QStringList {"Equalizer/slider32Hz 4294967298 is beyond -12..12; read as 12",
                        "Equalizer/slider64Hz 9223372036854775807 is beyond -12..12; read as 12",
                        "Equalizer/slider125Hz 2147483648 is beyond -12..12; read as 12"};
    // An environment message only; with no [Equalizer] group, no curve is sent.
    QTest::newRow("apply: an effect alone")
        << flat({"apply", "%DIR%/effect-only.ini"})
        << QByteArrayList {environment(Environment::LivingRoom)} << QStringList() << QStringList();
    // The UTF-8 byte order mark and the CRLF line ends must not hide the [Equalizer] group or its
    // key.
    QTest::newRow("apply: a byte order mark before the first group")
        << flat({"apply", "%DIR%/bom.ini"})
        << QByteArrayList {Msg::equalizer(gains({5, 0, 0, 0, 0, 0, 0, 0, 0, 0}))} << QStringList()
        << QStringList();
    // noEffect is still sent as an environment message before the curve. The curve has 1 in the
    // first band and 2 in the last.
    QTest::newRow("apply: no effect, then the equalizer")
        << flat({"apply", "%DIR%/no-effect.ini"})
        << QByteArrayList {environment(Environment::NoEffect),
                           Msg::equalizer(gains({1, 0, 0, 0, 0, 0, 0, 0, 0, 2}))}
        << QStringList() << QStringList();
    // The presets come from the program's own config.ini, read as its preset buttons read it.
    QTest::newRow("preset 1") << flat(
        {"preset", "1"}) << QByteArrayList {Msg::equalizer(gains({12, -3, 0, 0, 0, 0, 0, 0, 0, 7}))}
                              << QStringList() << QStringList();
    // EqualizerSetting2 is not stored in config.ini, so the curve is all zeros.
    QTest::newRow("preset 2, not stored: flat")
        << flat({"preset", "2"}) << QByteArrayList {Msg::equalizer(gains({}))} << QStringList()
        << QStringList();
    // A reset sends the flat frames, the same as "eq" with ten zeros.
    QTest::newRow("preset reset") << flat({"preset", "reset"})
                                  << QByteArrayList {Msg::equalizer(gains({}))} << flatEq
                                  << QStringList();
    // A profile: each part once, the curve in force first; the environment only marks its
    // button, the levels and places stay on the stage.
    QTest::newRow("profile apply")
        << flat({"profile", "apply", "Evening"})
        << QByteArrayList {Msg::equalizer(gains({5, 4, 3, 2, 1, 0, -1, -2, -12, 12})),
                           Msg::surroundSwitch(true), Msg::noiseCancellation(false),
                           singleBreathing(100, 0xff, 0x88, 0x01)}
        << QStringList() << QStringList();
    // With --direct the tool opens the headset itself. Speed 255 becomes the page's breathing
    // message, and only one frame is written.
    QTest::newRow("profile apply, a part alone")
        << flat({"--direct", "profile", "apply", "Lights only"}) << QByteArrayList {breathing(255)}
        << QStringList {"4F 30 80 18 36 04 02 32 00 00 85"} << QStringList();
}

// Gets the program's frames for the row first, then runs the tool, and compares both on the
// virtual headset's wire. programFrames ends by clearing the record and the transport, so the tool
// starts the way a fresh process would.
void TestHeadsetCtl::framesMatchTheProgram()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArrayList, program);
    QFETCH(QStringList, literal);
    QFETCH(QStringList, notes);

    VirtualHeadset::attach();
    const QStringList expected = programFrames(program);
    // Catches the program's own failure: when programFrames returned its marker list, the sizes
    // differ and the output shows what was written.
    QCOMPARE(expected.size(), framesOf(program));

    const ToolRun run = runTool(withFixtures(arguments));
    QCOMPARE(run.status, 0);
    QCOMPARE(recordedFrames(), expected);
    if (!literal.isEmpty()) {
        // The literal frames are compared with the tail of the record. A row may list only the
        // last frames, so a literal of three frames is checked against the last three written.
        QCOMPARE(recordedFrames().mid(recordedFrames().size() - literal.size()), literal);
    }
    // Every frame written must have been accepted by the virtual headset, not just be equal to the
    // program's frames; a failure prints the decoder's line for that report.
    for (const VirtualHeadset::Report &report : VirtualHeadset::reports()) {
        QVERIFY2(report.accepted, report.line.c_str());
    }
    for (const QString &note : notes) {
        QVERIFY2(run.err.contains(note), qPrintable(run.err));
    }
    // When a row expects no notes, stderr must be empty, so an unexpected warning fails the row.
    if (notes.isEmpty()) {
        QCOMPARE(run.err, QString());
    }
    // Commands that send print nothing on stdout.
    QCOMPARE(run.out, QString());
    // Each report waited for its reply, as the program's do, and the handle was let go.
    QCOMPARE(VirtualHeadset::readCalls(), 2 * expected.size());
    // Every read waited up to 300 ms, and every opened handle was closed again, so a run leaves no
    // handle open.
    QCOMPARE(VirtualHeadset::lastReadTimeout(), 300);
    QCOMPARE(VirtualHeadset::openHandleCount(), 0);
}

// Each row is refused with status 2. The first line of stderr is the message, with %DIR% filled
// in; the second line is the hint that points to the help text.
void TestHeadsetCtl::badInputSendsNothing_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message"); // the first line on stderr
    QTest::addColumn<QString>("hint"); // the second

    const QString eqHint = QStringLiteral("Try 'headsetctl help eq'.");
    // Bands are counted from 1: the "13" in fourth place is reported as band 4.
    QTest::newRow("gain too high")
        << eqArguments({"0", "0", "0", "13", "0", "0", "0", "0", "0", "0"})
        << "headsetctl: eq: band 4 gain '13' is out of range -12..12" << eqHint;
    QTest::newRow("gain too low") << eqArguments(
        {"-13", "0", "0", "0", "0", "0", "0", "0", "0", "0"})
                                  << "headsetctl: eq: band 1 gain '-13' is out of range -12..12"
                                  << eqHint;
    QTest::newRow("gain no number")
        << eqArguments({"0", "abc", "0", "0", "0", "0", "0", "0", "0", "0"})
        << "headsetctl: eq: band 2 gain 'abc' is not a whole number" << eqHint;
    // "1.5" is refused as not a whole number, not rounded down.
    QTest::newRow("gain with a fraction")
        << eqArguments({"0", "0", "0", "0", "0", "0", "0", "0", "0", "1.5"})
        << "headsetctl: eq: band 10 gain '1.5' is not a whole number" << eqHint;
    // The count is checked before any value: three gains give "got 3".
    QTest::newRow("too few gains")
        << eqArguments({"1", "2", "3"})
        << "headsetctl: eq: expected 10 gains, 32 Hz to 16 kHz, got 3" << eqHint;
    // Eleven zeros are refused in the same way; the extra gain is not ignored.
    QTest::newRow("too many gains")
        << eqArguments({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0"})
        << "headsetctl: eq: expected 10 gains, 32 Hz to 16 kHz, got 11" << eqHint;
    QTest::newRow("unknown effect")
        << flat({"effect", "jungle"})
        << "headsetctl: effect: unknown effect 'jungle'; expected theater, bathroom, outdoor, "
           "livingroom or none"
        << "Try 'headsetctl help effect'.";
    QTest::newRow("effect missing")
        << flat({"effect"})
        << "headsetctl: effect: expected one of theater, bathroom, outdoor, livingroom or none"
        << "Try 'headsetctl help effect'.";
    QTest::newRow("surround neither on nor off")
        << flat({"surround", "maybe"})
        << "headsetctl: surround: expected 'on' or 'off', not 'maybe'"
        << "Try 'headsetctl help surround'.";
    QTest::newRow("rotate left") << flat({"rotate", "left"})
                                 << "headsetctl: rotate: expected 'cw' or 'ccw', not 'left'"
                                 << "Try 'headsetctl help rotate'.";
    QTest::newRow("enc with two words")
        << flat({"enc", "on", "off"}) << "headsetctl: enc: unexpected argument 'off'"
        << "Try 'headsetctl help enc'.";
    // A colour name is refused; only hex digits are accepted.
    QTest::newRow("colour by name") << flat({"led", "single", "red"})
                                    << "headsetctl: led single: colour 'red' is not RRGGBB (six "
                                       "hexadecimal digits, e.g. ff8800)"
                                    << "Try 'headsetctl help led'.";
    QTest::newRow("colour too short") << flat({"led", "single", "FF00"})
                                      << "headsetctl: led single: colour 'FF00' is not RRGGBB (six "
                                         "hexadecimal digits, e.g. ff8800)"
                                      << "Try 'headsetctl help led'.";
    // One below the breath slider's lower bound of 50.
    QTest::newRow("breath below its slider")
        << flat({"led", "breath", "49"}) << "headsetctl: led breath: P '49' is out of range 50..255"
        << "Try 'headsetctl help led'.";
    QTest::newRow("breath-single below its slider")
        << flat({"led", "breath-single", "39", "ff0000"})
        << "headsetctl: led breath-single: P '39' is out of range 40..255"
        << "Try 'headsetctl help led'.";
    // One above the upper bound of 255; breath-single shares it.
    QTest::newRow("breath-single above its slider")
        << flat({"led", "breath-single", "256", "ff0000"})
        << "headsetctl: led breath-single: P '256' is out of range 40..255"
        << "Try 'headsetctl help led'.";
    QTest::newRow("breath-single without colour") << flat({"led", "breath-single", "100"})
                                                  << "headsetctl: led breath-single: expected the "
                                                     "slider value P, 40..255, and a colour RRGGBB"
                                                  << "Try 'headsetctl help led'.";
    QTest::newRow("unknown led mode")
        << flat({"led", "blink"})
        << "headsetctl: led: unknown mode 'blink'; expected single, breath or breath-single"
        << "Try 'headsetctl help led'.";
    // %DIR% in the message is resolved by the test slot, just as in the arguments.
    QTest::newRow("apply a missing file")
        << flat({"apply", "%DIR%/missing.ini"})
        << "headsetctl: apply: cannot read '%DIR%/missing.ini': no such file"
        << "Try 'headsetctl help apply'.";
    QTest::newRow("apply a folder")
        << flat({"apply", "%DIR%"}) << "headsetctl: apply: cannot read '%DIR%': it is a folder"
        << "Try 'headsetctl help apply'.";
    QTest::newRow("apply garbage")
        << flat({"apply", "%DIR%/garbage.ini"})
        << "headsetctl: apply: '%DIR%/garbage.ini' holds no [Equalizer] or [Effect] group; is it a "
           "config.ini saved by Headset Companion?"
        << "Try 'headsetctl help apply'.";
    QTest::newRow("apply a file without sound settings")
        << flat({"apply", "%DIR%/language-only.ini"})
        << "headsetctl: apply: '%DIR%/language-only.ini' holds no [Equalizer] or [Effect] group; "
           "is "
           "it a config.ini saved by Headset Companion?"
        << "Try 'headsetctl help apply'.";
    QTest::newRow("apply an effect unknown to the program, alone")
        << flat({"apply", "%DIR%/unknown-effect-only.ini"})
        << "headsetctl: apply: '%DIR%/unknown-effect-only.ini' holds no [Equalizer] group and its "
           "[Effect] names no effect: nothing to send"
        << "Try 'headsetctl help apply'.";
    // A character device is refused before it is read, so reading from /dev/zero, which never
    // ends, is never started.
    QTest::newRow("apply a device")
        << flat({"apply", "/dev/zero"})
        << "headsetctl: apply: cannot read '/dev/zero': it is neither a "
           "file nor a pipe"
        << "Try 'headsetctl help apply'.";
    // The 100 MB sparse file is refused by its size against the 1 MiB limit.
    QTest::newRow("apply a file of 100 MB")
        << flat({"apply", "%DIR%/big.ini"})
        << "headsetctl: apply: cannot read '%DIR%/big.ini': it is larger than 1 MiB, which no "
           "config.ini is"
        << "Try 'headsetctl help apply'.";
    // The run must come back: nothing is written to the FIFO, so it is read as empty and then
    // refused as having no group.
    QTest::newRow("apply a FIFO nobody writes to: no wait")
        << flat({"apply", "%DIR%/fifo.ini"})
        << "headsetctl: apply: '%DIR%/fifo.ini' holds no [Equalizer] or [Effect] group; is it a "
           "config.ini saved by Headset Companion?"
        << "Try 'headsetctl help apply'.";
    QTest::newRow("apply without a file")
        << flat({"apply"}) << "headsetctl: apply: expected a config.ini file"
        << "Try 'headsetctl help apply'.";
    // --version together with a command is refused; the message points to the version command.
    QTest::newRow("version beside a command")
        << flat({"surround", "on", "--version"})
        << "headsetctl: surround: --version stands alone (the headset's own version: "
           "'headsetctl version')"
        << "Try 'headsetctl help surround'.";
    // The format of every --product error; %1 is the text as it was given.
    const QString productError = QStringLiteral(
        "headsetctl: --product: '%1' is no product ID; expected four hexadecimal digits as "
        "'list' shows them, e.g. 4000");
    QTest::newRow("product not hexadecimal") << flat({"--product", "xyz", "enc", "on"})
                                             << productError.arg("xyz") << "Try 'headsetctl help'.";
    QTest::newRow("product too long") << flat({"--product=40001", "enc", "on"})
                                      << productError.arg("40001") << "Try 'headsetctl help'.";
    // "0" is refused, though it is hexadecimal.
    QTest::newRow("product 0: every product") << flat({"--product", "0", "enc", "on"})
                                              << productError.arg("0") << "Try 'headsetctl help'.";
    // "0xFFFF" is refused, although the "0X40AB" row of pickByProduct shows that the prefix itself
    // is accepted.
    QTest::newRow("product ffff") << flat({"--product", "0xFFFF", "enc", "on"})
                                  << productError.arg("0xFFFF") << "Try 'headsetctl help'.";
    // --product as the last argument, with no value after it.
    QTest::newRow("product without its value")
        << flat({"enc", "on", "--product"})
        << "headsetctl: --product: expected a product ID as 'list' shows it, e.g. 4000"
        << "Try 'headsetctl help'.";
    QTest::newRow("unknown option")
        << flat({"--frobnicate", "list"}) << "headsetctl: unknown option '--frobnicate'"
        << "Try 'headsetctl help'.";
    QTest::newRow("unknown command")
        << flat({"frobnicate"}) << "headsetctl: unknown command 'frobnicate'"
        << "Try 'headsetctl help'.";
    // An empty argument list is refused with status 2 as well.
    QTest::newRow("no command") << QStringList() << "headsetctl: no command given"
                                << "Try 'headsetctl help'.";
    QTest::newRow("help on nothing known")
        << flat({"help", "nosuch"}) << "headsetctl: help: no command 'nosuch'"
        << "Try 'headsetctl help'.";
    QTest::newRow("list with an argument")
        << flat({"list", "all"}) << "headsetctl: list: unexpected argument 'all'"
        << "Try 'headsetctl help list'.";
    QTest::newRow("status with an argument")
        << flat({"status", "all"}) << "headsetctl: status: unexpected argument 'all'"
        << "Try 'headsetctl help status'.";
    // watch only works through the running program, so --direct is refused.
    QTest::newRow("watch without the program")
        << flat({"--direct", "watch"})
        << "headsetctl: watch: --direct does not go with watch: only the running program can "
           "tell what changes"
        << "Try 'headsetctl help watch'.";
    QTest::newRow("preset 3") << flat({"preset", "3"})
                              << "headsetctl: preset: expected 1, 2 or reset, not '3'"
                              << "Try 'headsetctl help preset'.";
    // Channel names are checked against the eight listed, in the order the message lists them.
    QTest::newRow("level of no channel")
        << flat({"level", "X", "0"})
        << "headsetctl: level: unknown channel 'X'; expected C, L, LS, LB, W, RB, RS, R"
        << "Try 'headsetctl help level'.";
    // Levels go from -13 to 4, so 5 is refused; the channel matches in any case, as "rs" shows.
    QTest::newRow("level above the stage")
        << flat({"level", "rs", "5"})
        << "headsetctl: level: level '5' is not a whole number from -13 to 4"
        << "Try 'headsetctl help level'.";
    // Absolute volumes go from 0 to 100; relative ones are +N or -N.
    QTest::newRow("volume above 100")
        << flat({"mic", "volume", "101"})
        << "headsetctl: mic: volume '101' is not a percentage 0..100, +N or -N"
        << "Try 'headsetctl help mic'.";
    // A relative volume must be whole, too.
    QTest::newRow("volume of a fraction")
        << flat({"speaker", "volume", "+2.5"})
        << "headsetctl: speaker: volume '+2.5' is not a percentage 0..100, +N or -N"
        << "Try 'headsetctl help speaker'.";
    QTest::newRow("mute what")
        << flat({"mic", "silence"})
        << "headsetctl: mic: expected volume N|+N|-N, mute, unmute or toggle, not 'silence'"
        << "Try 'headsetctl help mic'.";
    QTest::newRow("toggle with more")
        << flat({"surround", "toggle", "now"}) << "headsetctl: surround: unexpected argument 'now'"
        << "Try 'headsetctl help surround'.";
    // A name containing "/" is refused before any path is built from it.
    QTest::newRow("profile name with a slash")
        << flat({"profile", "apply", "../config"})
        << "headsetctl: profile: apply: A profile name cannot contain \"/\"."
        << "Try 'headsetctl help profile'.";
    QTest::newRow("profile name hidden")
        << flat({"profile", "save", ".x"})
        << "headsetctl: profile: save: A profile name cannot start with \".\"."
        << "Try 'headsetctl help profile'.";
    // Sixty-five characters, one more than the limit of 64.
    QTest::newRow("profile name too long")
        << flat({"profile", "save", QString(65, QLatin1Char('a'))})
        << "headsetctl: profile: save: A profile name can be at most 64 characters long."
        << "Try 'headsetctl help profile'.";
    // A newline inside the new name counts as a control character.
    QTest::newRow("profile name with a new line")
        << flat({"profile", "rename", "Evening", "a\nb"})
        << "headsetctl: profile: rename: A profile name cannot contain control characters."
        << "Try 'headsetctl help profile'.";
    QTest::newRow("rename without the new name")
        << flat({"profile", "rename", "Evening"})
        << "headsetctl: profile: rename: expected the old and the new name"
        << "Try 'headsetctl help profile'.";
    QTest::newRow("profile what")
        << flat({"profile", "load", "Evening"})
        << "headsetctl: profile: expected list, apply NAME, save NAME, delete NAME, rename OLD "
           "NEW, next or prev, not 'load'"
        << "Try 'headsetctl help profile'.";
    // --format is accepted only with "eq export" and watch.
    QTest::newRow("format of another command")
        << flat({"--format", "waybar", "status"})
        << "headsetctl: status: --format goes only with 'eq export' or watch"
        << "Try 'headsetctl help status'.";
    // An unknown format value is refused with the general hint, not with the hint of a command.
    QTest::newRow("format unknown") << flat({"watch", "--format", "i3bar"})
                                    << "headsetctl: --format: expected 'json' or 'waybar'"
                                    << "Try 'headsetctl help'.";
}

// Refused input must stop before the headset is even looked for: no enumeration, no open call, no
// report, and nothing on stdout. QStringList::value returns an empty string for a missing line, so
// a short stderr fails the comparison instead of crashing.
void TestHeadsetCtl::badInputSendsNothing()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    QFETCH(QString, hint);

    VirtualHeadset::attach();
    const ToolRun run = runTool(withFixtures(arguments));
    QCOMPARE(run.status, 2);
    const QStringList lines = run.err.split(QLatin1Char('\n'));
    // replace changes the fetched copy of the message, not the row's data.
    QCOMPARE(lines.value(0), message.replace(QStringLiteral("%DIR%"), m_dir.path()));
    QCOMPARE(lines.value(1), hint);
    QCOMPARE(run.out, QString());
    // Refused before the headset was even looked for.
    QCOMPARE(VirtualHeadset::enumerateCalls(), 0);
    QCOMPARE(VirtualHeadset::openCalls(), 0);
    QCOMPARE(VirtualHeadset::reportCount(), size_t(0));
}

// Numbers and colours are checked as whole texts: a value that comes from $(...), a file or a
// read loop with its newline, or with a space, is refused, not read as its leading part.
void TestHeadsetCtl::trailingJunkRefused_data()
{
    // Each row's message is checked as a prefix of stderr only, so the rest of the line and the
    // hint are left unchecked.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message"); // stderr starts with it

    // Nine zeros, so that with the tenth value carrying the junk there are still ten gains, and
    // the error is about that value, not about the count.
    const QStringList zeros = {"0", "0", "0", "0", "0", "0", "0", "0", "0"};
    // The junk endings: each is appended to a valid number or colour, and every one of them must
    // make it invalid.
    const struct
    {
        const char *name;
        const char *junk;
    } endings[] = {{"newline", "\n"},
                   {"carriage return", "\r"},
                   {"space", " "},
                   {"letter", "x"},
                   {"newline and more", "\n5"}};
    // Every ending yields eight rows, one for each place a number or colour is read, so each
    // parser is checked against each ending.
    for (const auto &ending : endings) {
        const QString junk = QString::fromLatin1(ending.junk);
        QTest::addRow("gain, %s", ending.name)
            << (QStringList {"eq"} + zeros + QStringList {"5" + junk})
            << "headsetctl: eq: band 10 gain '5" + junk + "' is not a whole number";
        QTest::addRow("negative gain, %s", ending.name)
            << (QStringList {"eq", "-5" + junk} + zeros)
            << "headsetctl: eq: band 1 gain '-5" + junk + "' is not a whole number";
        QTest::addRow("breath P, %s", ending.name)
            << QStringList {"led", "breath", "100" + junk}
            << "headsetctl: led breath: P '100" + junk + "' is not a whole number";
        QTest::addRow("breath-single P, %s", ending.name)
            << QStringList {"led", "breath-single", "100" + junk, "00ff00"}
            << "headsetctl: led breath-single: P '100" + junk + "' is not a whole number";
        QTest::addRow("colour, %s", ending.name)
            << QStringList {"led", "single", "ff8800" + junk}
            << "headsetctl: led single: colour 'ff8800" + junk + "' is not RRGGBB";
        QTest::addRow("colour with #, %s", ending.name)
            << QStringList {"led", "single", "#ff8800" + junk}
            << "headsetctl: led single: colour '#ff8800" + junk + "' is not RRGGBB";
        QTest::addRow("breath-single colour, %s", ending.name)
            << QStringList {"led", "breath-single", "100", "00ff00" + junk}
            << "headsetctl: led breath-single: colour '00ff00" + junk + "' is not RRGGBB";
        QTest::addRow("product ID, %s", ending.name)
            << QStringList {"--product", "4001" + junk, "enc", "on"}
            << "headsetctl: --product: '4001" + junk + "' is no product ID";
    }
    // Junk before the number is refused as well; a leading newline is not skipped.
    QTest::newRow("gain, leading newline")
        << (QStringList {"eq", "\n5"} + zeros)
        << "headsetctl: eq: band 1 gain '\n5' is not a whole number";
    QTest::newRow("colour, leading newline")
        << QStringList {"led", "single", "\nff8800"}
        << "headsetctl: led single: colour '\nff8800' is not RRGGBB";
}

// Only the prefix of stderr, the status 2 and the absence of any open or report are checked.
// Enumeration is not checked here.
void TestHeadsetCtl::trailingJunkRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    VirtualHeadset::attach();
    const ToolRun run = runTool(arguments);
    QCOMPARE(run.status, 2);
    QVERIFY2(run.err.startsWith(message), qPrintable(run.err));
    QCOMPARE(VirtualHeadset::openCalls(), 0);
    QCOMPARE(VirtualHeadset::reportCount(), size_t(0));
}

// The setup column chooses the virtual headset's fault, as deviceFailures maps it. reports is how
// many reports the headset took before the run ended.
void TestHeadsetCtl::deviceFailures_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("said"); // on stderr
    QTest::addColumn<QStringList>("notSaid");
    QTest::addColumn<int>("reports"); // written and taken by the headset

    // The three parts of the udev advice. The denied rows expect all of them, and the refuse row
    // expects that the rules file is not mentioned.
    const QStringList hint
        = {"70-headset-companion.rules", "/usr/lib/udev/rules.d/", "udevadm control --reload"};
    // No device at all gives status 3, and nothing is written.
    QTest::newRow("nothing attached")
        << "none" << flat({"surround", "on"}) << 3
        << QStringList {"headsetctl: surround: no headset attached"} << QStringList() << 0;
    // The composite effect message fails the same way, and no text mentioning "device is not" is
    // added.
    QTest::newRow("nothing attached: composite")
        << "none" << flat({"effect", "none"}) << 3
        << QStringList {"headsetctl: effect: no headset attached"} << QStringList {"device is not"}
        << 0;
    QTest::newRow("nothing attached: version")
        << "none" << flat({"version"}) << 3 << QStringList {"no headset attached"} << QStringList()
        << 0;
    QTest::newRow("another vendor only")
        << "other vendor" << flat({"enc", "on"}) << 3 << QStringList {"no headset attached"}
        << QStringList() << 0;
    // Without --product, a headset of product 4001 is still found, so the command succeeds with
    // one report.
    QTest::newRow("another product ID is found, as by the program")
        << "product 4001" << flat({"led", "single", "00FF00"}) << 0 << QStringList()
        << QStringList() << 1;
    // An open that fails for another reason gives status 4 and names the device path, with no
    // advice about the rules file.
    QTest::newRow("open refused") << "refuse" << flat({"led", "single", "FF0000"}) << 4
                                  << QStringList {"headsetctl: led: the headset (/dev/hidraw0) "
                                                  "could not be opened"}
                                  << QStringList(hint.mid(0, 1)) << 0;
    QTest::newRow("access denied: the udev hint")
        << "denied" << eqArguments({"0", "0", "0", "0", "0", "0", "0", "0", "0", "0"}) << 4
        << QStringList(
               QStringList {"headsetctl: eq: no permission to open the headset (/dev/hidraw0)."}
               + hint)
        << QStringList() << 0;
    QTest::newRow("access denied: version")
        << "denied" << flat({"version"}) << 4 << hint << QStringList() << 0;
    // Failing writes give status 5.
    QTest::newRow("writes fail")
        << "writes fail" << flat({"surround", "on"}) << 5
        << QStringList {"headsetctl: surround: writing to the headset failed"} << QStringList()
        << 0;
    QTest::newRow("writes fail: version")
        << "writes fail" << flat({"version"}) << 5
        << QStringList {"writing the version query failed"} << QStringList() << 0;
    // The effect is three frames; the first one is taken, then the headset is gone, which gives
    // status 5 with one report recorded.
    QTest::newRow("unplugged after the first frame")
        << "unplug after 1" << flat({"effect", "theater"}) << 5
        << QStringList {"headsetctl: effect: writing to the headset failed"} << QStringList() << 1;
    // apply stops at the first failure: only one report is taken, not the frames of the equalizer
    // message that would follow.
    QTest::newRow("apply stops at the first failed message")
        << "unplug after 1" << flat({"apply", "%DIR%/saved.ini"}) << 5
        << QStringList {"writing to the headset failed"} << QStringList() << 1;
    // The program does not look at command replies either: a silent headset took the report.
    QTest::newRow("no replies: commands still succeed")
        << "never replies" << flat({"rotate", "ccw"}) << 0 << QStringList() << QStringList() << 1;
    // The version query was written (one report) but got no answer, which gives status 5.
    QTest::newRow("no reply to the version query")
        << "never replies" << flat({"version"}) << 5
        << QStringList {"headsetctl: version: the headset did not answer the version query"}
        << QStringList() << 1;
}

// Devices use hidraw paths, so the messages name /dev/hidraw0. The fault is set after attaching,
// so it applies to the attached device.
void TestHeadsetCtl::deviceFailures()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QStringList, said);
    QFETCH(QStringList, notSaid);
    QFETCH(int, reports);

    VirtualHeadset::DeviceSpec headset;
    headset.style = VirtualHeadset::PathStyle::Hidraw;
    if (setup == QLatin1String("other vendor")) {
        headset.vendorId = 0x1234;
    } else if (setup == QLatin1String("product 4001")) {
        headset.productId = 0x4001;
    }
    // For "none" nothing is attached; init has already reset the link.
    if (setup != QLatin1String("none")) {
        VirtualHeadset::attach(headset);
    }
    if (setup == QLatin1String("refuse")) {
        VirtualHeadset::setOpenMode(VirtualHeadset::OpenMode::Refuse);
    } else if (setup == QLatin1String("denied")) {
        VirtualHeadset::setOpenMode(VirtualHeadset::OpenMode::Denied);
    } else if (setup == QLatin1String("writes fail")) {
        VirtualHeadset::setWritesFail(true);
    } else if (setup == QLatin1String("unplug after 1")) {
        VirtualHeadset::unplugAfterWrites(1);
    } else if (setup == QLatin1String("never replies")) {
        VirtualHeadset::setReplyMode(VirtualHeadset::ReplyMode::Never);
    }

    const ToolRun run = runTool(withFixtures(arguments));
    QCOMPARE(run.status, status);
    for (const QString &text : said) {
        QVERIFY2(run.err.contains(text), qPrintable(run.err));
    }
    for (const QString &text : notSaid) {
        QVERIFY2(!run.err.contains(text), qPrintable(run.err));
    }
    // A run that succeeds must leave stderr empty.
    if (status == 0) {
        QCOMPARE(run.err, QString());
    }
    QCOMPARE(int(VirtualHeadset::reportCount()), reports);
    // Every outcome, failures included, must close whatever handle was opened.
    QCOMPARE(VirtualHeadset::openHandleCount(), 0);
}

// Two headsets of different products: --product picks one for every command that opens it,
// and the reports reach that one only.
void TestHeadsetCtl::pickByProduct_data()
{
    // device is the index of the headset in the order of attachment (product 4000, 4001, 40ab), or
    // -1 when nothing may be written.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<int>("device"); // index of the headset written to; -1: none
    QTest::addColumn<QString>("said"); // on stderr

    QTest::newRow("the first one without --product")
        << flat({"led", "single", "ff0000"}) << 0 << 0 << QString();
    QTest::newRow("the second") << flat({"--product", "4001", "led", "single", "ff0000"}) << 0 << 1
                                << QString();
    // An option after the command, written as "=value", with a "0X" prefix and capitals, still
    // picks 40ab, which is index 2.
    QTest::newRow("the second, after the command, 0x and capitals")
        << flat({"enc", "on", "--product=0X40AB"}) << 0 << 2 << QString();
    QTest::newRow("the first, asked for")
        << flat({"--product", "4000", "surround", "off"}) << 0 << 0 << QString();
    // All three frames of the composite message must reach the same headset.
    QTest::newRow("a composite message, all to the second")
        << flat({"--product", "4001", "effect", "theater"}) << 0 << 1 << QString();
    QTest::newRow("version of the second")
        << flat({"--product", "40ab", "version"}) << 0 << 2 << QString();
    // A product that is not attached gives status 3 and points to 'headsetctl list'.
    QTest::newRow("a product not attached")
        << flat({"--product", "4002", "surround", "on"}) << 3 << -1
        << "headsetctl: surround: no headset of product 4002 attached ('headsetctl list' shows "
           "the attached ones)";
    QTest::newRow("version of a product not attached")
        << flat({"version", "--product", "4002"}) << 3 << -1 << "no headset of product 4002";
}

// Attaches three headsets and checks that every report went to the path of the chosen one. When no
// device is expected, nothing may be opened at all.
void TestHeadsetCtl::pickByProduct()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(int, device);
    QFETCH(QString, said);

    VirtualHeadset::DeviceSpec first;
    first.style = VirtualHeadset::PathStyle::Hidraw;
    VirtualHeadset::DeviceSpec second = first;
    second.productId = 0x4001;
    VirtualHeadset::DeviceSpec third = first;
    third.productId = 0x40ab;
    // attach returns the paths in the order of the specs given, which is what the device index
    // refers to.
    const std::vector<std::string> paths = VirtualHeadset::attach({first, second, third});

    const ToolRun run = runTool(arguments);
    QVERIFY2(run.status == status, qPrintable(run.err));
    // An empty "said" is contained in any text, so the rows expected to succeed pass this check.
    QVERIFY2(run.err.contains(said), qPrintable(run.err));
    const std::vector<VirtualHeadset::Report> reports = VirtualHeadset::reports();
    if (device < 0) {
        QCOMPARE(reports.size(), size_t(0));
        QCOMPARE(VirtualHeadset::openCalls(), 0);
    } else {
        QVERIFY(!reports.empty());
        for (const VirtualHeadset::Report &report : reports) {
            QCOMPARE(report.devicePath, paths.at(size_t(device)));
        }
    }
    QCOMPARE(VirtualHeadset::openHandleCount(), 0);
}

// Each row expects exactly one JSON object on stdout. Its keys must be command, status, ok, error
// (only when there is an error) and the extra members named in the row.
void TestHeadsetCtl::jsonStatus_data()
{
    QTest::addColumn<QString>("setup");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("error"); // the "error" member starts with it; empty: none
    QTest::addColumn<QStringList>("members"); // present besides command, status, ok, error

    QTest::newRow("send") << "attached" << flat({"surround", "on", "--json"}) << "surround" << 0
                          << QString() << QStringList();
    QTest::newRow("json first") << "attached" << flat({"--json", "led", "breath", "100"}) << "led"
                                << 0 << QString() << QStringList();
    QTest::newRow("apply with notes") << "attached" << flat({"apply", "%DIR%/odd.ini", "--json"})
                                      << "apply" << 0 << QString() << QStringList {"notes"};
    QTest::newRow("list") << "attached" << flat({"list", "--json"}) << "list" << 0 << QString()
                          << QStringList {"headsets"};
    QTest::newRow("version") << "attached" << flat({"version", "--json"}) << "version" << 0
                             << QString() << QStringList {"reply", "version"};
    QTest::newRow("help") << "attached" << flat({"help", "eq", "--json"}) << "help" << 0
                          << QString() << QStringList {"help", "topic"};
    QTest::newRow("program version") << "attached" << flat({"--version", "--json"}) << "--version"
                                     << 0 << QString() << QStringList {"program", "programVersion"};
    QTest::newRow("bad argument")
        << "attached"
        << eqArguments({"0", "0", "0", "13", "0", "0", "0", "0", "0", "0"}) + QStringList {"--json"}
        << "eq" << 2 << "eq: band 4 gain '13' is out of range -12..12" << QStringList();
    // The parse fails before a command is known, so "command" is the empty string.
    QTest::newRow("unknown option before --json")
        << "attached" << flat({"--frobnicate", "--json", "enc", "on"}) << "" << 2
        << "unknown option '--frobnicate'" << QStringList();
    QTest::newRow("no command") << "attached" << flat({"--json"}) << "" << 2 << "no command given"
                                << QStringList();
    QTest::newRow("unreadable file") << "attached" << flat({"--json", "apply", "%DIR%/missing.ini"})
                                     << "apply" << 2 << "apply: cannot read" << QStringList();
    // The error text in the object has the command in front but lacks the "headsetctl: " that
    // stderr puts before it.
    QTest::newRow("no headset") << "none" << flat({"enc", "on", "--json"}) << "enc" << 3
                                << "enc: no headset attached" << QStringList();
    QTest::newRow("denied") << "denied" << flat({"enc", "on", "--json"}) << "enc" << 4
                            << "enc: no permission to open the headset" << QStringList();
    QTest::newRow("writes fail") << "writes fail" << flat({"enc", "on", "--json"}) << "enc" << 5
                                 << "enc: writing to the headset failed" << QStringList();
    QTest::newRow("version unanswered")
        << "never replies" << flat({"version", "--json"}) << "version" << 5
        << "version: the headset did not answer" << QStringList();
}

void TestHeadsetCtl::jsonStatus()
{
    QFETCH(QString, setup);
    QFETCH(QStringList, arguments);
    QFETCH(QString, command);
    QFETCH(int, status);
    QFETCH(QString, error);
    QFETCH(QStringList, members);

    if (setup != QLatin1String("none")) {
        VirtualHeadset::attach();
    }
    if (setup == QLatin1String("denied")) {
        VirtualHeadset::setOpenMode(VirtualHeadset::OpenMode::Denied);
    } else if (setup == QLatin1String("writes fail")) {
        VirtualHeadset::setWritesFail(true);
    } else if (setup == QLatin1String("never replies")) {
        VirtualHeadset::setReplyMode(VirtualHeadset::ReplyMode::Never);
    }
    const ToolRun run = runTool(withFixtures(arguments));
    QCOMPARE(run.status, status);

    // Exactly one JSON object on stdout, nothing else.
    QJsonParseError parseError;
    // fromJson reports an error for text after the object, so any second output line fails here.
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &parseError);
    QVERIFY2(parseError.error == QJsonParseError::NoError, qPrintable(run.out));
    QVERIFY(document.isObject());
    const QJsonObject object = document.object();
    QCOMPARE(object.value("command").toString(), command);
    // The status must be a JSON number, not a string, and must equal the exit status.
    QVERIFY(object.value("status").isDouble());
    QCOMPARE(object.value("status").toInt(), status);
    QCOMPARE(object.value("ok").toBool(), status == 0);
    // Both key lists are sorted before they are compared, so the order of the members does not
    // matter, but any extra or missing member fails.
    QStringList expected = members + QStringList {"command", "status", "ok"};
    if (error.isEmpty()) {
        QVERIFY(!object.contains("error"));
    } else {
        expected << QStringLiteral("error");
        const QString text = object.value("error").toString();
        QVERIFY2(text.startsWith(error), qPrintable(text));
        // The same words a person gets on stderr.
        QVERIFY2(run.err.startsWith(QStringLiteral("headsetctl: ") + text), qPrintable(run.err));
    }
    QStringList keys = object.keys();
    keys.sort();
    expected.sort();
    QCOMPARE(keys, expected);
}

// text is what the virtual headset answers; shown is what the tool prints from it.
void TestHeadsetCtl::version_data()
{
    QTest::addColumn<QString>("text"); // what the headset answers
    QTest::addColumn<bool>("json");
    QTest::addColumn<QString>("shown");

    // 28 characters; the last 17 are "HW:1.00 FW:2.13.0", and that is what gets printed.
    QTest::newRow("last 17 characters")
        << "VIRTUAL-HS HW:1.00 FW:2.13.0" << false << "HW:1.00 FW:2.13.0\n";
    // A text shorter than 17 characters is shown whole.
    QTest::newRow("shorter text whole") << "HW9" << false << "HW9\n";
    QTest::newRow("exactly 17") << "ABCDEFGHIJKLMNOPQ" << false << "ABCDEFGHIJKLMNOPQ\n";
    // In JSON the shown text has no newline; the full answer appears under "reply".
    QTest::newRow("json") << "VIRTUAL-HS HW:1.00 FW:2.13.0" << true << "HW:1.00 FW:2.13.0";
}

// The query sends exactly one frame, given here as a literal, and hidapi is shut down once
// afterwards, which is counted against the number before the run.
void TestHeadsetCtl::version()
{
    QFETCH(QString, text);
    QFETCH(bool, json);
    QFETCH(QString, shown);

    VirtualHeadset::attach();
    VirtualHeadset::setVersion(text.toStdString());
    const int exitsBefore = VirtualHeadset::exitCalls();
    const ToolRun run = runTool(json ? QStringList {"version", "--json"} : QStringList {"version"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    QCOMPARE(recordedFrames(), QStringList {"4E 30 80 18 01 00 17"});
    // hidapi is shut down after the query, as after the program's.
    QCOMPARE(VirtualHeadset::exitCalls(), exitsBefore + 1);
    if (!json) {
        QCOMPARE(run.out, shown);
        return;
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8(), &error);
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QJsonObject object = document.object();
    // QJsonObject returns its keys sorted, so the literal is in alphabetical order.
    QCOMPARE(object.keys(), (QStringList {"command", "ok", "reply", "status", "version"}));
    QCOMPARE(object.value("command").toString(), QStringLiteral("version"));
    QCOMPARE(object.value("version").toString(), shown);
    QCOMPARE(object.value("reply").toString(), text);
}

// Three devices are attached, one of another vendor. Only the two headsets are listed, in the
// order they were attached, and each with exactly the seven keys.
void TestHeadsetCtl::listJson()
{
    VirtualHeadset::DeviceSpec windows;
    windows.productId = 0x4001;
    windows.style = VirtualHeadset::PathStyle::Windows;
    VirtualHeadset::DeviceSpec hidraw;
    hidraw.style = VirtualHeadset::PathStyle::Hidraw;
    VirtualHeadset::DeviceSpec stranger;
    stranger.vendorId = 0x1234;
    const std::vector<std::string> paths = VirtualHeadset::attach({windows, hidraw, stranger});

    ToolRun run = runTool({"list", "--json"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.err, QString());
    QJsonDocument document = QJsonDocument::fromJson(run.out.toUtf8());
    QVERIFY(document.isObject());
    const QJsonArray headsets = document.object().value("headsets").toArray();
    QCOMPARE(headsets.size(), 2);
    const QStringList keys
        = {"interface", "manufacturer", "path", "product", "productId", "serialNumber", "vendorId"};
    const QStringList productIds = {"4001", "4000"};
    for (int i = 0; i < 2; ++i) {
        const QJsonObject headset = headsets.at(i).toObject();
        QCOMPARE(headset.keys(), keys);
        // Vendor and product IDs are given as hexadecimal text without a prefix.
        QCOMPARE(headset.value("vendorId").toString(), QStringLiteral("3206"));
        QCOMPARE(headset.value("productId").toString(), productIds.at(i));
        QCOMPARE(headset.value("path").toString(), QString::fromStdString(paths.at(size_t(i))));
        QVERIFY(headset.value("interface").isDouble());
    }
    // Listing opens nothing and sends nothing.
    QCOMPARE(VirtualHeadset::openCalls(), 0);
    QCOMPARE(VirtualHeadset::reportCount(), size_t(0));

    // After unplugging, the list is empty and the status is 3. The object still carries an empty
    // "headsets" array besides the error.
    VirtualHeadset::unplug();
    run = runTool({"--json", "list"});
    QCOMPARE(run.status, 3);
    document = QJsonDocument::fromJson(run.out.toUtf8());
    QCOMPARE(document.object(),
             (QJsonObject {
                 {"headsets", QJsonArray()},
                 {"command", "list"},
                 {"status", 3},
                 {"ok", false},
                 {"error", "list: no headset attached (no USB HID device of vendor 0x3206)"}}));
    // stderr has the same error, with "headsetctl: " in front and a newline at the end.
    QCOMPARE(run.err,
             QStringLiteral("headsetctl: list: no headset attached (no USB HID device of "
                            "vendor 0x3206)\n"));
}

// The text form shows one line per headset: product ID, path, the names, and the interface.
// --product narrows the list, and a product that is not attached gives status 3 with nothing on
// stdout.
void TestHeadsetCtl::listText()
{
    VirtualHeadset::DeviceSpec hidraw;
    hidraw.style = VirtualHeadset::PathStyle::Hidraw;
    hidraw.path = "/dev/hidraw7";
    hidraw.productId = 0x40ab;
    VirtualHeadset::attach(hidraw);
    const ToolRun run = runTool({"list"});
    QCOMPARE(run.status, 0);
    QCOMPARE(run.out,
             QStringLiteral("40ab  /dev/hidraw7  Virtual Headset Virtual USB Headset "
                            "(interface 3)\n"));
    // With --product: only that product's headsets.
    QCOMPARE(runTool({"list", "--product", "40ab"}).out, run.out);
    const ToolRun other = runTool({"list", "--product", "4000"});
    QCOMPARE(other.status, 3);
    QCOMPARE(other.out, QString());
    QVERIFY2(other.err.contains("no headset of product 4000 attached"), qPrintable(other.err));
}

// One row for the overview and one for each of the seventeen commands. Each help text's first line
// must be the usage of that command.
void TestHeadsetCtl::help_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("firstLine");

    QTest::newRow("overview")
        << QString()
        << "Usage: headsetctl [-v] [--json] [--direct] [--product ID] COMMAND [ARGUMENTS]";
    const QStringList commands
        = {"list",   "version", "eq",  "effect",  "surround", "rotate", "enc",   "led", "apply",
           "preset", "level",   "mic", "speaker", "profile",  "status", "watch", "help"};
    for (const QString &command : commands) {
        QTest::newRow(qPrintable(command))
            << command << QStringLiteral("Usage: headsetctl ") + command;
    }
}

// Asking for help in any of the ways listed must give the same text, status 0, no output on
// stderr, lines of at most 80 characters, and no enumeration of devices.
void TestHeadsetCtl::help()
{
    QFETCH(QString, command);
    QFETCH(QString, firstLine);

    // Every way of asking gives the same text, on stdout, with success.
    QList<QStringList> askings;
    if (command.isEmpty()) {
        askings = {{"--help"}, {"-h"}, {"help"}};
    } else {
        askings = {{"help", command}, {command, "--help"}, {"-h", command}};
    }
    // Help asked in the middle of a led mode still gives the led help.
    if (command == QLatin1String("led")) {
        askings << QStringList {"led", "breath", "--help"};
    }
    const ToolRun first = runTool(askings.first());
    QCOMPARE(first.status, 0);
    QCOMPARE(first.err, QString());
    QVERIFY2(first.out.startsWith(firstLine), qPrintable(first.out));
    for (const QStringList &asking : askings) {
        const ToolRun run = runTool(asking);
        QCOMPARE(run.status, 0);
        QCOMPARE(run.out, first.out);
    }
    // A terminal's width, and nothing is touched.
    for (const QString &line : first.out.split(QLatin1Char('\n'))) {
        QVERIFY2(line.size() <= 80, qPrintable(line));
    }
    QCOMPARE(VirtualHeadset::enumerateCalls(), 0);
    // The overview must mention every command, every option and the exit statuses 2 to 6; the
    // spaces around each status number keep a match inside some other number from counting.
    if (command.isEmpty()) {
        for (const char *word :
             {"list",      "version",   "eq",          "effect",       "surround",
              "rotate",    "enc",       "led single",  "led breath P", "led breath-single",
              "apply",     "status",    "watch",       "--direct",     "--json",
              "--product", "--version", "Exit status", "  2  ",        "  3  ",
              "  4  ",     "  5  ",     "  6  "}) {
            QVERIFY2(first.out.contains(QLatin1String(word)), word);
        }
    }
}

// Runs the installed executable as a child process, with the virtual headset preloaded and set up
// through VHS_* variables. logged must be found in the log the headset decodes; when it is empty,
// no report may have been written at all.
void TestHeadsetCtl::executable_data()
{
    QTest::addColumn<QStringList>("variables");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out"); // contained in stdout
    QTest::addColumn<QString>("err"); // contained in stderr
    QTest::addColumn<QString>("logged"); // contained in the decoded log; empty: nothing written

    QTest::newRow("led single red")
        << QStringList() << flat({"led", "single", "FF0000"}) << 0 << QString() << QString()
        << "LED single 255,0,0  [4F 30 80 18 35 04 01 FF 00 00 50]  checksum ok";
    // Leading minus signs must be read as gains, not as options.
    QTest::newRow("negative gains are no options")
        << QStringList() << eqArguments({"-1", "-2", "0", "0", "0", "0", "0", "0", "0", "-12"}) << 0
        << QString() << QString() << "EQ";
    QTest::newRow("bad gain") << QStringList()
                              << eqArguments({"0", "0", "0", "13", "0", "0", "0", "0", "0", "0"})
                              << 2 << QString()
                              << "headsetctl: eq: band 4 gain '13' is out of range -12..12"
                              << QString();
    QTest::newRow("no headset") << QStringList {"VHS_ATTACHED=0"} << flat({"surround", "on"}) << 3
                                << QString() << "headsetctl: surround: no headset attached"
                                << QString();
    QTest::newRow("denied") << QStringList {"VHS_OPEN=denied"} << flat({"enc", "on"}) << 4
                            << QString() << "70-headset-companion.rules" << QString();
    QTest::newRow("writes fail") << QStringList {"VHS_WRITES=fail"} << flat({"enc", "off"}) << 5
                                 << QString() << "writing to the headset failed" << QString();
    QTest::newRow("version json") << QStringList {"VHS_VERSION=VIRTUAL-HS HW:1.00 FW:2.13.0"}
                                  << flat({"version", "--json"}) << 0
                                  << "\"version\": \"HW:1.00 FW:2.13.0\"" << QString()
                                  << "version query  [4E 30 80 18 01 00 17]  checksum ok";
    QTest::newRow("help") << QStringList() << flat({"--help"}) << 0 << "Exit status:" << QString()
                          << QString();
    // The version macro is pasted into the literal, so the expected line is "headsetctl " followed
    // by the built version.
    QTest::newRow("program version")
        << QStringList() << flat({"--version"}) << 0 << "headsetctl " HEADSETCTL_VERSION "\n"
        << QString() << QString();
    // Two headsets of products 4000 and 4001; picking the second must open /dev/hidraw1.
    QTest::newRow("the second of two headsets")
        << QStringList {"VHS_PID=4000,4001"}
        << flat({"--product", "4001", "led", "single", "ff0000"}) << 0 << QString() << QString()
        << "hid_open: opened /dev/hidraw1";
    QTest::newRow("json on failure")
        << QStringList {"VHS_OPEN=refuse"} << flat({"enc", "on", "--json"}) << 4 << "\"ok\": false"
        << "could not be opened" << QString();
    // With -v the transport's traces and the success line appear on stderr.
    QTest::newRow("verbose shows the traces") << QStringList() << flat({"-v", "rotate", "cw"}) << 0
                                              << QString() << "headsetctl: success written"
                                              << "rotate";
}

// The child gets the parent's environment, except for any VHS_* variables (so each row starts from
// the virtual headset's defaults) and any display. It then gets the preload and the log path, and
// the row's own variables last.
void TestHeadsetCtl::executable()
{
    QFETCH(QStringList, variables);
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QString, logged);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString log = dir.filePath(QStringLiteral("decoded.log"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &name : env.keys()) {
        if (name.startsWith(QLatin1String("VHS_"))) {
            env.remove(name);
        }
    }
    // No display of any kind: the tool must not need one.
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "QT_LOGGING_RULES"}) {
        env.remove(QLatin1String(name));
    }
    // ASan normally insists on being first in the load order; the preloaded library comes before
    // it, so that check is switched off.
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(VIRTUAL_HEADSET_LIBRARY));
    env.insert(QStringLiteral("VHS_LOG"), log);
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("verify_asan_link_order=0"));
    for (const QString &variable : variables) {
        // Only the first '=' splits the name from the value, so a value may hold further '='
        // signs.
        env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
    }
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(HEADSETCTL_EXECUTABLE), arguments);
    QVERIFY(process.waitForFinished(30000));
    const QString stdOut = QString::fromUtf8(process.readAllStandardOutput());
    const QString stdErr = QString::fromUtf8(process.readAllStandardError());
    // A crash or a signal fails here, before the exit code is even looked at.
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QVERIFY2(process.exitCode() == status, qPrintable(stdErr));
    QVERIFY2(stdOut.contains(out), qPrintable(stdOut));
    QVERIFY2(stdErr.contains(err), qPrintable(stdErr));
    // Without -v, none of the transport's trace lines may reach stderr.
    if (!arguments.contains(QLatin1String("-v"))) {
        // Quiet by default: the transport's traces stay out of a script's way.
        QVERIFY2(!stdErr.contains(QLatin1String("send data")), qPrintable(stdErr));
        QVERIFY2(!stdErr.contains(QLatin1String("CMainControl")), qPrintable(stdErr));
    }
    QFile file(log);
    // If the log was never created, the decoded text is empty, which counts as "nothing written".
    const QString decoded
        = file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    if (logged.isEmpty()) {
        QVERIFY2(!decoded.contains(QLatin1String("checksum")), qPrintable(decoded));
    } else {
        QVERIFY2(decoded.contains(logged), qPrintable(decoded));
    }
}

// line is put into bash as the COMP_WORDS array, and its last word is the one being completed; ''
// stands for an empty word. offered is compared after sorting, so order does not count.
void TestHeadsetCtl::bashCompletion_data()
{
    QTest::addColumn<QString>("line"); // the words typed so far; the last is completed
    QTest::addColumn<QStringList>("offered");

    const QStringList commands
        = {"list",   "version", "eq",  "effect",  "surround", "rotate", "enc",   "led", "apply",
           "preset", "level",   "mic", "speaker", "profile",  "status", "watch", "help"};
    QTest::newRow("commands") << "headsetctl ''" << commands;
    QTest::newRow("commands starting with e")
        << "headsetctl e" << QStringList {"eq", "effect", "enc"};
    // An option before the command is skipped when finding the command.
    QTest::newRow("after an option") << "headsetctl --json v" << QStringList {"version"};
    QTest::newRow("options") << "headsetctl list --"
                             << QStringList {"--direct", "--dry-run", "--format",  "--help",
                                             "--json",   "--product", "--verbose", "--version"};
    // A product ID is expected after --product, so no commands are offered there.
    QTest::newRow("no command after --product") << "headsetctl --product ''" << QStringList();
    QTest::newRow("the product ID is no command")
        << "headsetctl --product 4001 surround ''" << QStringList {"on", "off", "toggle"};
    QTest::newRow("commands after the product ID")
        << "headsetctl --product 4001 s" << QStringList {"surround", "status", "speaker"};
    QTest::newRow("effects") << "headsetctl effect ''"
                             << QStringList {"theater", "bathroom", "outdoor", "livingroom",
                                             "none",    "next",     "prev"};
    QTest::newRow("surround") << "headsetctl surround o" << QStringList {"on", "off"};
    QTest::newRow("rotate") << "headsetctl rotate c" << QStringList {"cw", "ccw"};
    QTest::newRow("led modes") << "headsetctl led breath"
                               << QStringList {"breath", "breath-single"};
    QTest::newRow("nothing after the led mode") << "headsetctl led single ''" << QStringList();
    QTest::newRow("help topics") << "headsetctl help r" << QStringList {"rotate"};
    QTest::newRow("after an option before the command")
        << "headsetctl -v surround ''" << QStringList {"on", "off", "toggle"};
    // Completed from the working directory, which is m_dir. Of the fixtures there, only saved.ini
    // starts with "s".
    QTest::newRow("config files") << "headsetctl apply s" << QStringList {"saved.ini"};
    QTest::newRow("eq import or export") << "headsetctl eq ''" << QStringList {"import", "export"};
    QTest::newRow("curve files") << "headsetctl eq import cu" << QStringList {"curve.txt"};
    QTest::newRow("export formats")
        << "headsetctl eq export --format ''" << QStringList {"apo", "graphiceq"};
    QTest::newRow("profile subcommands")
        << "headsetctl profile ''"
        << QStringList {"list", "apply", "save", "delete", "rename", "next", "prev"};
    // The profile names come from the files. This slot runs before profilesDirectly renames and
    // deletes them, so all three are still there.
    QTest::newRow("saved profiles")
        << "headsetctl profile apply ''" << QStringList {"Damaged", "Evening", "Lights only"};
    QTest::newRow("saved profiles starting with L")
        << "headsetctl --json profile rename Evening L" << QStringList {"Lights only"};
    QTest::newRow("nothing after a profile name")
        << "headsetctl profile apply Evening ''" << QStringList();
    QTest::newRow("mic") << "headsetctl mic ''"
                         << QStringList {"volume", "mute", "unmute", "toggle"};
    QTest::newRow("mic mute toggle") << "headsetctl mic mute t" << QStringList {"toggle"};
    QTest::newRow("formats") << "headsetctl watch --format ''" << QStringList {"json", "waybar"};
    QTest::newRow("channels") << "headsetctl level R" << QStringList {"R", "RB", "RS"};
}

// Sources the completion file in a bash started with --norc, fills in COMP_WORDS and COMP_CWORD,
// calls _headsetctl and prints COMPREPLY one entry per line. The row's line is pasted into the
// script as it is, so its quoting is bash's quoting.
void TestHeadsetCtl::bashCompletion()
{
    QFETCH(QString, line);
    QFETCH(QStringList, offered);

    const QString bash = QStandardPaths::findExecutable(QStringLiteral("bash"));
    if (bash.isEmpty()) {
        // Skipped when bash cannot be found.
        QSKIP("no bash");
    }
    const QString script
        = QStringLiteral("source '%1'; COMP_WORDS=(%2); COMP_CWORD=$((${#COMP_WORDS[@]} - 1));"
                         " _headsetctl; printf '%s\\n' \"${COMPREPLY[@]}\"")
              .arg(QStringLiteral(BASH_COMPLETION_FILE), line);
    QProcess process;
    process.setWorkingDirectory(m_dir.path());
    // The profiles are asked of headsetctl itself.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The directory of the built executable goes first in PATH, so the completion's call to
    // headsetctl runs that one and not another copy.
    environment.insert(QStringLiteral("PATH"),
                       QFileInfo(QStringLiteral(HEADSETCTL_EXECUTABLE)).absolutePath()
                           + QLatin1Char(':') + environment.value(QStringLiteral("PATH")));
    process.setProcessEnvironment(environment);
    process.start(bash, {QStringLiteral("--norc"), QStringLiteral("-c"), script});
    QVERIFY(process.waitForFinished(10000));
    QCOMPARE(process.exitCode(), 0);
    QStringList got = QString::fromUtf8(process.readAllStandardOutput())
                          .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A completion that prints errors fails even if it offers the right words.
    QCOMPARE(QString::fromUtf8(process.readAllStandardError()), QString());
    got.sort();
    offered.sort();
    QCOMPARE(got, offered);
}

// Feeds saved.ini through a pipe, either as standard input or as /dev/fd/N, optionally after
// padding made of comment lines.
void TestHeadsetCtl::applyReadsPipes_data()
{
    QTest::addColumn<QString>("file"); // %FD%: the pipe's descriptor
    QTest::addColumn<bool>("onStandardInput");
    QTest::addColumn<int>("padding"); // comment bytes sent before the settings

    QTest::newRow("apply -") << "-" << true << 0;
    QTest::newRow("apply /dev/stdin") << "/dev/stdin" << true << 0;
    QTest::newRow("apply <(...)") << "/dev/fd/%FD%" << false << 0;
    // More than a pipe holds at once: read as it comes, to the end.
    QTest::newRow("apply - of 900 KiB") << "-" << true << 900 * 1024;
    // One MiB of padding plus saved.ini goes over the limit, so this row expects the refusal.
    QTest::newRow("apply - of more than 1 MiB") << "-" << true << 1024 * 1024;
}

void TestHeadsetCtl::applyReadsPipes()
{
    QFETCH(QString, file);
    QFETCH(bool, onStandardInput);
    QFETCH(int, padding);

    QFile saved(fixture(QStringLiteral("saved.ini")));
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QByteArray text;
    // Each padding line is 79 bytes ("; ", 76 times 'x', and a newline), and lines are added until
    // the padding is reached. For 900 KiB, that is 11,666 lines, or 921,614 bytes.
    while (text.size() < padding) {
        text += "; " + QByteArray(76, 'x') + "\n";
    }
    text += saved.readAll();
    // The limit is taken to be 1,048,576 bytes; the last row's text is above it.
    const bool tooBig = text.size() > 1024 * 1024;

    VirtualHeadset::attach();
    // The program's frames are taken before the pipe exists, and programFrames leaves the record
    // empty for the tool.
    const QStringList expected = tooBig
        ? QStringList()
        : programFrames({environment(Environment::Outdoor),
                         Msg::equalizer(gains({4, 3, 1, 0, -1, -2, 0, 2, 3, -12}))});

    // A pipe holds only so much at once, so a separate thread writes while the tool reads. Writing
    // everything from this thread first would block once the pipe is full.
    int ends[2] = {-1, -1};
    QCOMPARE(::pipe(ends), 0);
    // The writer stops early once the reader has given up on a text too long.
    std::signal(SIGPIPE, SIG_IGN);
    QThread *writer = QThread::create([&] {
        for (qint64 done = 0; done < text.size();) {
            const ssize_t put
                = ::write(ends[1], text.constData() + done, size_t(text.size() - done));
            if (put <= 0) {
                break;
            }
            done += put;
        }
        ::close(ends[1]);
    });
    writer->start();
    int savedStdin = -1;
    if (onStandardInput) {
        // Standard input is saved with dup and put back after the run, so later tests keep the
        // real standard input.
        savedStdin = ::dup(STDIN_FILENO);
        QVERIFY(::dup2(ends[0], STDIN_FILENO) == STDIN_FILENO);
    }
    // For the /dev/fd row, the path is completed with the number of the pipe's read end.
    file.replace(QStringLiteral("%FD%"), QString::number(ends[0]));
    const ToolRun run = runTool({QStringLiteral("apply"), file});
    ::close(ends[0]);
    if (onStandardInput) {
        ::dup2(savedStdin, STDIN_FILENO);
        ::close(savedStdin);
    }
    writer->wait();
    delete writer;

    // Too long: status 2, the message speaks of "standard input" instead of a path, and nothing is
    // written.
    if (tooBig) {
        QCOMPARE(run.status, 2);
        QVERIFY2(run.err.startsWith(QStringLiteral("headsetctl: apply: cannot read standard input: "
                                                   "it is larger than 1 MiB")),
                 qPrintable(run.err));
        QCOMPARE(recordedFrames(), QStringList());
        return;
    }
    QVERIFY2(run.status == 0, qPrintable(run.err));
    QCOMPARE(recordedFrames(), expected);
}

// What only the running program knows or does: without it, its own exit status and a message
// that says so; nothing looked for, nothing sent.
void TestHeadsetCtl::needsTheProgram_data()
{
    // why is the part of the message that says why the running program is needed.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("why");

    const QString state = QStringLiteral("only it knows the current state");
    QTest::newRow("surround toggle") << flat({"surround", "toggle"}) << state;
    QTest::newRow("enc toggle") << flat({"--direct", "enc", "toggle"}) << state;
    QTest::newRow("effect next") << flat({"effect", "next"}) << "which environment is chosen";
    QTest::newRow("effect prev") << flat({"effect", "prev"}) << "which environment is chosen";
    QTest::newRow("mic mute toggle")
        << flat({"mic", "mute", "toggle"}) << "only it knows the current setting";
    QTest::newRow("speaker toggle")
        << flat({"speaker", "toggle"}) << "only it knows the current setting";
    QTest::newRow("mic volume +5")
        << flat({"mic", "volume", "+5"}) << "only it knows the current setting";
    QTest::newRow("mic mute") << flat({"mic", "mute"}) << "the system's default microphone";
    QTest::newRow("speaker volume 40")
        << flat({"speaker", "volume", "40"}) << "the system's default speaker";
    QTest::newRow("level") << flat({"level", "C", "-2"}) << "the headset is not told";
    QTest::newRow("profile save") << flat({"profile", "save", "New"})
                                  << "only it knows the current settings";
    QTest::newRow("profile next") << flat({"profile", "next"}) << "the active profile";
    QTest::newRow("profile prev --json")
        << flat({"--json", "profile", "prev"}) << "the active profile";
}

// Each of these exits with status 7, says it needs the running program and why, and touches
// nothing: no device opened, no report written, and no profile file created by "profile save New".
void TestHeadsetCtl::needsTheProgram()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, why);

    VirtualHeadset::attach();
    const ToolRun run = runTool(arguments);
    QCOMPARE(run.status, 7);
    QVERIFY2(run.err.contains(QStringLiteral("needs the running Headset Companion")),
             qPrintable(run.err));
    QVERIFY2(run.err.contains(why), qPrintable(run.err));
    // With --json, the JSON object's status is 7 too.
    if (arguments.contains(QStringLiteral("--json"))) {
        const QJsonObject object = QJsonDocument::fromJson(run.out.toUtf8()).object();
        QCOMPARE(object.value(QStringLiteral("status")).toInt(), 7);
    }
    QCOMPARE(VirtualHeadset::openCalls(), 0);
    QCOMPARE(VirtualHeadset::reportCount(), size_t(0));
    QVERIFY(!QFileInfo::exists(fixture(QStringLiteral("headset-companion/profiles/New.ini"))));
}

// Profiles on the files without the program: listed, refused when damaged or missing (naming
// the file, nothing sent), renamed and deleted.
void TestHeadsetCtl::profilesDirectly_data()
{
    // The rows run in order on shared profile files: "rename" turns Damaged into Broken, "delete"
    // then removes Broken, and "delete a missing one" finds it gone. afterwards is the list that
    // follows each row.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err"); // a part of stderr; empty: nothing
    QTest::addColumn<QStringList>("afterwards"); // 'profile list' then

    const QStringList all {"Damaged", "Evening", "Lights only"};
    QTest::newRow("list") << flat({"profile", "list"}) << 0 << "Damaged\nEvening\nLights only\n"
                          << "" << all;
    QTest::newRow("apply a damaged one")
        << flat({"profile", "apply", "Damaged"}) << 8 << ""
        << "%DIR%/headset-companion/profiles/Damaged.ini is damaged: line 3: slider64Hz is 'loud'"
        << all;
    QTest::newRow("apply a missing one")
        << flat({"profile", "apply", "Morning"}) << 8 << ""
        << "There is no profile \"Morning\" (%DIR%/headset-companion/profiles/Morning.ini)" << all;
    // A rename onto a name that exists is refused with status 8, and both files remain.
    QTest::newRow("rename onto a taken name")
        << flat({"profile", "rename", "Damaged", "Evening"}) << 8 << ""
        << "A profile named \"Evening\" exists already." << all;
    QTest::newRow("rename") << flat({"profile", "rename", "Damaged", "Broken"}) << 0 << ""
                            << "" << QStringList {"Broken", "Evening", "Lights only"};
    QTest::newRow("delete") << flat({"profile", "delete", "Broken"}) << 0 << ""
                            << "" << QStringList {"Evening", "Lights only"};
    QTest::newRow("delete a missing one")
        << flat({"profile", "delete", "Broken"}) << 8 << ""
        << "There is no profile \"Broken\"" << QStringList {"Evening", "Lights only"};
}

// After each row, the profiles are listed again through the tool's JSON output. Nothing in this
// slot may send anything to the headset.
void TestHeadsetCtl::profilesDirectly()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);
    QFETCH(QStringList, afterwards);

    VirtualHeadset::attach();
    const ToolRun run = runTool(arguments);
    QCOMPARE(run.status, status);
    QCOMPARE(run.out, out);
    if (err.isEmpty()) {
        QCOMPARE(run.err, QString());
    } else {
        // withFixtures is given the expected text as a one-element list only so that %DIR% is
        // resolved.
        QVERIFY2(run.err.contains(withFixtures({err}).at(0)), qPrintable(run.err));
    }
    QCOMPARE(VirtualHeadset::reportCount(), size_t(0));
    const ToolRun listed = runTool({"--json", "profile", "list"});
    QCOMPARE(listed.status, 0);
    const QJsonObject object = QJsonDocument::fromJson(listed.out.toUtf8()).object();
    QCOMPARE(object.value(QStringLiteral("profiles")).toVariant().toStringList(), afterwards);
}

// Each line is one JSON object a status bar reads: parsed back, it says what the state is.
void TestHeadsetCtl::waybarLines_data()
{
    // status is the input object; text, alt and classes are the fields expected in the line,
    // tooltipLine must be one line of the tooltip, and percentage -1 means the key must be absent.
    QTest::addColumn<QByteArray>("status"); // as 'status --json' reports it
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("alt");
    QTest::addColumn<QStringList>("classes");
    QTest::addColumn<QString>("tooltipLine"); // one of its lines
    QTest::addColumn<int>("percentage"); // -1: none

    QTest::newRow("program away") << QByteArray(R"({"running": false, "connected": null})") << ""
                                  << "stopped" << QStringList {"stopped"}
                                  << "Headset Companion is not running" << -1;
    QTest::newRow("no headset") << QByteArray(R"({"running": true, "connected": false})") << ""
                                << "disconnected" << QStringList {"disconnected"}
                                << "Headset Companion: no headset connected" << -1;
    // The profile name becomes the text, quotes included, and the muted microphone is the alt. The
    // percentage follows the speaker's 70, not the microphone's 40.
    QTest::newRow("profile, surround, muted microphone")
        << QByteArray(R"({"running": true, "connected": true, "activeProfile": "Game \"night\"",
                         "environment": "theater", "surround": true, "rotation": "cw",
                         "noiseCancelling": true, "microphoneVolume": 40,
                         "microphoneMuted": true, "speakerVolume": 70, "speakerMuted": false})")
        << "Game \"night\""
        << "mic-muted"
        << QStringList {"connected", "surround", "mic-muted", "noise-cancelling", "profile"}
        << "Microphone: 40% (muted)" << 70;
    // Null fields are shown as "unknown" in the tooltip, and with no speaker volume there is no
    // percentage.
    QTest::newRow("environment, nothing known of the rest")
        << QByteArray(R"({"running": true, "connected": true, "activeProfile": null,
                         "environment": "outdoor", "surround": false, "noiseCancelling": null,
                         "microphoneVolume": null, "speakerVolume": null})")
        << "outdoor"
        << "stereo" << QStringList {"connected"} << "Noise cancelling: unknown" << -1;
    // With neither a profile nor an environment the text is "custom". A speaker volume of 0 still
    // gives a percentage of 0, which is not the same as having none.
    QTest::newRow("no environment, no profile")
        << QByteArray(R"({"running": true, "connected": true, "surround": true,
                         "rotation": "off", "speakerVolume": 0})")
        << "custom"
        << "surround" << QStringList {"connected", "surround"} << "Surround: on" << 0;
}

// The object is serialised as compact JSON and must hold no newline, so it fits on one line; it is
// then parsed back, and every field is checked.
void TestHeadsetCtl::waybarLines()
{
    QFETCH(QByteArray, status);
    QFETCH(QString, text);
    QFETCH(QString, alt);
    QFETCH(QStringList, classes);
    QFETCH(QString, tooltipLine);
    QFETCH(int, percentage);

    QJsonParseError error {};
    const QJsonObject input = QJsonDocument::fromJson(status, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    const QByteArray line
        = QJsonDocument(HeadsetCtl::Waybar::fromStatus(input)).toJson(QJsonDocument::Compact);
    QVERIFY(!line.contains('\n'));
    const QJsonObject object = QJsonDocument::fromJson(line, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(object.value(QStringLiteral("text")).toString(), text);
    QCOMPARE(object.value(QStringLiteral("alt")).toString(), alt);
    QCOMPARE(object.value(QStringLiteral("class")).toVariant().toStringList(), classes);
    QVERIFY2(object.value(QStringLiteral("tooltip")).toString().split('\n').contains(tooltipLine),
             qPrintable(object.value(QStringLiteral("tooltip")).toString()));
    QCOMPARE(object.contains(QStringLiteral("percentage")), percentage >= 0);
    if (percentage >= 0) {
        QCOMPARE(object.value(QStringLiteral("percentage")).toInt(), percentage);
    }
}

// Runs the tests with a QCoreApplication only; no display is needed.
QTEST_GUILESS_MAIN(TestHeadsetCtl)
#include "tst_headsetctl.moc"
