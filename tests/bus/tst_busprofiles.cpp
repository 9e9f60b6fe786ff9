// SPDX-License-Identifier: GPL-3.0-or-later
// Profiles in the running program, seen from outside: the bus methods and properties through
// gdbus, headsetctl's profile commands through the bus, and the tray's quick settings, with
// the window up on the virtual headset (its pages show what was applied).
#include "app/busservice.h"
#include "app/devicepresence.h"
#include "app/fakeusbwatcher.h"
#include "app/mainwindow.h"
#include "app/trayquickmenu.h"
#include "bus/busmonitor.h"
#include "common/devicetestsupport.h"
#include "model/headsetmodel.h"
#include "model/profilecontroller.h"
#include "pages/soundsurround.h"
#include "platform/screenmetrics.h"

#include <QDBusConnection>
#include <QFile>
#include <QProcess>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Drives the running window, bus service, profile controller and tray menu from outside, all built
// once in initTestCase on a private session bus, and checks what the virtual headset received.
// Each case starts from init(): headset connected, queue drained, reports cleared and the profile
// directory removed, so no saved profile carries over from one case to the next. Calls go out
// through child processes (gdbus, headsetctl) started by run(), which keeps this thread's event
// loop turning so the service in this same process can answer. waitForQueueDrained() comes before
// clearing reports so that messages from earlier steps are not counted in the next comparison.
const QString Service = QStringLiteral("io.github.headset_companion.HeadsetCompanion");
const QString Path = QStringLiteral("/io/github/headset_companion/HeadsetCompanion");
const QString Interface = QStringLiteral("io.github.headset_companion.HeadsetCompanion1");

// Result of one child process: status is its exit code, or -1 when it did not exit normally
// (crashed, or killed after the timeout in run); out and err hold all of its standard output and
// error as UTF-8.
struct Finished
{
    int status = -1;
    QString out;
    QString err;
};

// One line per message the headset took: the equalizer's band blocks are left out.
QStringList sentWords()
{
    QStringList words;
    for (const VirtualHeadset::Report &report : VirtualHeadset::reports()) {
        const QString line = QString::fromStdString(report.words);
        // Lines starting "EQ bands" and lines equal to "EQ block" are dropped, so an equalizer
        // change shows up as a single "EQ ..." line; every other line is kept in the order the
        // headset took it.
        if (!line.startsWith(QLatin1String("EQ bands")) && line != QLatin1String("EQ block")) {
            words << line;
        }
    }
    return words;
}

} // namespace

// The window, service, controller and menu are all made once in initTestCase and shared by every
// case; the service, controller and menu get m_window as parent and go when cleanupTestCase
// deletes it.
class TestBusProfiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();

    void saveChangeApply();
    void refusals_data();
    void refusals();
    void activeProfileIsAnnounced();
    void headsetctlProfiles();
    void trayActsAsTheWindow_data();
    void trayActsAsTheWindow();
    void trayProfiles();
    void reapplyWhenPluggedIn();

private:
    Finished run(const QString &program, const QStringList &arguments,
                 const QStringList &environment = {});
    Finished gdbusCall(const QString &method, const QStringList &arguments = {});
    QString activeOverBus();
    void waitForQueueDrained();

    // Holds the bus, config and runtime directories and is the working directory; everything in it
    // goes with the test object.
    QTemporaryDir m_dir;
    // Stays empty when initTestCase skips before starting the bus server, and cleanupTestCase only
    // stops the server when it is set.
    QString m_busDir;
    MainWindow *m_window = nullptr;
    BusService *m_service = nullptr;
    ProfileController *m_profiles = nullptr;
    TrayQuickMenu *m_tray = nullptr;
    QMenu *m_menu = nullptr;
};

Finished TestBusProfiles::run(const QString &program, const QStringList &arguments,
                              const QStringList &environment)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const QString &entry : environment) {
        // Each entry is split at its first '=': section(1) keeps the rest, so "A=b=c" sets A to
        // "b=c"; an entry replaces the inherited value of the same name.
        env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    }
    process.setProcessEnvironment(env);
    // The spy exists before start() so a process that ends at once is still seen.
    QSignalSpy finished(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished));
    process.start(program, arguments);
    // The program answering lives in this thread: the event loop turns while we wait.
    if (!finished.wait(30000)) {
        // After 30 s without an answer the child is killed and reaped; its exit status is then not
        // NormalExit, so status comes back -1.
        process.kill();
        process.waitForFinished();
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

Finished TestBusProfiles::gdbusCall(const QString &method, const QStringList &arguments)
{
    // The "--" ends gdbus's own options, so every following argument is taken as a method
    // argument.
    return run(QStringLiteral("gdbus"),
               QStringList {"call", "--session", "--dest", Service, "--object-path", Path,
                            "--method", Interface + QLatin1Char('.') + method, "--"}
                   + arguments);
}

QString TestBusProfiles::activeOverBus()
{
    // gdbus prints the property in GVariant text as a variant in a tuple, e.g. "(<'Game'>,)";
    // "(<''>,)" means no profile is in effect. Trimming drops the trailing newline.
    const Finished reply
        = run(QStringLiteral("gdbus"),
              {"call", "--session", "--dest", Service, "--object-path", Path, "--method",
               "org.freedesktop.DBus.Properties.Get", Interface, "ActiveProfile"});
    return reply.out.trimmed();
}

void TestBusProfiles::waitForQueueDrained()
{
    // Polls the queue for up to 10 s; the 50 ms wait afterwards processes events once more before
    // reports are read or cleared.
    QTRY_COMPARE_WITH_TIMEOUT(CMainControl::getInstance()->queuedCount(), 0, 10000);
    QTest::qWait(50);
}

void TestBusProfiles::initTestCase()
{
    Q_INIT_RESOURCE(resources);
    // QSignalSpy needs the ExitStatus type registered to record QProcess::finished's second
    // argument.
    qRegisterMetaType<QProcess::ExitStatus>();
    QVERIFY(m_dir.isValid());
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    // The whole suite is skipped before the bus server is started, so m_busDir stays empty and
    // cleanup stops nothing.
    for (const char *tool : {"gdbus", "dbus-daemon", "stdbuf"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
            QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
        }
    }
    m_busDir = m_dir.filePath(QStringLiteral("bus"));
    QProcess server;
    server.start(qEnvironmentVariable("HC_SOURCE_DIR")
                     + QStringLiteral("/scripts/session-bus-test-server"),
                 {QStringLiteral("start"), m_busDir});
    QVERIFY(server.waitForFinished(20000));
    QVERIFY2(server.exitCode() == 0, server.readAllStandardError().constData());
    // The script prints the bus address; it is set before sessionBus() is first used in this
    // process and is inherited by every child through systemEnvironment() in run().
    qputenv("DBUS_SESSION_BUS_ADDRESS", server.readAllStandardOutput().trimmed());

    QDir::setCurrent(m_dir.path());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
    const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(runtime));
    // The runtime directory is made owner-only, as XDG_RUNTIME_DIR requires.
    QVERIFY(QFile::setPermissions(
        runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    ScreenMetrics::setWidthOverride(1920);

    TestSupport::resetDeviceLink();
    VirtualHeadset::attach();
    // The watcher reports one device already present when the window starts.
    auto *watcher = new FakeUsbWatcher({QStringLiteral("usb#vid_3206&pid_4000#0001")});
    m_window = new MainWindow(nullptr, watcher);
    watcher->setParent(m_window);
    // With no delay, an arrival opens the headset at once, which reapplyWhenPluggedIn relies on.
    m_window->devicePresence()->setArrivalOpenDelay(0);
    m_service = new BusService(m_window->model(), m_window->configFlows(), m_window);
    // As main() composes them.
    m_profiles = new ProfileController(m_window->model(), ProfileStore(), m_window);
    m_service->setProfiles(m_profiles);
    // Without this connection the controller never hears of a plugged-in headset, and reapply on
    // arrival would send nothing.
    connect(m_window->devicePresence(), &DevicePresence::arrivedHeadsetOpened, m_profiles,
            &ProfileController::headsetArrived);
    m_tray = new TrayQuickMenu(m_window->model(), m_profiles, m_window, m_window);
    m_menu = new QMenu(m_window);
    m_menu->addAction(QStringLiteral("MinWin"));
    m_tray->fill(m_menu);
    // Registered only after the controller is set, so the first bus call already finds profiles.
    QVERIFY(m_service->registerOn(QDBusConnection::sessionBus()));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestBusProfiles::cleanupTestCase()
{
    // Deleting the window also deletes the objects made with it as parent.
    delete m_window;
    TestSupport::resetDeviceLink();
    if (!m_busDir.isEmpty()) {
        QProcess::execute(qEnvironmentVariable("HC_SOURCE_DIR")
                              + QStringLiteral("/scripts/session-bus-test-server"),
                          {QStringLiteral("stop"), m_busDir});
    }
}

void TestBusProfiles::init()
{
    // The virtual headset back in its normal mode and the link up, as a case may have dropped it
    // (refusals' no-headset row, trayActsAsTheWindow).
    VirtualHeadset::setOpenMode(VirtualHeadset::OpenMode::Ok);
    TestSupport::setHeadsetConnected(true);
    m_window->model()->refreshConnected();
    waitForQueueDrained();
    VirtualHeadset::clearReports();
    // An empty store at the start of each case, so ListProfiles and the tray list only show what
    // the case saved.
    QDir(m_profiles->store().directory()).removeRecursively();
}

// Saved over the bus, departed from over the bus, applied over the bus: the headset gets each
// part once, the window shows it, and ActiveProfile says which one is in effect.
void TestBusProfiles::saveChangeApply()
{
    QCOMPARE(gdbusCall(QStringLiteral("SetEnvironment"), {"theater"}).status, 0);
    QCOMPARE(gdbusCall(QStringLiteral("SetSurround"), {"true"}).status, 0);
    QCOMPARE(gdbusCall(QStringLiteral("SetNoiseCancelling"), {"true"}).status, 0);
    QCOMPARE(gdbusCall(QStringLiteral("SetLightingSingle"), {"00ff00"}).status, 0);
    QCOMPARE(gdbusCall(QStringLiteral("SaveProfile"), {"Game"}).status, 0);
    QVERIFY(QFile::exists(m_profiles->store().filePath(QStringLiteral("Game"))));
    // The profile just saved is the one in effect.
    QCOMPARE(activeOverBus(), QStringLiteral("(<'Game'>,)"));
    QCOMPARE(gdbusCall(QStringLiteral("ListProfiles")).out.trimmed(),
             QStringLiteral("(['Game'],)"));

    QCOMPARE(gdbusCall(QStringLiteral("SetSurround"), {"false"}).status, 0);
    QCOMPARE(gdbusCall(QStringLiteral("SetEnvironment"), {"outdoor"}).status, 0);
    // Any change away from the saved settings clears ActiveProfile to the empty name.
    QCOMPARE(activeOverBus(), QStringLiteral("(<''>,)"));
    waitForQueueDrained();
    VirtualHeadset::clearReports();

    const Finished apply = gdbusCall(QStringLiteral("ApplyProfile"), {"Game"});
    QVERIFY2(apply.status == 0, qPrintable(apply.err));
    waitForQueueDrained();
    // Applying sends each part once, in this order: equalizer for the environment, surround, noise
    // cancelling, lighting.
    QCOMPARE(sentWords(),
             (QStringList {"EQ 32Hz +8dB 64Hz +8dB 125Hz +8dB 250Hz +8dB 500Hz +8dB 1kHz +8dB "
                           "2kHz 0dB 4kHz 0dB 8kHz 0dB 16kHz 0dB (theater)",
                           "surround on", "ENC on", "LED single 0,255,0"}));
    QVERIFY(m_window->surroundPage()->surroundOn());
    QCOMPARE(m_window->model()->environment(), HeadsetMessages::Environment::Theater);
    QCOMPARE(activeOverBus(), QStringLiteral("(<'Game'>,)"));

    QCOMPARE(gdbusCall(QStringLiteral("RenameProfile"), {"Game", "Play"}).status, 0);
    // Renaming the profile in effect keeps it in effect under the new name; deleting it leaves
    // none.
    QCOMPARE(activeOverBus(), QStringLiteral("(<'Play'>,)"));
    QCOMPARE(gdbusCall(QStringLiteral("DeleteProfile"), {"Play"}).status, 0);
    QCOMPARE(activeOverBus(), QStringLiteral("(<''>,)"));
    // With no elements gdbus cannot infer the type, so it prints the empty string array as "@as
    // []".
    QCOMPARE(gdbusCall(QStringLiteral("ListProfiles")).out.trimmed(), QStringLiteral("(@as [],)"));
}

void TestBusProfiles::refusals_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QString>("says");

    // Every row but the last expects InvalidArgs; `says` is a piece of text the error message must
    // contain.
    const QString invalid = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
    QTest::newRow("a name with a slash")
        << "ApplyProfile" << QStringList {"../Game"} << invalid << "/";
    QTest::newRow("save under a hidden name")
        << "SaveProfile" << QStringList {".Game"} << invalid << ".";
    QTest::newRow("no such profile")
        << "ApplyProfile" << QStringList {"Nobody"} << invalid << "Nobody";
    // "Broken" is saved and then damaged in refusals() by appending a line that is not a setting.
    QTest::newRow("a damaged profile")
        << "ApplyProfile" << QStringList {"Broken"} << invalid << "Broken.ini";
    QTest::newRow("rename onto a taken name")
        << "RenameProfile" << QStringList {"Game", "Broken"} << invalid << "Broken";
    // For this row refusals() drops the connection before the call, chosen by the error name
    // ending in NotConnected.
    QTest::newRow("no headset") << "ApplyProfile" << QStringList {"Game"}
                                << Interface + QStringLiteral(".Error.NotConnected") << "headset";
}

void TestBusProfiles::refusals()
{
    QFETCH(QString, method);
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    QFETCH(QString, says);
    // No box may open for any refusal: a bus refusal is answered only with the error.
    TestSupport::BoxRecorder boxes;
    QVERIFY(m_profiles->save(QStringLiteral("Game")).ok());
    QVERIFY(m_profiles->save(QStringLiteral("Broken")).ok());
    QFile broken(m_profiles->store().filePath(QStringLiteral("Broken")));
    QVERIFY(broken.open(QIODevice::Append));
    // Appended after a valid save, so the file exists but fails to load.
    broken.write("[Surround]\nthis is not a setting\n");
    broken.close();
    if (error.endsWith(QLatin1String("NotConnected"))) {
        TestSupport::setHeadsetConnected(false);
        m_window->model()->refreshConnected();
    }
    // Snapshot of the store so the check after the call can show no file was added, removed or
    // renamed.
    const QStringList before = QDir(m_profiles->store().directory()).entryList(QDir::Files);
    waitForQueueDrained();
    VirtualHeadset::clearReports();

    const Finished call = gdbusCall(method, arguments);
    QVERIFY(call.status != 0);
    QVERIFY2(call.err.contains(error), qPrintable(call.err));
    QVERIFY2(call.err.contains(says), qPrintable(call.err));
    // Gives a stray message 100 ms to reach the headset before the count is checked.
    QTest::qWait(100);
    QCOMPARE(int(VirtualHeadset::reportCount()), 0);
    QCOMPARE(QDir(m_profiles->store().directory()).entryList(QDir::Files), before);
    QVERIFY(boxes.texts().isEmpty());
}

void TestBusProfiles::activeProfileIsAnnounced()
{
    BusMonitor monitor(Service, Path);
    // The monitor must be listening before the save, or the PropertiesChanged signal could go out
    // unseen.
    QVERIFY(monitor.waitUntilListening());
    QCOMPARE(gdbusCall(QStringLiteral("SaveProfile"), {"Music"}).status, 0);
    QByteArray seen;
    // Output is gathered across reads because the signal text can arrive in pieces.
    QTRY_VERIFY2_WITH_TIMEOUT((seen += monitor.read()).contains("'ActiveProfile': <'Music'>"),
                              seen.constData(), 10000);
    QVERIFY2(seen.contains("'Profiles': <['Music']>"), seen.constData());
    // A click in the window that departs from it.
    m_window->surroundPage()->setSurround(!m_window->surroundPage()->surroundOn());
    QTRY_VERIFY2_WITH_TIMEOUT((seen += monitor.read()).contains("'ActiveProfile': <''>"),
                              seen.constData(), 10000);
}

// headsetctl's profile commands reach the running program through the bus.
void TestBusProfiles::headsetctlProfiles()
{
    const QString headsetctl = qEnvironmentVariable("HEADSETCTL");
    const QStringList environment
        = {QStringLiteral("LD_PRELOAD=") + qEnvironmentVariable("HC_VIRTUAL_HEADSET"),
           QStringLiteral("VHS_PATH_STYLE=windows"),
           QStringLiteral("ASAN_OPTIONS=verify_asan_link_order=0")};
    // Names sort as saved, so the list order is known and the last one saved is in effect.
    for (const char *name : {"a-quiet", "b-game", "c-music"}) {
        const Finished save = run(headsetctl, {"profile", "save", name}, environment);
        QVERIFY2(save.status == 0, qPrintable(save.err));
    }
    QCOMPARE(m_profiles->activeProfile(), QStringLiteral("c-music"));
    QCOMPARE(run(headsetctl, {"profile", "list"}, environment).out,
             QStringLiteral("a-quiet\nb-game\nc-music\n"));

    // Round at the end, and back.
    Finished next = run(headsetctl, {"profile", "next"}, environment);
    // "next" from the last name wraps round to the first; "prev" from there goes back to the last.
    QVERIFY2(next.status == 0, qPrintable(next.err));
    QCOMPARE(m_profiles->activeProfile(), QStringLiteral("a-quiet"));
    next = run(headsetctl, {"profile", "prev"}, environment);
    QCOMPARE(m_profiles->activeProfile(), QStringLiteral("c-music"));

    const Finished missing = run(headsetctl, {"profile", "apply", "nobody"}, environment);
    // A missing profile makes headsetctl exit with 8, and the profile in effect stays as it was.
    QCOMPARE(missing.status, 8);
    QCOMPARE(m_profiles->activeProfile(), QStringLiteral("c-music"));
}

void TestBusProfiles::trayActsAsTheWindow_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("words");

    QTest::newRow("environment") << "Environment/living room"
                                 << QStringList {"EQ 32Hz +7dB 64Hz +7dB 125Hz +7dB 250Hz "
                                                 "+7dB 500Hz +7dB 1kHz +7dB 2kHz +7dB 4kHz "
                                                 "+7dB 8kHz +7dB 16kHz +7dB (living room)"};
    QTest::newRow("surround") << "Surround" << QStringList {"surround on"};
    QTest::newRow("noise cancelling") << "Noise cancelling" << QStringList {"ENC on"};
}

void TestBusProfiles::trayActsAsTheWindow()
{
    QFETCH(QString, item);
    QFETCH(QStringList, words);
    HeadsetModel *model = m_window->model();
    // Everything turned off quietly and saved as "Plain", so each tray item turns one setting on
    // and sends exactly one message, and doing so departs from Plain.
    model->chooseEnvironment(HeadsetMessages::Environment::NoEffect, Feedback::Quiet);
    model->setSurround(false, Feedback::Quiet);
    model->setNoiseCancelling(false, Feedback::Quiet);
    QVERIFY(m_profiles->save(QStringLiteral("Plain")).ok());
    waitForQueueDrained();
    VirtualHeadset::clearReports();

    QAction *action = nullptr;
    if (item.startsWith(QLatin1String("Environment/"))) {
        // By what it does, not its caption: that is in whichever language is installed.
        for (QAction *a : m_tray->environmentMenu()->actions()) {
            // Found through the action's data, the environment's number; if several match, the
            // last one is used.
            if (a->data().toInt() == int(HeadsetMessages::Environment::LivingRoom)) {
                action = a;
            }
        }
    } else {
        action = item == QLatin1String("Surround") ? m_tray->surroundAction()
                                                   : m_tray->noiseCancellingAction();
    }
    QVERIFY(action);
    action->trigger();
    waitForQueueDrained();
    QCOMPARE(sentWords(), words);
    QVERIFY(action->isChecked());
    // The tray change departs from Plain, so no profile is in effect.
    QCOMPARE(m_profiles->activeProfile(), QString());

    // The check follows the model when the window turns it back.
    m_window->surroundPage()->setSurround(false);
    model->setNoiseCancelling(false, Feedback::Quiet);
    model->chooseEnvironment(HeadsetMessages::Environment::NoEffect, Feedback::Quiet);
    QVERIFY(!action->isChecked());

    // Without the headset: the window's box, nothing sent, the check stays off.
    TestSupport::BoxRecorder boxes;
    // The queue is drained before unplugging so nothing already queued goes out during the check.
    waitForQueueDrained();
    VirtualHeadset::unplug();
    // The guard plugs the headset back in even when a check below returns early; init() only
    // reconnects the link and does not attach a headset.
    const auto plugBackIn = qScopeGuard([] { VirtualHeadset::attach(); });
    TestSupport::setHeadsetConnected(false);
    model->refreshConnected();
    VirtualHeadset::clearReports();
    action->trigger();
    QTRY_COMPARE(boxes.texts(), QStringList {"device is not connected.."});
    QCOMPARE(int(VirtualHeadset::reportCount()), 0);
    QVERIFY(!action->isChecked());
}

void TestBusProfiles::trayProfiles()
{
    QVERIFY(m_profiles->save(QStringLiteral("One")).ok());
    // Flipping surround makes "Two" differ from "One"; saving it from the tray puts "Two" in
    // effect.
    m_window->surroundPage()->setSurround(!m_window->surroundPage()->surroundOn());
    m_tray->saveCurrentSettings(QStringLiteral("Two"));
    QStringList shown;
    QString checked;
    // Only checkable actions are profile entries; other items in the menu are skipped, and at most
    // the last checked one is remembered.
    const auto look = [&] {
        shown.clear();
        checked.clear();
        for (QAction *a : m_tray->profilesMenu()->actions()) {
            if (a->isCheckable()) {
                shown << a->text();
                if (a->isChecked()) {
                    checked = a->text();
                }
            }
        }
    };
    look();
    QCOMPARE(shown, (QStringList {"One", "Two"}));
    QCOMPARE(checked, QStringLiteral("Two"));

    for (QAction *a : m_tray->profilesMenu()->actions()) {
        if (a->text() == QLatin1String("One")) {
            // Triggering a profile entry applies it and checks that entry instead.
            a->trigger();
            break;
        }
    }
    look();
    QCOMPARE(checked, QStringLiteral("One"));
    QCOMPARE(m_profiles->activeProfile(), QStringLiteral("One"));

    // A change from the window: no profile is checked any more.
    m_window->surroundPage()->setSurround(!m_window->surroundPage()->surroundOn());
    look();
    QCOMPARE(checked, QString());
}

// The option on: a headset plugged in gets the settings in force once; off: nothing.
void TestBusProfiles::reapplyWhenPluggedIn()
{
    HeadsetModel *model = m_window->model();
    model->chooseEnvironment(HeadsetMessages::Environment::Theater, Feedback::Quiet);
    model->setSurround(true, Feedback::Quiet);
    model->setNoiseCancelling(true, Feedback::Quiet);
    model->setSingleColour(0x0000ff, Feedback::Quiet);
    // Found as a child because initTestCase made the window its parent.
    auto *watcher = m_window->findChild<FakeUsbWatcher *>();
    QVERIFY(watcher);
    const QString device = QStringLiteral("USB#VID_3206&PID_4000#0001");
    // A removal followed by an arrival of the same device, as unplugging and plugging in again;
    // the arrival reaches the controller through arrivedHeadsetOpened.
    const auto plugInAgain = [&] {
        watcher->inject(UsbWatcher::Change::Removal, device);
        watcher->inject(UsbWatcher::Change::Arrival, device);
        waitForQueueDrained();
    };

    for (const bool on : {true, false}) {
        // Set to the opposite first, since triggering a checkable action flips it: the flip lands
        // on `on` and goes through the tray's own handler.
        m_tray->reapplyAction()->setChecked(!on);
        m_tray->reapplyAction()->trigger();
        QCOMPARE(m_profiles->reapplyOnArrival(), on);
        waitForQueueDrained();
        VirtualHeadset::clearReports();
        plugInAgain();
        // With the option on, the settings set at the top go out once, in the same order as
        // ApplyProfile's; with it off, nothing is sent.
        const QStringList expected = on
            ? QStringList {"EQ 32Hz +8dB 64Hz +8dB 125Hz +8dB 250Hz +8dB 500Hz +8dB 1kHz +8dB "
                           "2kHz 0dB 4kHz 0dB 8kHz 0dB 16kHz 0dB (theater)",
                           "surround on", "ENC on", "LED single 0,0,255"}
            : QStringList {};
        QCOMPARE(sentWords(), expected);
    }
}

QTEST_MAIN(TestBusProfiles)
#include "tst_busprofiles.moc"
