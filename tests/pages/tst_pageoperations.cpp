// SPDX-License-Identifier: GPL-3.0-or-later
// The typed page operations, driven directly as the session bus and the keyboard drive them:
// what each returns, what the page then shows, the bytes that reach the virtual headset, the
// box only when the user is to be told, and changed() after every visible change.

#include "audio/fakeaudioendpoints.h"
#include "common/pagehost.h"
#include "equalizer/equalizerwire.h"

#include "pages/app_led.h"
#include "pages/effectpage.h"
#include "pages/equlizerpage.h"
#include "pages/microphonespeakerpage.h"
#include "pages/soundsurround.h"
#include "settings/configfile.h"

#include <QDial>
#include <QFile>
#include <QLCDNumber>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

using EqualizerWire::Gains;
using TestSupport::PageHost;

// Tests for the typed operations of the equalizer, effect, surround, lighting and volume pages,
// each shown in a PageHost and called directly. Each table row names a headset state. arrange()
// sets that state just before the call and restore() undoes it afterwards, so that the bytes sent
// can be read back. The test then compares the result, the framed messages on the wire, the box
// texts, the page's getters, its widgets and the number of changed() emissions. init() writes a
// fresh config.ini before every row, so the equalizer presets read the same two sections each
// time. The volume tests use FakeAudioEndpoints and record its writes instead of headset bytes.
Q_DECLARE_METATYPE(OperationResult)
Q_DECLARE_METATYPE(Feedback)

namespace {

// Box texts the rows expect. They are compared exactly with host.boxes.texts(), and only TellUser
// rows with a missing headset expect this one.
const QString NotConnectedBox = QStringLiteral("device is not connected..");
// Expected box when the headset refuses to open. Only the effect rows reach this case.
const QString OpenFailBox = QStringLiteral("open device fail..");

// How the headset stands when the operation runs.
enum class Headset { Connected, FlagDown, Absent, Refusing };

// Sets up the headset just before the operation. Connected leaves everything as it is. FlagDown
// only clears the connected flag. Absent also resets the virtual headset, so there is no device to
// open. Refusing keeps the flag but makes every open fail.
void arrange(Headset headset)
{
    switch (headset) {
    case Headset::Connected:
        break;
    case Headset::FlagDown:
        TestSupport::setHeadsetConnected(false);
        break;
    case Headset::Absent:
        TestSupport::setHeadsetConnected(false);
        VirtualHeadset::reset();
        break;
    // The flag is left alone here, so the effect rows see OpenFailed and not NotConnected.
    case Headset::Refusing:
        VirtualHeadset::setOpenMode(VirtualHeadset::OpenMode::Refuse);
        break;
    }
}

// Back to a headset that takes reports, so that the wire can be read. What was sent before
// stays on record.
void restore(Headset headset)
{
    // Each state needs its own undo. Absent needs the device attached again, and Refusing needs
    // the Ok open mode back. Every state ends with the flag set.
    if (headset == Headset::Absent) {
        VirtualHeadset::attach();
    } else if (headset == Headset::Refusing) {
        VirtualHeadset::setOpenMode(VirtualHeadset::OpenMode::Ok);
    }
    TestSupport::setHeadsetConnected(true);
}

// Builds an expected wire entry from a hex message, framed by Wire::frame so it has the same form
// as the strings Wire::received() and wireOf return.
QString wire(const char *messageHex)
{
    return Wire::frame(QByteArray::fromHex(messageHex));
}

} // namespace

// Registers Headset so it can be a QTest data column. The macro has to stand outside any
// namespace, so it comes after the anonymous one.
Q_DECLARE_METATYPE(Headset)

class tst_PageOperations : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before any row.
    void initTestCase();
    // Runs before every data row, including each row of a data-driven test.
    void init();

    void equalizer_data();
    void equalizer();
    void effect_data();
    void effect();
    void surround_data();
    void surround();
    void surroundLevels();
    void lighting_data();
    void lighting();
    void volume_data();
    void volume();
    void volumeFollowsOtherMixer();

private:
    // Replaced in init(), which deletes the previous row's folder and its config.ini.
    std::unique_ptr<QTemporaryDir> m_appDir;
};

void tst_PageOperations::initTestCase()
{
    // Registers the Qt resource collection named resources, so its files can be found by resource
    // path.
    Q_INIT_RESOURCE(resources);
    // Runtime registration that goes with the Q_DECLARE_METATYPE near the top.
    qRegisterMetaType<OperationResult>();
}

void tst_PageOperations::init()
{
    // Presets come from config.ini in the program's folder.
    m_appDir.reset(new QTemporaryDir);
    // Stops the row if the temporary folder could not be made.
    QVERIFY(m_appDir->isValid());
    // Points ConfigFile at the temporary folder, so presets come from the file written below and
    // not from the real program folder.
    ConfigFile::setApplicationDirForTesting(m_appDir->path());
    // The QFile closes when it leaves scope at the end of init(), so the text is on disk before
    // the test body runs.
    QFile ini(m_appDir->filePath(QStringLiteral("config.ini")));
    QVERIFY(ini.open(QIODevice::WriteOnly));
    // Preset 1 sets two keys, 32 Hz to 3 and 16000 Hz to -2. Preset 2 sets one key, 64 Hz to 12.
    // The band keys not named here come out as 0, and there is no section 3, which the "preset 3"
    // row relies on.
    ini.write("[EqualizerSetting1]\nslider32Hz=3\nslider16000Hz=-2\n"
              "[EqualizerSetting2]\nslider64Hz=12\n");
}

// ---------------------------------------------------------------- equalizer

void tst_PageOperations::equalizer_data()
{
    // The operation is a space-separated command that equalizer() parses, for example "band 3 5".
    QTest::addColumn<QString>("operation");
    QTest::addColumn<Headset>("headset");
    QTest::addColumn<Feedback>("feedback");
    QTest::addColumn<OperationResult>("result");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<Gains>("gains");
    QTest::addColumn<int>("preset");
    QTest::addColumn<QStringList>("boxes");

    // An all-zero curve, which is where the page starts in every row.
    const Gains flat {};
    const auto tell = Feedback::TellUser;
    const auto quiet = Feedback::Quiet;
    const auto sent = OperationResult::Sent;
    const auto away = OperationResult::NotConnected;
    const auto invalid = OperationResult::Invalid;
    // Index 3 set to 5, matching the command "band 3 5".
    const Gains band3 {0, 0, 0, 5, 0, 0, 0, 0, 0, 0};
    const Gains curve {1, -2, 3, -4, 5, -6, 7, -8, 9, -10};

    // Changing one band sends the frames of the whole ten-band curve, not of that band alone.
    QTest::newRow("band 3 to +5") << "band 3 5" << Headset::Connected << quiet << sent
                                  << EqualizerWire::frames(band3) << band3 << 0 << QStringList();
    // Band 0 is already 0, yet the frames still go out. The final state equals the start, so
    // equalizer() expects no changed() for this row.
    QTest::newRow("a band at its gain still sends")
        << "band 0 0" << Headset::Connected << quiet << sent << EqualizerWire::frames(flat) << flat
        << 0 << QStringList();
    // Valid indexes are 0 to 9. An invalid input gives no box even with TellUser.
    QTest::newRow("band 10 does not exist") << "band 10 0" << Headset::Connected << tell << invalid
                                            << QStringList() << flat << 0 << QStringList();
    // +12 is accepted (preset 2 uses it), so +13 is the first gain past the range.
    QTest::newRow("gain +13 is out of range")
        << "band 2 13" << Headset::Connected << tell << invalid << QStringList() << flat << 0
        << QStringList();
    // setBands sends one curve's frames. The gains come from the curve written out in equalizer(),
    // which matches the curve constant here.
    QTest::newRow("all bands, one message")
        << "bands" << Headset::Connected << quiet << sent << EqualizerWire::frames(curve) << curve
        << 0 << QStringList();
    // With the flag down and TellUser there is one box. Nothing goes out, and the curve and preset
    // stay at the start.
    QTest::newRow("headset away, told")
        << "band 3 5" << Headset::FlagDown << tell << away << QStringList() << flat << 0
        << QStringList {NotConnectedBox};
    // The same failure under Quiet gives no box.
    QTest::newRow("headset away, quiet") << "band 3 5" << Headset::FlagDown << quiet << away
                                         << QStringList() << flat << 0 << QStringList();
    // The preset's bands load one by one, each change sending the curve restored so far.
    QTest::newRow("preset 1") << "preset 1" << Headset::Connected << quiet << sent
                              << EqualizerWire::frames(Gains {3, 0, 0, 0, 0, 0, 0, 0, 0, 0})
            + EqualizerWire::frames(Gains {3, 0, 0, 0, 0, 0, 0, 0, 0, -2})
                              << Gains {3, 0, 0, 0, 0, 0, 0, 0, 0, -2} << 1 << QStringList();
    // Preset 2 has one key, so there is one frame set with 12 at index 1.
    QTest::newRow("preset 2") << "preset 2" << Headset::Connected << quiet << sent
                              << EqualizerWire::frames(Gains {0, 12, 0, 0, 0, 0, 0, 0, 0, 0})
                              << Gains {0, 12, 0, 0, 0, 0, 0, 0, 0, 0} << 2 << QStringList();
    // There is no [EqualizerSetting3] section, so the call is Invalid.
    QTest::newRow("preset 3 does not exist") << "preset 3" << Headset::Connected << tell << invalid
                                             << QStringList() << flat << 0 << QStringList();
    // The preset number stays 0 when the headset is away.
    QTest::newRow("preset, headset away, quiet") << "preset 1" << Headset::FlagDown << quiet << away
                                                 << QStringList() << flat << 0 << QStringList();
    // The result is Sent, but a flat curve moves no band, so the wire stays empty and no changed()
    // follows.
    QTest::newRow("reset of a flat curve moves nothing")
        << "reset" << Headset::Connected << quiet << sent << QStringList() << flat << 0
        << QStringList();
    // reset checks the connection even when nothing would move, so the box appears.
    QTest::newRow("reset, headset away, told")
        << "reset" << Headset::FlagDown << tell << away << QStringList() << flat << 0
        << QStringList {NotConnectedBox};
}

void tst_PageOperations::equalizer()
{
    QFETCH(QString, operation);
    QFETCH(Headset, headset);
    QFETCH(Feedback, feedback);
    QFETCH(OperationResult, result);
    QFETCH(QStringList, sent);
    QFETCH(Gains, gains);
    QFETCH(int, preset);
    QFETCH(QStringList, boxes);

    // The row stops if the host does not report its window exposed, because widget values are read
    // later.
    PageHost<equlizerPage> host;
    QVERIFY(host.exposed());
    equlizerPage *page = host.page();
    // The spy is made before the operation, so every emission from it is counted.
    QSignalSpy changed(page, &equlizerPage::changed);
    // words[0] picks the operation, and the following words are its numbers.
    const QStringList words = operation.split(QLatin1Char(' '));

    // No row expects Failed, so a branch that never assigns got would show up as a mismatch.
    OperationResult got = OperationResult::Failed;
    // wireOf collects what reached the wire while the lambda ran. arrange() and restore() both run
    // inside it, so the headset can take reports again before the wire is read.
    const QStringList wire = EqualizerWire::wireOf([&] {
        arrange(headset);
        if (words[0] == QLatin1String("band")) {
            got = page->setBand(words[1].toInt(), words[2].toInt(), feedback);
        } else if (words[0] == QLatin1String("bands")) {
            got = page->setBands(Gains {1, -2, 3, -4, 5, -6, 7, -8, 9, -10}, feedback);
        } else if (words[0] == QLatin1String("preset")) {
            got = page->loadPreset(words[1].toInt(), feedback);
        } else {
            // Any other first word falls through to reset.
            got = page->reset(feedback);
        }
        restore(headset);
    });
    QCOMPARE(got, result);
    QCOMPARE(wire, sent);
    QCOMPARE(host.boxes.texts(), boxes);
    // Gains and preset are checked in failing rows too, so a rejected call must leave the page
    // untouched.
    QCOMPARE(page->gains(), gains);
    QCOMPARE(page->preset(), preset);
    // The sliders and labels show what was sent.
    QCOMPARE(host.child<QSlider>("verticalSlider4")->value(), gains[3]);
    // Only indexes 0 to 3 have a label name here. The sent band rows use 3 and 0.
    if (words[0] == QLatin1String("band") && result == OperationResult::Sent) {
        const char *labels[] = {"lb_32", "lb_64", "lb_125", "lb_250"};
        // The label shows the raw gain word followed by db, so "band 3 5" gives "5db".
        QCOMPARE(host.child<QLabel>(labels[words[1].toInt()])->text(),
                 QStringLiteral("%1db").arg(words[2]));
    }
    // changed() is expected exactly when the final state differs from a flat curve with preset 0.
    // This makes the comparison depend on where every row starts.
    QCOMPARE(changed.isEmpty(), gains == Gains {} && preset == 0);
}

// ---------------------------------------------------------------- effect

void tst_PageOperations::effect_data()
{
    using Environment = HeadsetMessages::Environment;
    // The environment is kept as an int, so the out-of-range value 17 can be fed in.
    QTest::addColumn<int>("environment");
    QTest::addColumn<Headset>("headset");
    QTest::addColumn<Feedback>("feedback");
    QTest::addColumn<OperationResult>("result");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("checked"); // "no effect" is checked from the start
    QTest::addColumn<QStringList>("boxes");

    const auto quiet = Feedback::Quiet;
    const auto tell = Feedback::TellUser;
    // An environment is sent as an equalizer curve. Theater sends these gains and checks its own
    // button.
    QTest::newRow("theater") << int(Environment::Theater) << Headset::Connected << quiet
                             << OperationResult::Sent
                             << EqualizerWire::frames(Gains {8, 8, 8, 8, 8, 8, 0, 0, 0, 0})
                             << "theaterEffectButton" << QStringList();
    // Choosing NoEffect again still sends the flat curve frames. The checked button does not move,
    // so effect() expects no changed().
    QTest::newRow("no effect") << int(Environment::NoEffect) << Headset::Connected << tell
                               << OperationResult::Sent << EqualizerWire::frames(Gains {})
                               << "noEffectButton" << QStringList();
    // The environment is opened afresh, whatever the flag says.
    QTest::newRow("flag down, headset there")
        << int(Environment::LivingRoom) << Headset::FlagDown << quiet << OperationResult::Sent
        << EqualizerWire::frames(Gains {7, 7, 7, 7, 7, 7, 7, 7, 7, 7}) << "livingRoomEffectButton"
        << QStringList();
    // Absent removes the device itself, so the fresh open finds nothing and the call returns
    // NotConnected.
    QTest::newRow("absent, told") << int(Environment::Outdoor) << Headset::Absent << tell
                                  << OperationResult::NotConnected << QStringList()
                                  << "noEffectButton" << QStringList {NotConnectedBox};
    QTest::newRow("absent, quiet")
        << int(Environment::Outdoor) << Headset::Absent << quiet << OperationResult::NotConnected
        << QStringList() << "noEffectButton" << QStringList();
    // Opening fails, so the box is the open-fail text and not the not-connected one.
    QTest::newRow("refusing, told")
        << int(Environment::Bathroom) << Headset::Refusing << tell << OperationResult::OpenFailed
        << QStringList() << "noEffectButton" << QStringList {OpenFailBox};
    // Quiet suppresses the open-fail box as well.
    QTest::newRow("refusing, quiet: not even the open box")
        << int(Environment::Bathroom) << Headset::Refusing << quiet << OperationResult::OpenFailed
        << QStringList() << "noEffectButton" << QStringList();
    // 17 is not an Environment value. It is Invalid, with no box and no bytes.
    QTest::newRow("no such environment")
        << 17 << Headset::Connected << tell << OperationResult::Invalid << QStringList()
        << "noEffectButton" << QStringList();
}

void tst_PageOperations::effect()
{
    QFETCH(int, environment);
    QFETCH(Headset, headset);
    QFETCH(Feedback, feedback);
    QFETCH(OperationResult, result);
    QFETCH(QStringList, sent);
    QFETCH(QString, checked);
    QFETCH(QStringList, boxes);

    PageHost<effectPage> host;
    QVERIFY(host.exposed());
    effectPage *page = host.page();
    QSignalSpy changed(page, &effectPage::changed);

    OperationResult got = OperationResult::Failed;
    // arrange() and restore() run inside wireOf, as in equalizer(), so the headset is readable
    // again before the bytes are collected.
    const QStringList wire = EqualizerWire::wireOf([&] {
        arrange(headset);
        // The int is cast to the enum without any check, so the page receives the raw 17.
        got = page->chooseEnvironment(HeadsetMessages::Environment(environment), feedback);
        restore(headset);
    });
    QCOMPARE(got, result);
    QCOMPARE(wire, sent);
    QCOMPARE(host.boxes.texts(), boxes);
    // The names of all checked buttons are joined together. Comparing them with one expected name
    // checks that exactly one button is checked.
    QString nowChecked;
    for (QPushButton *button : page->findChildren<QPushButton *>()) {
        if (button->isChecked()) {
            nowChecked += button->objectName();
        }
    }
    QCOMPARE(nowChecked, checked);
    // Any row whose expected button is not noEffectButton counts as a real move.
    const bool moved = checked != QLatin1String("noEffectButton");
    // environment() must hold a value even when nothing moved, since the page starts on NoEffect.
    QVERIFY(page->environment().has_value());
    QCOMPARE(*page->environment(),
             moved ? HeadsetMessages::Environment(environment)
                   : HeadsetMessages::Environment::NoEffect);
    // There is one changed() for a move, and none for failures or for choosing NoEffect again.
    QCOMPARE(changed.count(), moved ? 1 : 0);
}

// ---------------------------------------------------------------- surround

void tst_PageOperations::surround_data()
{
    // The operation is a comma-separated list of steps, each a space-separated command.
    QTest::addColumn<QString>("operation");
    QTest::addColumn<Headset>("headset");
    QTest::addColumn<Feedback>("feedback");
    QTest::addColumn<OperationResult>("result");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("checked"); // the page's checked button afterwards
    QTest::addColumn<QString>("state"); // surroundOn rotation noiseCancelling
    QTest::addColumn<QStringList>("boxes");
    // The number of changed() emissions expected over all steps.
    QTest::addColumn<int>("changes");

    const auto quiet = Feedback::Quiet;
    const auto tell = Feedback::TellUser;
    const auto sent = OperationResult::Sent;
    const auto away = OperationResult::NotConnected;
    // Framed messages used by several rows. Both rotation directions expect the same rotate
    // message.
    const QString on = wire("3106020101020202");
    const QString off = wire("3106020101020201");
    const QString rotate = wire("310702010200020201");

    // Turning surround on also reports the counter-clockwise rotation.
    QTest::newRow("on") << "surround on" << Headset::Connected << quiet << sent << QStringList {on}
                        << "switchSoundSurroundButton"
                        << "on ccw -" << QStringList() << 1;
    // The second on sends the bytes again but adds no changed(), because the state is the same.
    QTest::newRow("on twice stays on")
        << "surround on,surround on" << Headset::Connected << quiet << sent << QStringList {on, on}
        << "switchSoundSurroundButton"
        << "on ccw -" << QStringList() << 1;
    // Turning off clears the rotation back to none. Each step is one change, so there are two.
    QTest::newRow("on, then off") << "surround on,surround off" << Headset::Connected << quiet
                                  << sent << QStringList {on, off} << "switchSoundSurroundButton"
                                  << "off - -" << QStringList() << 2;
    // The two rotations differ only in the checked button and in rotation(), not in the bytes.
    QTest::newRow("clockwise") << "rotate cw" << Headset::Connected << quiet << sent
                               << QStringList {rotate} << "clockwiseSurroundButton"
                               << "off cw -" << QStringList() << 1;
    // TellUser on a connected headset still gives no box.
    QTest::newRow("counter-clockwise") << "rotate ccw" << Headset::Connected << tell << sent
                                       << QStringList {rotate} << "counterClockwiseSurroundButton"
                                       << "off ccw -" << QStringList() << 1;
    // Reset sends its message but shows the same state the page started with, so no changed() is
    // expected.
    QTest::newRow("reset") << "reset" << Headset::Connected << quiet << sent
                           << QStringList {wire("310702010100020202")} << "resetSurroundButton"
                           << "off - -" << QStringList() << 0;
    // Noise cancelling on checks enc_control_2, and off checks enc_control_3.
    QTest::newRow("ENC on") << "enc on" << Headset::Connected << quiet << sent
                            << QStringList {wire("310702010000010000")} << "enc_control_2"
                            << "off - on" << QStringList() << 1;
    QTest::newRow("ENC off") << "enc off" << Headset::Connected << quiet << sent
                             << QStringList {wire("310702010000000000")} << "enc_control_3"
                             << "off - off" << QStringList() << 1;
    // A refused step leaves no button checked and the state as it started.
    QTest::newRow("away, told") << "surround on" << Headset::FlagDown << tell << away
                                << QStringList() << ""
                                << "off - -" << QStringList {NotConnectedBox} << 0;
    QTest::newRow("rotate, away, quiet")
        << "rotate cw" << Headset::FlagDown << quiet << away << QStringList() << ""
        << "off - -" << QStringList() << 0;
    QTest::newRow("reset, away, quiet")
        << "reset" << Headset::FlagDown << quiet << away << QStringList() << ""
        << "off - -" << QStringList() << 0;
    QTest::newRow("ENC, away, quiet")
        << "enc on" << Headset::FlagDown << quiet << away << QStringList() << ""
        << "off - -" << QStringList() << 0;
}

void tst_PageOperations::surround()
{
    QFETCH(QString, operation);
    QFETCH(Headset, headset);
    QFETCH(Feedback, feedback);
    QFETCH(OperationResult, result);
    QFETCH(QStringList, sent);
    QFETCH(QString, checked);
    QFETCH(QString, state);
    QFETCH(QStringList, boxes);
    QFETCH(int, changes);

    // Called before the host builds the page, so every row starts from the same surround state.
    soundSurround::resetSharedState();
    PageHost<soundSurround> host;
    QVERIFY(host.exposed());
    soundSurround *page = host.page();
    QSignalSpy changed(page, &soundSurround::changed);

    // arrange() runs once for every step. Wire::received() is read only after restore(), further
    // down.
    arrange(headset);
    OperationResult got = OperationResult::Failed;
    // got keeps only the last step's result.
    for (const QString &step : operation.split(QLatin1Char(','))) {
        const QStringList words = step.split(QLatin1Char(' '));
        if (words[0] == QLatin1String("surround")) {
            got = page->setSurround(words[1] == QLatin1String("on"), feedback);
        } else if (words[0] == QLatin1String("rotate")) {
            got = page->rotate(words[1] == QLatin1String("cw")
                                   ? soundSurround::Rotation::Clockwise
                                   : soundSurround::Rotation::CounterClockwise,
                               feedback);
        } else if (words[0] == QLatin1String("reset")) {
            got = page->resetStage(feedback);
        } else {
            // Any first word other than surround, rotate or reset means noise cancelling.
            got = page->setNoiseCancelling(words[1] == QLatin1String("on"), feedback);
        }
    }
    restore(headset);
    QCOMPARE(got, result);
    QCOMPARE(Wire::received(), sent);
    QCOMPARE(host.boxes.texts(), boxes);

    QString nowChecked;
    for (QPushButton *button : page->findChildren<QPushButton *>()) {
        if (button->isChecked()) {
            nowChecked += button->objectName();
        }
    }
    QCOMPARE(nowChecked, checked);
    // An empty optional shows as "-", otherwise the direction word is used.
    const QString rotation = !page->rotation()                    ? QStringLiteral("-")
        : *page->rotation() == soundSurround::Rotation::Clockwise ? QStringLiteral("cw")
                                                                  : QStringLiteral("ccw");
    // noiseCancelling() is an optional bool, so there are three cases: none, on or off.
    const QString enc = !page->noiseCancelling() ? QStringLiteral("-")
        : *page->noiseCancelling()               ? QStringLiteral("on")
                                                 : QStringLiteral("off");
    // Built in the same "surround rotation enc" order as the state column.
    QCOMPARE(
        QStringLiteral("%1 %2 %3")
            .arg(page->surroundOn() ? QStringLiteral("on") : QStringLiteral("off"), rotation, enc),
        state);
    QCOMPARE(changed.count(), changes);
}

// The levels are kept on the page alone. Each call checks index and range, counts changed(), and
// sends no bytes and shows no box.
void tst_PageOperations::surroundLevels()
{
    PageHost<soundSurround> host;
    QVERIFY(host.exposed());
    soundSurround *page = host.page();
    QSignalSpy changed(page, &soundSurround::changed);
    // Nothing of a level goes to the headset, so an absent one makes no difference.
    TestSupport::setHeadsetConnected(false);

    // Eight levels, each starting at -4.
    QCOMPARE(page->levels(), QVector<int>(8, -4));
    // The call is Sent even with the flag down. The levels checked below show MaxLevel as 4 and
    // MinLevel as -13.
    QCOMPARE(page->setLevel(1, soundSurround::MaxLevel, Feedback::Quiet), OperationResult::Sent);
    QCOMPARE(page->setLevel(7, soundSurround::MinLevel, Feedback::Quiet), OperationResult::Sent);
    QCOMPARE(page->levels(), (QVector<int> {-4, 4, -4, -4, -4, -4, -4, -13}));
    // label_L shows the level at index 1, and label_R the level at index 7.
    QCOMPARE(host.child<QLabel>("label_L")->text(), QStringLiteral("4db"));
    QCOMPARE(host.child<QLabel>("label_R")->text(), QStringLiteral("-13db"));
    // Each accepted call emits changed() once.
    QCOMPARE(changed.count(), 2);

    // Index 8 and -1 fall outside 0 to 7, gain 5 is above 4, and -14 is below -13. The feedback
    // argument is left at its default.
    for (const auto &wrong : {std::pair<int, int> {8, 0}, {-1, 0}, {0, 5}, {0, -14}}) {
        QCOMPARE(page->setLevel(wrong.first, wrong.second), OperationResult::Invalid);
    }
    // Rejected calls change neither the levels nor the signal count.
    QCOMPARE(page->levels(), (QVector<int> {-4, 4, -4, -4, -4, -4, -4, -13}));
    QCOMPARE(changed.count(), 2);
    // The flag is set again before the wire is read, as restore() does elsewhere.
    TestSupport::setHeadsetConnected(true);
    QCOMPARE(Wire::received(), QStringList());
    QVERIFY(host.boxes.texts().isEmpty());
}

// ---------------------------------------------------------------- lighting

void tst_PageOperations::lighting_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<Headset>("headset");
    QTest::addColumn<Feedback>("feedback");
    QTest::addColumn<OperationResult>("result");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<QString>("checked");
    // The expected lighting() as "mode r,g,b speed", where "-" stands for nothing being reported.
    QTest::addColumn<QString>("lighting"); // "mode r,g,b speed", or "-" for nothing sent
    QTest::addColumn<QStringList>("boxes");

    const auto quiet = Feedback::Quiet;
    const auto tell = Feedback::TellUser;
    const auto sent = OperationResult::Sent;
    const auto invalid = OperationResult::Invalid;
    // Single colour reports mode 1, speed 0 and the given colour.
    QTest::newRow("single red") << "single 255 0 0" << Headset::Connected << quiet << sent
                                << QStringList {wire("350401FF0000")} << "btn_led_single"
                                << "1 255,0,0 0" << QStringList();
    // Speed 100 on the 50..255 bar: parameter 255 + 50 - 100 = 205.
    QTest::newRow("breathing at 100") << "breathing 100" << Headset::Connected << quiet << sent
                                      << QStringList {wire("360402CD0000")} << "btn_led_breath"
                                      << "2 - 100" << QStringList();
    // On the 50..255 bar the parameter is 255 + 50 - 255 = 50. TellUser on success gives no box.
    QTest::newRow("breathing at 255") << "breathing 255" << Headset::Connected << tell << sent
                                      << QStringList {wire("360402320000")} << "btn_led_breath"
                                      << "2 - 255" << QStringList();
    // Speed 100 on the 40..255 bar: 255 + 40 - 100 = 195.
    QTest::newRow("single breathing green")
        << "singlebreathing 0 255 0 100" << Headset::Connected << quiet << sent
        << QStringList {wire("360503C300FF00")} << "btn_led_breath_2"
        << "3 0,255,0 100" << QStringList();
    // 49 is one below the 50..255 bar, so the call is Invalid and nothing is reported.
    QTest::newRow("breathing too slow")
        << "breathing 49" << Headset::Connected << tell << invalid << QStringList() << ""
        << "-" << QStringList();
    // 256 is past the top of the 40..255 bar. The black colour is not what gets rejected.
    QTest::newRow("single breathing too fast") << "singlebreathing 0 0 0 256" << Headset::Connected
                                               << tell << invalid << QStringList() << ""
                                               << "-" << QStringList();
    // A single colour with the headset away and TellUser gives the not-connected box.
    QTest::newRow("away, told") << "single 1 2 3" << Headset::FlagDown << tell
                                << OperationResult::NotConnected << QStringList() << ""
                                << "-" << QStringList {NotConnectedBox};
    QTest::newRow("away, quiet") << "breathing 100" << Headset::FlagDown << quiet
                                 << OperationResult::NotConnected << QStringList() << ""
                                 << "-" << QStringList();
}

void tst_PageOperations::lighting()
{
    QFETCH(QString, operation);
    QFETCH(Headset, headset);
    QFETCH(Feedback, feedback);
    QFETCH(OperationResult, result);
    QFETCH(QStringList, sent);
    QFETCH(QString, checked);
    QFETCH(QString, lighting);
    QFETCH(QStringList, boxes);

    PageHost<app_led> host;
    QVERIFY(host.exposed());
    app_led *page = host.page();
    QSignalSpy changed(page, &app_led::changed);
    // w[0] is the mode word, followed by the colour components and then any speed.
    const QStringList w = operation.split(QLatin1Char(' '));

    // As in surround(), arrange() comes before the call and restore() before Wire::received().
    arrange(headset);
    OperationResult got = OperationResult::Failed;
    if (w[0] == QLatin1String("single")) {
        got = page->setSingleColour(QColor(w[1].toInt(), w[2].toInt(), w[3].toInt()), feedback);
    } else if (w[0] == QLatin1String("breathing")) {
        got = page->setBreathing(w[1].toInt(), feedback);
    } else {
        // Any mode word other than single or breathing means single breathing with four numbers.
        got = page->setSingleBreathing(QColor(w[1].toInt(), w[2].toInt(), w[3].toInt()),
                                       w[4].toInt(), feedback);
    }
    restore(headset);
    QCOMPARE(got, result);
    QCOMPARE(Wire::received(), sent);
    QCOMPARE(host.boxes.texts(), boxes);

    QString nowChecked;
    for (QPushButton *button : page->findChildren<QPushButton *>()) {
        if (button->isChecked()) {
            nowChecked += button->objectName();
        }
    }
    QCOMPARE(nowChecked, checked);
    // Stays "-" unless the page reports a lighting state.
    QString now = QStringLiteral("-");
    if (const auto shown = page->lighting()) {
        // Breathing carries no colour, so an invalid QColor is shown as "-".
        now = QStringLiteral("%1 %2 %3")
                  .arg(shown->mode)
                  .arg(shown->colour.isValid() ? QStringLiteral("%1,%2,%3")
                                                     .arg(shown->colour.red())
                                                     .arg(shown->colour.green())
                                                     .arg(shown->colour.blue())
                                               : QStringLiteral("-"))
                  .arg(shown->speed);
    }
    QCOMPARE(now, lighting);
    // changed() is expected exactly once whenever a lighting state is reported.
    QCOMPARE(changed.count(), lighting == QLatin1String("-") ? 0 : 1);
    // The swatches and sliders show what went out.
    if (w[0] == QLatin1String("single") && result == OperationResult::Sent) {
        // The swatch style is built from the raw words, so "single 255 0 0" expects rgb(255,0,0).
        QCOMPARE(host.child<QPushButton>("pbtn_singlecolor")->styleSheet(),
                 QStringLiteral("background-color:rgb(%1,%2,%3)").arg(w[1], w[2], w[3]));
    } else if (w[0] == QLatin1String("breathing")) {
        // When the call is not sent the bar keeps 100, which the test takes as its starting
        // position.
        QCOMPARE(host.child<QSlider>("bar_color")->value(),
                 result == OperationResult::Sent ? w[1].toInt() : 100);
    } else if (w[0] == QLatin1String("singlebreathing") && result == OperationResult::Sent) {
        // Single breathing moves its own bar and the colour swatch of pushButton.
        QCOMPARE(host.child<QSlider>("bar_color_2")->value(), w[4].toInt());
        QCOMPARE(host.child<QPushButton>("pushButton")->styleSheet(),
                 QStringLiteral("background-color:rgb(%1,%2,%3)").arg(w[1], w[2], w[3]));
    }
}

// ---------------------------------------------------------------- volume

void tst_PageOperations::volume_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<OperationResult>("result");
    QTest::addColumn<QStringList>("writes");
    // The shown column is the "volume muted" pair of the microphone, then of the speaker, for
    // example "30 0 50 0".
    QTest::addColumn<QString>("shown"); // "volume muted" of the microphone then the speaker

    const auto sent = OperationResult::Sent;
    // The fake starts both endpoints at 50 %, unmuted.
    QTest::newRow("microphone to 30")
        << "volume mic 30" << sent << QStringList {"volume mic 30", "unmute mic"} << "30 0 50 0";
    // A volume of 0 still writes the unmute and leaves muted at 0.
    QTest::newRow("speaker to 0") << "volume speaker 0" << sent
                                  << QStringList {"volume speaker 0", "unmute speaker"}
                                  << "50 0 0 0";
    // Muting writes only the mute, and the volume stays at 50.
    QTest::newRow("mute the speaker")
        << "mute speaker 1" << sent << QStringList {"mute speaker"} << "50 0 50 1";
    // The unmute is written although the microphone is already unmuted. The shown state does not
    // change, so volume() expects no changed().
    QTest::newRow("unmute the microphone")
        << "mute mic 0" << sent << QStringList {"unmute mic"} << "50 0 50 0";
    // Volumes outside 0 to 100 are Invalid, write nothing and change nothing.
    QTest::newRow("101 %") << "volume mic 101" << OperationResult::Invalid << QStringList()
                           << "50 0 50 0";
    QTest::newRow("-1 %") << "volume speaker -1" << OperationResult::Invalid << QStringList()
                          << "50 0 50 0";
}

void tst_PageOperations::volume()
{
    QFETCH(QString, operation);
    QFETCH(OperationResult, result);
    QFETCH(QStringList, writes);
    QFETCH(QString, shown);

    FakeAudioEndpoints endpoints;
    // The host hands the fake endpoints to the page, which reads and writes through them.
    PageHost<microphoneSpeakerPage> host(&endpoints);
    QVERIFY(host.exposed());
    microphoneSpeakerPage *page = host.page();
    using Target = microphoneSpeakerPage::AudioTarget;
    // The first reading arrives on the event loop.
    QTRY_VERIFY(page->volume(Target::Speaker).has_value());
    // Both endpoints must have their first reading before the operation.
    QTRY_VERIFY(page->volume(Target::Microphone).has_value());
    // Writes made during startup are dropped, so only the operation's writes are compared.
    endpoints.writes.clear();
    // The spy is made after the first readings, so they are not counted as changes.
    QSignalSpy changed(page, &microphoneSpeakerPage::changed);

    const QStringList w = operation.split(QLatin1Char(' '));
    const Target target = w[1] == QLatin1String("mic") ? Target::Microphone : Target::Speaker;
    // A mute word of "1" mutes, and any other word unmutes.
    const OperationResult got = w[0] == QLatin1String("volume")
        ? page->setVolume(target, w[2].toInt(), Feedback::Quiet)
        : page->setMuted(target, w[2] == QLatin1String("1"), Feedback::Quiet);
    QCOMPARE(got, result);
    QCOMPARE(endpoints.writes, writes);

    // A missing reading shows as "-1 1", which no row expects, so an unread endpoint fails the
    // comparison.
    const auto describe = [page](Target t) {
        return QStringLiteral("%1 %2")
            .arg(page->volume(t).value_or(-1))
            .arg(int(page->muted(t).value_or(true)));
    };
    QCOMPARE(describe(Target::Microphone) + QLatin1Char(' ') + describe(Target::Speaker), shown);
    // Any state other than the fake's starting "50 0 50 0" counts as a change.
    const bool moved = shown != QLatin1String("50 0 50 0");
    QCOMPARE(changed.isEmpty(), !moved);
    // After a sent volume, the dial and the LCD of that endpoint show the new value.
    if (w[0] == QLatin1String("volume") && result == OperationResult::Sent) {
        const char *dial = target == Target::Microphone ? "microphoneAdjust" : "speakerAdjust";
        const char *lcd = target == Target::Microphone ? "microphoneLcdNumber" : "speakerLcdNumber";
        QCOMPARE(host.child<QDial>(dial)->value(), w[2].toInt());
        QCOMPARE(host.child<QLCDNumber>(lcd)->intValue(), w[2].toInt());
    }
    if (w[0] == QLatin1String("mute")) {
        const bool mute = w[2] == QLatin1String("1");
        // Mute checks the Disable button and unmute the Enable button of the endpoint.
        const char *button = target == Target::Microphone
            ? (mute ? "microphoneDisableButton" : "microphoneEnableButton")
            : (mute ? "speakerDisableButton" : "speakerEnableButton");
        QVERIFY(host.child<QPushButton>(button)->isChecked());
    }
    // Every call here uses Quiet, so no box may appear.
    QVERIFY(host.boxes.texts().isEmpty());
}

// A change made outside the page reaches it through the event loop and emits changed() once. A
// repeat of the same state emits nothing.
void tst_PageOperations::volumeFollowsOtherMixer()
{
    FakeAudioEndpoints endpoints;
    PageHost<microphoneSpeakerPage> host(&endpoints);
    microphoneSpeakerPage *page = host.page();
    using Target = microphoneSpeakerPage::AudioTarget;
    // The speaker's first reading of 50 must arrive before the spy starts.
    QTRY_COMPARE(page->volume(Target::Speaker), std::optional<int>(50));
    QSignalSpy changed(page, &microphoneSpeakerPage::changed);

    // Reports 0.75 and muted from outside. The page shows this on the speaker as 75 and true.
    endpoints.changeElsewhere(0, 0.75f, true);
    // QTRY keeps the event loop running until the notification has been handled.
    QTRY_COMPARE(changed.count(), 1);
    QCOMPARE(page->volume(Target::Speaker), std::optional<int>(75));
    QCOMPARE(page->muted(Target::Speaker), std::optional<bool>(true));
    // The same state again is no change.
    endpoints.changeElsewhere(0, 0.75f, true);
    // Waiting 50 ms lets a queued notification arrive. The count is then checked once, since a
    // QTRY cannot wait for something that must not happen.
    QTest::qWait(50);
    QCOMPARE(changed.count(), 1);
}

// Creates the application object and runs each private slot in turn, with each _data slot feeding
// its test.
QTEST_MAIN(tst_PageOperations)
#include "tst_pageoperations.moc"
