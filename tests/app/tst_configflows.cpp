// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's configuration flows: the start-up load, save and select.
#include "app/devicepresence.h"
#include "app/mainwindow.h"
#include "common/filesizelimit.h"
#include "common/wire.h"
#include "device/usermessage.h"
#include "fakeusbwatcher.h"
#include "model/profilestore.h"
#include "pages/effectpage.h"
#include "pages/equlizerpage.h"
#include "pages/surroundgeometry.h"
#include "settings/configfile.h"
#include "settings/languages.h"
#include "ui/userdialogs.h"
#include "virtual-headset/virtualheadset.h"

#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/stat.h>

// Drives a real MainWindow through its load, save and select flows. Every user message goes into
// m_boxes instead of a dialog, file choosing goes through a hook, and the headset is a virtual one
// whose reports can be counted.
class TestConfigFlows : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before all tests, so the settings made here hold for every test in the run.
    void initTestCase();
    void init();
    void cleanup();

    void saveWritesLanguageAndPageGroups();
    void failedSaveIsReportedAndOldFileKept();
    void selectLoadsSoundSettingsOnly();
    void cancelledSelectDoesNothing();
    void selectingWhatCannotBeReadChangesNothing_data();
    void selectingWhatCannotBeReadChangesNothing();
    void presetsReadProgramConfigWhateverWasSelected();
    void selectAcceptsAProfile();
    void startupWithoutHeadsetShowsSavedSettingsAndSendsNothing();
    void saveAfterHeadsetlessStartKeepsSavedSettings();
    void firstArrivalGetsWhatStartupWouldHaveSent();

private:
    MainWindow *makeWindow();
    void writeFile(const QString &path, const QByteArray &text);
    QSlider *band(int n) const;
    void arrive();

    QTemporaryDir m_appDir;
    // Created by makeWindow and deleted in cleanup or by the tests that need the window gone
    // earlier.
    MainWindow *m_window = nullptr;
    // Handed to the window by makeWindow. Nothing in this file deletes it.
    FakeUsbWatcher *m_watcher = nullptr;
    // The title and text of every user message, in the order they were shown.
    QList<QPair<QString, QString>> m_boxes;
};

void TestConfigFlows::initTestCase()
{
    // Registers the resources compiled into the binary, so the window's pictures and forms load in
    // the test.
    Q_INIT_RESOURCE(resources);
    // A save that leaves the program's folder must not reach the real per-user file.
    QStandardPaths::setTestModeEnabled(true);
    // Fixes the default locale, so the run does not depend on the machine's own.
    QLocale::setDefault(QLocale(QLocale::English));
}

void TestConfigFlows::init()
{
    // Reset and then attach, so each test starts with a fresh headset that is present. Tests that
    // want it away call reset again.
    VirtualHeadset::reset();
    VirtualHeadset::attach();
    m_boxes.clear();
    // Messages are caught here rather than shown, so no modal box blocks the run and each test can
    // count them.
    UserMessage::setHook([this](const QString &t, const QString &x) { m_boxes.append({t, x}); });
    // remove() deletes the whole folder and mkpath makes the same path again, empty, so no
    // config.ini carries over between tests.
    m_appDir.remove();
    QVERIFY(QDir().mkpath(m_appDir.path()));
    ConfigFile::setApplicationDirForTesting(m_appDir.path());
    // The texts compared here are the untranslated ones: a copy of the program installed on
    // this machine must not lend its translations to the window under test.
    Languages::setSearchDirsForTesting({m_appDir.path()});
}

void TestConfigFlows::cleanup()
{
    // The window goes before the overrides are undone, so anything it does while closing still
    // uses this test's folder and hooks.
    delete m_window;
    m_window = nullptr;
    // Empty hooks hand messages and file choosing back to the window's normal paths.
    UserMessage::setHook({});
    UserDialogs::setFileHook({});
    ConfigFile::setApplicationDirForTesting(QString());
    Languages::setSearchDirsForTesting({});
}

MainWindow *TestConfigFlows::makeWindow()
{
    m_watcher = new FakeUsbWatcher;
    m_window = new MainWindow(nullptr, m_watcher);
    return m_window;
}

// A failing QVERIFY here returns only from this helper. The test is marked failed, but the
// caller's next line still runs.
void TestConfigFlows::writeFile(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

QSlider *TestConfigFlows::band(int n) const
{
    // The sliders are named verticalSlider1 to verticalSlider10. In config.ini, band 1 is
    // slider32Hz, 2 is slider64Hz, 5 is slider500Hz and 10 is slider16000Hz.
    return m_window->findChild<QSlider *>(QStringLiteral("verticalSlider%1").arg(n));
}

void TestConfigFlows::saveWritesLanguageAndPageGroups()
{
    makeWindow();
    m_window->chooseGermanLanguage();
    band(1)->setValue(4);
    band(10)->setValue(-7);
    m_window->findChild<QPushButton *>("outdoorEffectButton")->setChecked(true);
    // Checked beforehand so the test can see that the save unchecks it.
    m_window->findChild<QPushButton *>("selectConfigButton")->setChecked(true);

    QTest::mouseClick(m_window->findChild<QPushButton *>("saveConfigButton"), Qt::LeftButton);

    // Exactly one message, the success box, with no extra warning before it.
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].first, QStringLiteral("SaveInfo"));
    QCOMPARE(m_boxes[0].second, QStringLiteral("save success"));
    QVERIFY(!m_window->findChild<QPushButton *>("selectConfigButton")->isChecked());

    // Read back with plain QSettings: the file is an ordinary INI file.
    QSettings written(m_appDir.filePath("config.ini"), QSettings::IniFormat);
    // The language key has no group prefix, so it sits in [General].
    QCOMPARE(written.value("language").toString(), QStringLiteral("german"));
    QCOMPARE(written.value("Equalizer/slider32Hz").toInt(), 4);
    QCOMPARE(written.value("Equalizer/slider16000Hz").toInt(), -7);
    QCOMPARE(written.value("Effect/currentEffect").toString(), QStringLiteral("outdoorEffect"));
    // The surround group is written even though the test never touched it.
    QVERIFY(written.childGroups().contains("7.1SoundSurround"));
}

void TestConfigFlows::failedSaveIsReportedAndOldFileKept()
{
    // The file the failed save must leave byte for byte as it was.
    const QByteArray old = "[General]\nlanguage=french\n";
    writeFile(m_appDir.filePath("config.ini"), old);
    makeWindow();
    // The file can be read but not written: the disk refuses the bytes, as a full one does
    // (for root too). A folder that refuses new files would not do: a config.ini the user
    // may write is then rewritten in place.
    {
        // The limit only holds inside this block. It is lifted before the file is checked and
        // before the later flows could write the file.
        FileSizeLimit limit(8);
        QTest::mouseClick(m_window->findChild<QPushButton *>("saveConfigButton"), Qt::LeftButton);
    }

    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes[0].first, QStringLiteral("SaveInfo"));
    QVERIFY2(m_boxes[0].second != QStringLiteral("save success"), qPrintable(m_boxes[0].second));
    // It names the file and why.
    QVERIFY2(m_boxes[0].second.contains(m_appDir.filePath("config.ini") + QStringLiteral(": ")),
             qPrintable(m_boxes[0].second));
    // The QVERIFY and QCOMPARE inside return only from the lambda. The test is still marked
    // failed.
    const auto unchanged = [&] {
        QFile file(m_appDir.filePath("config.ini"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
    };
    unchanged();
    // Nor is the failed save written behind the user's back once the file could be written:
    // by the next flow that opens the file, or when the window goes.
    delete ConfigFile::open(m_appDir.filePath("config.ini"));
    // The second preset button reads the file too, so it is another chance for a held-back save.
    QTest::mouseClick(m_window->findChild<QPushButton *>("setting2Button"), Qt::LeftButton);
    delete m_window;
    m_window = nullptr;
    unchanged();
    // Hidden files are counted too, so a leftover temporary or dot-file from the failed write
    // would also show up.
    QCOMPARE(QDir(m_appDir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
}

void TestConfigFlows::selectLoadsSoundSettingsOnly()
{
    // A file outside the program's folder, as a user would pick.
    QTemporaryDir elsewhere;
    const QString picked = elsewhere.filePath("mine.ini");
    writeFile(picked,
              "[General]\nlanguage=Arabic\n[Equalizer]\nslider64Hz=6\n[Effect]\ncurrentEffect="
              "livingRoom\n");
    makeWindow();
    // Captured so the test can show that select ignores the file's language=Arabic.
    const QString languageBefore = m_window->m_strLanguage;
    QString askedCaption;
    // Records the caption and filter asked for, and answers with the prepared file.
    UserDialogs::setFileHook([&](const QString &caption, const QString &, const QString &filter) {
        askedCaption = caption + "|" + filter;
        return picked;
    });
    // Drops the reports sent at start-up, so only what select sends is counted.
    VirtualHeadset::clearReports();

    QTest::mouseClick(m_window->findChild<QPushButton *>("selectConfigButton"), Qt::LeftButton);

    QCOMPARE(askedCaption, QStringLiteral("select configuration file|ini Files(*.ini)"));
    QCOMPARE(band(2)->value(), 6);
    QVERIFY(m_window->findChild<QPushButton *>("livingRoomEffectButton")->isChecked());
    // Only sound settings are taken from the chosen file.
    QCOMPARE(m_window->m_strLanguage, languageBefore);
    // One equalizer message (three reports) for the one band that changed; the effect sends
    // nothing.
    QVERIFY(VirtualHeadset::waitForReports(3, 3000));
    // After the three expected reports, a further 200 ms gives any extra report time to arrive
    // before the exact count is checked.
    QTest::qWait(200);
    QCOMPARE(VirtualHeadset::reportCount(), std::size_t(3));
    // Selecting a file loads it but saves nothing into the program's folder.
    QVERIFY(!QFileInfo::exists(m_appDir.filePath("config.ini")));
}

void TestConfigFlows::cancelledSelectDoesNothing()
{
    makeWindow();
    // An empty answer is how a cancelled file dialog reads.
    UserDialogs::setFileHook(
        [](const QString &, const QString &, const QString &) { return QString(); });
    // A value a load would overwrite, so a load that happened anyway would show.
    band(3)->setValue(2);
    QTest::mouseClick(m_window->findChild<QPushButton *>("selectConfigButton"), Qt::LeftButton);
    QCOMPARE(band(3)->value(), 2);
    QVERIFY(m_boxes.isEmpty());
}

void TestConfigFlows::selectingWhatCannotBeReadChangesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");

    QTest::newRow("FIFO") << "fifo"
                          << "not a regular file";
    QTest::newRow("device") << "device"
                            << "not a regular file";
    // 100 * 1000 * 1000 bytes is far over the 1 MiB (1048576 bytes) limit named in the reason.
    QTest::newRow("100 MB file") << "huge"
                                 << "larger than 1 MiB";
}

void TestConfigFlows::selectingWhatCannotBeReadChangesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);

    QTemporaryDir elsewhere;
    QString picked = elsewhere.filePath("picked.ini");
    if (kind == QLatin1String("fifo")) {
        // The FIFO has no writer, so reading it as a file could wait for ever. It is expected to
        // be refused as not a regular file.
        QCOMPARE(::mkfifo(QFile::encodeName(picked).constData(), 0600), 0);
    } else if (kind == QLatin1String("device")) {
        // A character device that never ends, refused for its type rather than its size.
        picked = QStringLiteral("/dev/zero");
    } else {
        writeFile(picked, "[Equalizer]\nslider32Hz=5\n");
        // Extends the file with zero bytes to 100,000,000. Its opening lines stay valid INI, so
        // only the size can reject it.
        QVERIFY(QFile::resize(picked, qint64(100) * 1000 * 1000));
    }
    makeWindow();
    band(3)->setValue(2);
    UserDialogs::setFileHook(
        [&](const QString &, const QString &, const QString &) { return picked; });
    // Moving band 3 sends one equalizer message of three reports. They are waited for and left to
    // settle before the count is cleared, so the final count of zero covers the select alone.
    QVERIFY(VirtualHeadset::waitForReports(3, 3000));
    QTest::qWait(200);
    VirtualHeadset::clearReports();
    m_boxes.clear();

    QTest::mouseClick(m_window->findChild<QPushButton *>("selectConfigButton"), Qt::LeftButton);

    QCOMPARE(m_boxes.size(), 1);
    // The message's title is the file dialog's caption.
    QCOMPARE(m_boxes[0].first, QStringLiteral("select configuration file"));
    QVERIFY2(m_boxes[0].second.contains(picked) && m_boxes[0].second.contains(reason),
             qPrintable(m_boxes[0].second));
    QCOMPARE(band(3)->value(), 2);
    QTest::qWait(200);
    QCOMPARE(VirtualHeadset::reportCount(), std::size_t(0));
}

// A saved profile is also a settings file: Load reads its sound groups as from any other.
void TestConfigFlows::selectAcceptsAProfile()
{
    QTemporaryDir elsewhere;
    // A profile store in its own temporary folder, away from the program's.
    const ProfileStore store(elsewhere.path());
    Profile profile;
    // Ten gains, one per band, each different, so a band read into the wrong slider would show.
    profile.equalizer = HeadsetMessages::Gains {1, 2, 3, 4, 5, 6, 7, 8, 9, -9};
    profile.environment = HeadsetMessages::Environment::LivingRoom;
    Profile::Surround surround;
    surround.on = true;
    surround.rotation = Profile::Rotation::Clockwise;
    surround.levels = {0, -1, -2, -3, 4, -5, -6, -7};
    surround.positions = QVector<QPointF>(8, QPointF(10, 20));
    profile.surround = surround;
    profile.noiseCancelling = true;
    QString error;
    // If the save fails, the store's error text becomes the failure message.
    QVERIFY2(store.save(QStringLiteral("Evening"), profile, error), qPrintable(error));
    makeWindow();
    UserDialogs::setFileHook([&](const QString &, const QString &, const QString &) {
        return store.filePath(QStringLiteral("Evening"));
    });

    QTest::mouseClick(m_window->findChild<QPushButton *>("selectConfigButton"), Qt::LeftButton);

    // No message of any kind: the profile is read like any settings file.
    QVERIFY(m_boxes.isEmpty());
    for (int n = 1; n <= 10; ++n) {
        // Band n holds gain n - 1, because the bands count from 1 and the gains from 0.
        QCOMPARE(band(n)->value(), (*profile.equalizer)[size_t(n - 1)]);
    }
    QVERIFY(m_window->findChild<QPushButton *>("livingRoomEffectButton")->isChecked());
    QVERIFY(m_window->findChild<QPushButton *>("switchSoundSurroundButton")->isChecked());
    // Each surround channel's slider is looked up by the name SurroundGeometry gives it.
    for (int channel = 0; channel < SurroundGeometry::ChannelCount; ++channel) {
        const char *slider = SurroundGeometry::channels()[size_t(channel)].slider;
        QCOMPARE(m_window->findChild<QSlider *>(slider)->value(), surround.levels[channel]);
    }
}

void TestConfigFlows::presetsReadProgramConfigWhateverWasSelected()
{
    // The program's own config.ini holds preset 1 with its 500 Hz band at -5.
    writeFile(m_appDir.filePath("config.ini"), "[EqualizerSetting1]\nslider500Hz=-5\n");
    QTemporaryDir elsewhere;
    const QString picked = elsewhere.filePath("other.ini");
    // The picked file has a different preset 1 (9) and an [Equalizer] group (32 Hz at 1).
    writeFile(picked, "[EqualizerSetting1]\nslider500Hz=9\n[Equalizer]\nslider32Hz=1\n");
    makeWindow();
    UserDialogs::setFileHook(
        [&](const QString &, const QString &, const QString &) { return picked; });
    QTest::mouseClick(m_window->findChild<QPushButton *>("selectConfigButton"), Qt::LeftButton);
    // The picked file's [Equalizer] group reached band 1.
    QCOMPARE(band(1)->value(), 1);

    QTest::mouseClick(m_window->findChild<QPushButton *>("setting1Button"), Qt::LeftButton);
    // Band 5 (500 Hz) shows -5, the program's preset rather than the picked file's 9.
    QCOMPARE(band(5)->value(), -5);
}

void TestConfigFlows::arrive()
{
    // The headset is attached before the arrival is injected, so the arrival's open finds it. A
    // zero delay makes the open run at once.
    VirtualHeadset::attach();
    m_window->devicePresence()->setArrivalOpenDelay(0);
    m_watcher->inject(UsbWatcher::Change::Arrival, QStringLiteral("USB#VID_3206&PID_4000#S1"));
}

namespace {
// Two equalizer bands and an effect, the settings a start is expected to show and send.
const QByteArray SavedSettings = "[Equalizer]\nslider32Hz=5\nslider16000Hz=-3\n"
                                 "[Effect]\ncurrentEffect=bathRoom\n";
}

void TestConfigFlows::startupWithoutHeadsetShowsSavedSettingsAndSendsNothing()
{
    // init attached a headset. Resetting here means the window starts without one.
    VirtualHeadset::reset();
    writeFile(m_appDir.filePath("config.ini"), SavedSettings);
    makeWindow();
    QCOMPARE(band(1)->value(), 5);
    QCOMPARE(band(10)->value(), -3);
    QVERIFY(m_window->findChild<QPushButton *>("bathRoomEffectButton")->isChecked());
    // Nothing is told and nothing sent while the headset is away.
    QVERIFY(m_boxes.isEmpty());
    VirtualHeadset::attach();
    // Nothing from the headsetless start reached the headset once it was attached.
    QCOMPARE(Wire::received(), QStringList());
}

void TestConfigFlows::saveAfterHeadsetlessStartKeepsSavedSettings()
{
    VirtualHeadset::reset();
    writeFile(m_appDir.filePath("config.ini"), SavedSettings);
    makeWindow();
    // Choosing a language saves nothing by itself; "save config" after it must keep the curve.
    m_window->chooseGermanLanguage();
    QTest::mouseClick(m_window->findChild<QPushButton *>("saveConfigButton"), Qt::LeftButton);

    QSettings written(m_appDir.filePath("config.ini"), QSettings::IniFormat);
    QCOMPARE(written.value("language").toString(), QStringLiteral("german"));
    // The curve read at the headsetless start is what gets saved, not an empty or default one.
    QCOMPARE(written.value("Equalizer/slider32Hz").toInt(), 5);
    QCOMPARE(written.value("Equalizer/slider16000Hz").toInt(), -3);
    QCOMPARE(written.value("Effect/currentEffect").toString(), QStringLiteral("bathRoom"));
}

void TestConfigFlows::firstArrivalGetsWhatStartupWouldHaveSent()
{
    writeFile(m_appDir.filePath("config.ini"), SavedSettings);
    // What a start with the headset present sends...
    makeWindow();
    // The messages sent by a start with the headset present, kept as the expected list.
    const QStringList startup = Wire::received();
    QVERIFY(!startup.isEmpty());
    delete m_window;
    m_window = nullptr;

    // ...is what its first arrival gets after a start without it, once.
    VirtualHeadset::reset();
    makeWindow();
    // The first arrival must receive exactly the start-up list.
    arrive();
    QCOMPARE(Wire::received(), startup);

    // A removal and a second arrival: nothing is sent again, and no message is shown.
    m_watcher->inject(UsbWatcher::Change::Removal, QStringLiteral("USB#VID_3206&PID_4000#S1"));
    arrive();
    QCOMPARE(Wire::received(), QStringList());
    QVERIFY(m_boxes.isEmpty());
}

QTEST_MAIN(TestConfigFlows)
#include "tst_configflows.moc"
