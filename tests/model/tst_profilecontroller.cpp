// SPDX-License-Identifier: GPL-3.0-or-later
// Profiles in the running program, on the model and the virtual headset: what an apply sends
// (read back from the headset's decoded log), what it does without the headset or with a
// damaged file, which profile is active and what ends it, and re-applying on arrival.

#include "common/devicetestsupport.h"
#include "model/headsetlink.h"
#include "model/headsetmodel.h"
#include "model/profilecontroller.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

using Departure = std::function<void(HeadsetModel *)>;

// Checks ProfileController over a HeadsetModel and a ControlLink bound to the CMainControl
// singleton, with the virtual headset on the far end. init builds fresh objects for each test: a
// profile folder in a temporary directory, the link, the model, the controller, then the message
// worker; cleanup destroys them in reverse order and resets the device link again. Tests that need
// the headset call attach first. What reached the headset is read back through
// VirtualHeadset::reports(), filtered by sentWords, and any message box is caught by the
// BoxRecorder. Departure rows carry a lambda that acts on the model.
Q_DECLARE_METATYPE(Profile)
Q_DECLARE_METATYPE(Departure)

namespace {

using Gains = HeadsetMessages::Gains;
using Outcome = ProfileController::Outcome;

// Ten gains, in the band order of CustomWords: the first, 3, is expected back as "32Hz +3dB" and
// the last, 12, as "16kHz +12dB".
const Gains Custom {3, 2, 1, 0, -1, -2, -3, -4, 5, 12};
// Expected closing report when Custom is sent, whether or not an environment is also set.
const char CustomWords[] = "EQ 32Hz +3dB 64Hz +2dB 125Hz +1dB 250Hz 0dB 500Hz -1dB 1kHz -2dB "
                           "2kHz -3dB 4kHz -4dB 8kHz +5dB 16kHz +12dB";
// Expected closing report when the Theater curve is sent, either from an unchanged Theater profile
// or from the environment alone.
const char TheaterWords[] = "EQ 32Hz +8dB 64Hz +8dB 125Hz +8dB 250Hz +8dB 500Hz +8dB 1kHz +8dB "
                            "2kHz 0dB 4kHz 0dB 8kHz 0dB 16kHz 0dB (theater)";

// Only mode, red and speed are set, so green and blue keep their defaults; Single with red 255 is
// expected to decode as "LED single 255,0,0".
Profile::Lighting lighting(Profile::Lighting::Mode mode, quint8 red, int speed)
{
    Profile::Lighting l;
    l.mode = mode;
    l.red = red;
    l.speed = speed;
    return l;
}

// Levels default to empty, and apply compares the model's levels only when a profile has some.
Profile::Surround surround(bool on, QVector<int> levels = {})
{
    Profile::Surround s;
    s.on = on;
    s.levels = std::move(levels);
    return s;
}

// Every part but an environment. Applied, it gives six reports: two band blocks and a closing
// curve report, then one each for surround, noise cancelling and lighting.
Profile everything()
{
    Profile p;
    p.equalizer = Custom;
    p.surround = surround(true, {-13, -4, 0, 4, -1, -2, -3, 2});
    p.noiseCancelling = true;
    p.lighting = lighting(Profile::Lighting::Mode::Single, 255, 0);
    return p;
}

// The decoded reports, one line per message: the equalizer's two band blocks are left out,
// its closing report names the whole curve.
QStringList sentWords()
{
    // Band block lines are dropped, so a curve counts as three reports but only one word line.
    QStringList words;
    for (const VirtualHeadset::Report &report : VirtualHeadset::reports()) {
        const QString line = QString::fromStdString(report.words);
        if (!line.startsWith(QLatin1String("EQ bands")) && line != QLatin1String("EQ block")) {
            words << line;
        }
    }
    return words;
}

} // namespace

class TestProfileController : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void apply_data();
    void apply();
    void applyWithoutHeadset();
    void applyDamaged();
    void activeEndsWithAnyDeparture_data();
    void activeEndsWithAnyDeparture();
    void saveTakesTheModelsState();
    void badNames_data();
    void badNames();
    void reapplyOnArrival();

private:
    // The headset attached, the worker running; waits until `count` more reports arrived.
    bool waitForReports(int count);
    void attach();

    // Held by unique_ptr so that init and cleanup can rebuild each object for every test.
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<ControlLink> m_link;
    std::unique_ptr<HeadsetModel> m_model;
    std::unique_ptr<ProfileController> m_profiles;
    // Records the text of each message box shown, and applyWithoutHeadset and apply check it.
    std::unique_ptr<TestSupport::BoxRecorder> m_boxes;
};

// The order matters: the model takes the link and the controller takes the model, and the worker
// starts only after all of them are wired.
void TestProfileController::init()
{
    // The device link is reset at the start and at the end of each test, so reports and state from
    // one test do not reach the next.
    TestSupport::resetDeviceLink();
    m_boxes = std::make_unique<TestSupport::BoxRecorder>();
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    m_link = std::make_unique<ControlLink>(CMainControl::getInstance());
    m_model = std::make_unique<HeadsetModel>(m_link.get());
    m_profiles = std::make_unique<ProfileController>(
        m_model.get(), ProfileStore(m_dir->filePath(QStringLiteral("profiles"))));
    CMainControl::getInstance()->startMsgTask();
}

void TestProfileController::cleanup()
{
    // Reverse order of creation: the controller goes before the model it points to, and the model
    // before the link.
    m_profiles.reset();
    m_model.reset();
    m_link.reset();
    m_boxes.reset();
    TestSupport::resetDeviceLink();
}

// The virtual headset is attached and the connection flag set before refreshConnected, so the
// model reads the headset as present.
void TestProfileController::attach()
{
    VirtualHeadset::attach();
    TestSupport::setHeadsetConnected(true);
    m_model->refreshConnected();
}

bool TestProfileController::waitForReports(int count)
{
    // Gives up after 5000 ms. The 100 ms wait after it lets any surplus report arrive, so the
    // exact-count checks that follow can see it.
    const bool arrived = VirtualHeadset::waitForReports(std::size_t(count), 5000);
    // Anything more would have followed by now.
    QTest::qWait(100);
    return arrived;
}

void TestProfileController::apply_data()
{
    QTest::addColumn<Profile>("profile");
    QTest::addColumn<int>("reports");
    QTest::addColumn<QStringList>("words");

    // Six reports but four word lines, because the two band blocks are filtered out.
    QTest::newRow("every part, once each, in order")
        << everything() << 6
        << QStringList {CustomWords, "surround on", "ENC on", "LED single 255,0,0"};

    // The profile's curve equals Theater's own, and only one curve is sent for the two: three
    // reports.
    Profile theater;
    theater.environment = HeadsetMessages::Environment::Theater;
    theater.equalizer = HeadsetMessages::environmentGains(HeadsetMessages::Environment::Theater);
    QTest::newRow("an environment with its own curve: one curve")
        << theater << 3 << QStringList {TheaterWords};

    // With no curve of its own, the environment's curve is sent.
    Profile environmentOnly;
    environmentOnly.environment = HeadsetMessages::Environment::Theater;
    QTest::newRow("an environment without a curve: its curve")
        << environmentOnly << 3 << QStringList {TheaterWords};

    // The curve differs from Theater's, so the profile's curve wins over the environment's.
    Profile departed = theater;
    departed.equalizer = Custom;
    QTest::newRow("an environment whose curve was changed: the profile's curve")
        << departed << 3 << QStringList {CustomWords};

    // No curve and no surround: two reports. Red 0 and speed 255 in breathing mode are expected to
    // decode as "LED breath P=50".
    Profile breathing;
    breathing.noiseCancelling = false;
    breathing.lighting = lighting(Profile::Lighting::Mode::Breathing, 0, 255);
    QTest::newRow("noise cancelling and breathing only")
        << breathing << 2 << QStringList {"ENC off", "LED breath P=50"};

    // Only the switch is sent, yet apply still checks that the model took the eight zero levels.
    Profile levelsOnly;
    levelsOnly.surround = surround(false, {0, 0, 0, 0, 0, 0, 0, 0});
    QTest::newRow("surround off; levels are not sent")
        << levelsOnly << 1 << QStringList {"surround off"};
}

void TestProfileController::apply()
{
    QFETCH(Profile, profile);
    QFETCH(int, reports);
    QFETCH(QStringList, words);
    attach();
    QString error;
    // The profile is written through the store and then applied by name. The spy is made after the
    // save, so it counts only the apply.
    QVERIFY(m_profiles->store().save(QStringLiteral("Game"), profile, error));
    QSignalSpy active(m_profiles.get(), &ProfileController::activeProfileChanged);

    const Outcome outcome = m_profiles->apply(QStringLiteral("Game"));
    QVERIFY2(outcome.ok(), qPrintable(outcome.message));
    QVERIFY(waitForReports(reports));
    // Compares the filtered words, then the raw count, so a doubled or stray report fails either
    // way.
    QCOMPARE(sentWords(), words);
    QCOMPARE(int(VirtualHeadset::reportCount()), reports);
    QCOMPARE(m_profiles->activeProfile(), QStringLiteral("Game"));
    QCOMPARE(active.count(), 1);
    // The applied profile must now match the model's state.
    QVERIFY(m_profiles->inEffect(profile));
    if (profile.surround && !profile.surround->levels.isEmpty()) {
        QCOMPARE(m_model->levels(), profile.surround->levels);
    }
    // A successful apply shows no message box.
    QVERIFY(m_boxes->texts().isEmpty());
}

// No attach here, so the controller sees no headset and must refuse before anything changes.
void TestProfileController::applyWithoutHeadset()
{
    QString error;
    QVERIFY(m_profiles->store().save(QStringLiteral("Game"), everything(), error));
    const HeadsetModel::State before = m_model->state();
    QSignalSpy changed(m_model.get(), &HeadsetModel::changed);

    const Outcome outcome = m_profiles->apply(QStringLiteral("Game"));
    QCOMPARE(outcome.kind, Outcome::NotConnected);
    QCOMPARE(m_boxes->texts(), QStringList {"device is not connected.."});
    // Lets any queued report arrive before the count is checked for zero.
    QTest::qWait(100);
    QCOMPARE(int(VirtualHeadset::reportCount()), 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(m_model->gains(), before.curve);
    QCOMPARE(m_profiles->activeProfile(), QString());

    // Quietly (the session bus): the same, without a box.
    m_boxes->clear();
    // The quiet apply must give the same outcome as the loud one, only without the box.
    QCOMPARE(m_profiles->apply(QStringLiteral("Game"), Feedback::Quiet).kind,
             Outcome::NotConnected);
    QVERIFY(m_boxes->texts().isEmpty());
}

// A valid file is made damaged by appending a group whose second line is not a key=value pair.
void TestProfileController::applyDamaged()
{
    attach();
    QString error;
    QVERIFY(m_profiles->store().save(QStringLiteral("Broken"), everything(), error));
    const QString path = m_profiles->store().filePath(QStringLiteral("Broken"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    file.write("[NoiseCancelling]\nthis is not a setting\n");
    file.close();

    const Outcome outcome = m_profiles->apply(QStringLiteral("Broken"));
    QCOMPARE(outcome.kind, Outcome::Damaged);
    // The error must name the file's path and a line, and nothing may be sent.
    QVERIFY2(outcome.message.contains(path), qPrintable(outcome.message));
    QVERIFY2(outcome.message.contains(QLatin1String("line")), qPrintable(outcome.message));
    QTest::qWait(100);
    QCOMPARE(int(VirtualHeadset::reportCount()), 0);
    QCOMPARE(m_profiles->activeProfile(), QString());

    // An unknown name gives NoProfile, not Damaged.
    QCOMPARE(m_profiles->apply(QStringLiteral("Nobody")).kind, Outcome::NoProfile);
}

void TestProfileController::activeEndsWithAnyDeparture_data()
{
    QTest::addColumn<Departure>("depart");
    QTest::addColumn<bool>("ends");

    using Model = HeadsetModel;
    // Band 0 is 3 in Custom, so setting it to -12 is a real change.
    QTest::newRow("one band") << Departure([](Model *m) { m->setBand(0, -12, Feedback::Quiet); })
                              << true;
    QTest::newRow("an environment") << Departure([](Model *m) {
        m->chooseEnvironment(HeadsetMessages::Environment::Outdoor, Feedback::Quiet);
    }) << true;
    QTest::newRow("surround") << Departure([](Model *m) { m->setSurround(false, Feedback::Quiet); })
                              << true;
    QTest::newRow("a channel level")
        << Departure([](Model *m) { m->setLevel(3, -13, Feedback::Quiet); }) << true;
    QTest::newRow("noise cancelling")
        << Departure([](Model *m) { m->setNoiseCancelling(false, Feedback::Quiet); }) << true;
    QTest::newRow("lighting") << Departure([](Model *m) { m->setBreathing(100, Feedback::Quiet); })
                              << true;
    QTest::newRow("the headset unplugged") << Departure([](Model *m) {
        VirtualHeadset::unplug();
        TestSupport::setHeadsetConnected(false);
        m->refreshConnected();
    }) << true;
    // What a profile does not hold leaves it in effect.
    QTest::newRow("the microphone")
        << Departure([](Model *m) { m->setAudio(HeadsetModel::AudioTarget::Microphone, 40, true); })
        << false;
    QTest::newRow("the same noise cancelling again")
        << Departure([](Model *m) { m->setNoiseCancelling(true, Feedback::Quiet); }) << false;
}

void TestProfileController::activeEndsWithAnyDeparture()
{
    QFETCH(Departure, depart);
    QFETCH(bool, ends);
    attach();
    QString error;
    QVERIFY(m_profiles->store().save(QStringLiteral("Game"), everything(), error));
    QVERIFY(m_profiles->apply(QStringLiteral("Game")).ok());
    QCOMPARE(m_profiles->activeProfile(), QStringLiteral("Game"));
    // Made after the apply, so the spy sees only what the departure emits: exactly one signal when
    // the profile ends, none when it stays.
    QSignalSpy active(m_profiles.get(), &ProfileController::activeProfileChanged);

    depart(m_model.get());
    QCOMPARE(m_profiles->activeProfile(), ends ? QString() : QStringLiteral("Game"));
    QCOMPARE(active.count(), ends ? 1 : 0);
}

// save reads the model's state, not the headset's: Bathroom, noise cancelling on, and
// single-breathing 0x00ff00 at speed 60.
void TestProfileController::saveTakesTheModelsState()
{
    attach();
    m_model->chooseEnvironment(HeadsetMessages::Environment::Bathroom, Feedback::Quiet);
    m_model->setNoiseCancelling(true, Feedback::Quiet);
    m_model->setSingleBreathing(0x00ff00, 60, Feedback::Quiet);

    // Saving makes the new profile the active one.
    QVERIFY(m_profiles->save(QStringLiteral("Bath")).ok());
    QCOMPARE(m_profiles->activeProfile(), QStringLiteral("Bath"));
    QCOMPARE(m_profiles->names(), QStringList {"Bath"});
    Profile saved;
    QString error;
    QVERIFY2(m_profiles->store().read(QStringLiteral("Bath"), saved, error), qPrintable(error));
    QCOMPARE(saved.environment, HeadsetMessages::Environment::Bathroom);
    QCOMPARE(saved.noiseCancelling, true);
    // The helper gives red 0 and speed 60; with green set to 255 and blue left at its default, the
    // expected colour is 0x00ff00.
    Profile::Lighting green = lighting(Profile::Lighting::Mode::SingleBreathing, 0, 60);
    green.green = 255;
    QCOMPARE(saved.lighting, green);
    QVERIFY(m_profiles->inEffect(saved));

    // Somewhere else, and back: the saved profile brings back what it held.
    m_model->setNoiseCancelling(false, Feedback::Quiet);
    m_model->setBand(9, 12, Feedback::Quiet);
    QCOMPARE(m_profiles->activeProfile(), QString());
    QVERIFY(m_profiles->apply(QStringLiteral("Bath")).ok());
    QCOMPARE(m_model->environment(), HeadsetMessages::Environment::Bathroom);
    QCOMPARE(m_model->noiseCancelling(), true);
    QCOMPARE(m_profiles->activeProfile(), QStringLiteral("Bath"));

    // Renaming the active one keeps it active under its new name; deleting it ends it.
    QVERIFY(m_profiles->rename(QStringLiteral("Bath"), QStringLiteral("Shower")).ok());
    QCOMPARE(m_profiles->activeProfile(), QStringLiteral("Shower"));
    QVERIFY(m_profiles->remove(QStringLiteral("Shower")).ok());
    QCOMPARE(m_profiles->activeProfile(), QString());
    QVERIFY(m_profiles->names().isEmpty());
}

// One row each for empty, slash, leading dot, control character and over-long; the store's own
// test covers more cases.
void TestProfileController::badNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("empty") << QString();
    QTest::newRow("a slash") << QStringLiteral("a/b");
    QTest::newRow("leading dot") << QStringLiteral("..");
    QTest::newRow("control character") << QStringLiteral("a\nb");
    QTest::newRow("65 characters") << QString(65, QLatin1Char('x'));
}

void TestProfileController::badNames()
{
    QFETCH(QString, name);
    attach();
    // "Good" is saved first, so the listing and the folder show that a refused name changed
    // nothing, and that the refused rename left Good.ini as the only file.
    QVERIFY(m_profiles->save(QStringLiteral("Good")).ok());
    QCOMPARE(m_profiles->save(name).kind, Outcome::BadName);
    QCOMPARE(m_profiles->apply(name).kind, Outcome::BadName);
    QCOMPARE(m_profiles->remove(name).kind, Outcome::BadName);
    QCOMPARE(m_profiles->rename(QStringLiteral("Good"), name).kind, Outcome::BadName);
    QCOMPARE(m_profiles->names(), QStringList {"Good"});
    QCOMPARE(QDir(m_profiles->store().directory()).entryList(QDir::Files),
             QStringList {"Good.ini"});
}

// The options file is in the temporary folder and does not exist yet, so the option starts off.
void TestProfileController::reapplyOnArrival()
{
    const QString options = m_dir->filePath(QStringLiteral("config.ini"));
    m_profiles->setOptionsFile(options);
    QVERIFY(!m_profiles->reapplyOnArrival());
    attach();
    // Choosing Theater sends its three curve reports and noise cancelling one more: four reports,
    // cleared before the arrival.
    m_model->chooseEnvironment(HeadsetMessages::Environment::Theater, Feedback::Quiet);
    m_model->setNoiseCancelling(true, Feedback::Quiet);
    QVERIFY(waitForReports(4));
    VirtualHeadset::clearReports();

    // Off (as the program always was): an arrival is sent nothing.
    QVERIFY(!m_profiles->headsetArrived());
    QTest::qWait(100);
    QCOMPARE(int(VirtualHeadset::reportCount()), 0);

    // On: the current settings, once; the option is kept in the settings file.
    m_profiles->setReapplyOnArrival(true);
    // Five reports: the three for the curve, then surround and noise cancelling. Surround was
    // never set here, so its current state, off, is sent.
    QVERIFY(m_profiles->headsetArrived());
    QVERIFY(waitForReports(5));
    QCOMPARE(sentWords(), (QStringList {TheaterWords, "surround off", "ENC on"}));
    // A second controller reading the same options file finds the option on, so
    // setReapplyOnArrival wrote it.
    ProfileController again(m_model.get(), m_profiles->store());
    again.setOptionsFile(options);
    QVERIFY(again.reapplyOnArrival());
}

QTEST_GUILESS_MAIN(TestProfileController)
#include "tst_profilecontroller.moc"
