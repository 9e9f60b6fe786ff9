// SPDX-License-Identifier: GPL-3.0-or-later
// The running program on the session bus. The window lives in this process on the virtual
// headset; the callers are other processes (gdbus, busctl, headsetctl), so every call crosses
// a real bus: the suite's own, started by scripts/session-bus-test-server.
#include "app/busservice.h"
#include "app/devicepresence.h"
#include "app/fakeusbwatcher.h"
#include "app/mainwindow.h"
#include "bus/busmonitor.h"
#include "common/devicetestsupport.h"
#include "device/devicewriterlock.h"
#include "device/headsetmessages.h"
#include "model/eqexport.h"
#include "pages/app_led.h"
#include "pages/effectpage.h"
#include "pages/equlizerpage.h"
#include "pages/microphonespeakerpage.h"
#include "pages/soundsurround.h"
#include "platform/screenmetrics.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>
#include <QtTest>

#include <algorithm>
#include <optional>
#include <vector>

#include <sys/stat.h>

namespace Msg = HeadsetMessages;

namespace {

// The bus name, object path and interface every call in the suite addresses; the program's
// BusService registers them on the session connection in initTestCase.
const QString Service = QStringLiteral("io.github.headset_companion.HeadsetCompanion");
const QString Path = QStringLiteral("/io/github/headset_companion/HeadsetCompanion");
const QString Interface = QStringLiteral("io.github.headset_companion.HeadsetCompanion1");

// What a client process left behind: status is the exit code of a normal exit and -1 when the
// process crashed or was killed after runClient's 30 s wait; out and err are its output decoded as
// UTF-8.
struct Finished
{
    int status = -1;
    QString out;
    QString err;
};

// The reports a message becomes on the wire, as hex: one per simple command, three for the
// composite equalizer message.
QString frame(quint8 command, const QByteArray &payload)
{
    // A report is a fixed four-byte start, the command, the payload's length, the payload and a
    // checksum: the sum of every byte before it, modulo 256. For command 0x10 with no payload that
    // is 4F 30 80 18 10 00, whose sum 79+48+128+24+16+0 = 295 gives 295-256 = 39, so the report
    // reads "4F 30 80 18 10 00 27".
    QByteArray report = QByteArray::fromHex("4F308018");
    report.append(char(command)).append(char(payload.size())).append(payload);
    quint8 sum = 0;
    for (char byte : report) {
        sum = quint8(sum + quint8(byte));
    }
    report.append(char(sum));
    // Spaced, upper-case hex, the same form wire() gives, so the two lists compare entry by entry.
    return QString::fromLatin1(report.toHex(' ').toUpper());
}

// Turns messages as the Msg builders make them (command byte, length byte, payload) into the
// reports expected on the wire.
QStringList framesOf(const QList<QByteArray> &messages)
{
    QStringList frames;
    for (const QByteArray &message : messages) {
        // A 0x21 message is cut at fixed offsets: bytes 2 to 39 and 42 to 79 become two 0x21
        // reports and bytes 82 to 87 one 0x31 report; bytes 0-1, 40-41 and 80-81 go into no
        // payload, so the message must be at least 88 bytes long.
        if (quint8(message.at(0)) == 0x21) {
            frames << frame(0x21, message.mid(2, 38)) << frame(0x21, message.mid(42, 38))
                   << frame(0x31, message.mid(82, 6));
        } else {
            // Any other message is one report whose payload length is byte 1; a list with no
            // messages gives no frames, which is what SetSurroundLevel's row expects.
            frames << frame(quint8(message.at(0)), message.mid(2, quint8(message.at(1))));
        }
    }
    return frames;
}

// Everything the virtual headset received since the last clearReports, one entry per report,
// oldest first.
QStringList wire()
{
    QStringList frames;
    for (const VirtualHeadset::Report &report : VirtualHeadset::reports()) {
        frames << QString::fromLatin1(
            QByteArray(reinterpret_cast<const char *>(report.bytes.data()),
                       int(report.bytes.size()))
                .toHex(' ')
                .toUpper());
    }
    return frames;
}

// Values go into the front of a zero-filled array, so a shorter list leaves the remaining bands at
// 0.
Msg::Gains gainsOf(std::initializer_list<int> values)
{
    Msg::Gains gains {};
    std::copy(values.begin(), values.end(), gains.begin());
    return gains;
}

// Wraps the list as a QList<int>, the type the property comparison below casts both sides to.
QVariant intList(std::initializer_list<int> values)
{
    return QVariant::fromValue(QList<int>(values));
}

} // namespace

// Runs the program's window and its bus service in this process against a private bus; every test
// then drives it from outside through gdbus, busctl, headsetctl or a second connection, and checks
// the reports the virtual headset got, the properties and that no message box appeared.
class TestBus : public QObject
{
    Q_OBJECT

private slots:
    // Called once before all tests: starts the private bus and builds the window and the service
    // on it.
    void initTestCase();
    void cleanupTestCase();
    // Called before every test function and before each data row of it.
    void init();

    void methodsReachTheHeadsetAndThePage_data();
    void methodsReachTheHeadsetAndThePage();
    void sameBytesAsTheMouse_data();
    void sameBytesAsTheMouse();
    void badArgumentsSendNothing_data();
    void badArgumentsSendNothing();
    void failuresAreErrorsNotBoxes_data();
    void failuresAreErrorsNotBoxes();
    void quietCallersNeverGetABox_data();
    void quietCallersNeverGetABox();
    void busctlReadsTheProperties();
    void introspectionIsTheInstalledDescription();
    void monitorHearsASignalSentOnceListening();
    void changesAreAnnounced_data();
    void changesAreAnnounced();
    void anotherMixerIsAnnounced();
    void burstOfCalls();
    void largeCallLeavesTheBusListening_data();
    void largeCallLeavesTheBusListening();
    void applyAndSave();
    void importEqualizer();
    void applyConfigNeedsAReadableFile_data();
    void applyConfigNeedsAReadableFile();
    void versionQuery();
    void versionQueryWaitsForAnotherWriter();
    void manyVersionQueriesShareOneWorker();
    void headsetctlSameEitherWay_data();
    void headsetctlSameEitherWay();
    void headsetctlWorksOutTheState_data();
    void headsetctlWorksOutTheState();
    void headsetctlStatus();
    void headsetctlWatch();
    void nameTakenLeavesTheProgramRunning();

private:
    // Starts a program and waits for it with the event loop turning, so the in-process service can
    // answer it.
    Finished runClient(const QString &program, const QStringList &arguments,
                       const QStringList &environment = {});
    // gdbus call on the program's interface; the arguments are in GVariant text form, such as
    // "'theater'" or "[1, 2]".
    Finished gdbusCall(const QString &method, const QStringList &arguments = {});
    QVariant property(const QString &name);
    // Returns once the worker's queue is empty and its last reports have had time to arrive.
    void waitForQueueDrained();

    // Holds the bus folder, the config and runtime folders, and every file the tests write; it
    // goes away with the test object.
    QTemporaryDir m_dir;
    QString m_busDir;
    // Owns the fake watcher and the bus service through Qt parenting, so deleting it in
    // cleanupTestCase frees all three.
    MainWindow *m_window = nullptr;
    BusService *m_service = nullptr;
};

Finished TestBus::runClient(const QString &program, const QStringList &arguments,
                            const QStringList &environment)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Each entry is "NAME=VALUE", split at the first '=' so a value may itself contain '='; an
    // entry with no '=' sets NAME to an empty value.
    for (const QString &entry : environment) {
        env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    }
    process.setProcessEnvironment(env);
    // The spy exists before start() so that a fast client's finish cannot be missed.
    QSignalSpy finished(&process, qOverload<int, QProcess::ExitStatus>(&QProcess::finished));
    process.start(program, arguments);
    // The program answering it lives in this thread: keep the event loop turning meanwhile.
    if (!finished.wait(30000)) {
        // A client still running after 30 s is killed; its exit then counts as a crash and status
        // becomes -1.
        process.kill();
        process.waitForFinished();
    }
    return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
            QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

Finished TestBus::gdbusCall(const QString &method, const QStringList &arguments)
{
    // The "--" ends gdbus's own options, so that arguments such as "-1" or "-13" reach the method
    // as numbers and are not read as options; a refused call makes gdbus exit with 1, which the
    // tests expect.
    return runClient(QStringLiteral("gdbus"),
                     QStringList {"call", "--session", "--dest", Service, "--object-path", Path,
                                  "--method", Interface + QLatin1Char('.') + method, "--"}
                         + arguments);
}

QVariant TestBus::property(const QString &name)
{
    // Read in-process from the service's property map, not over the bus; a name not in the map
    // gives an invalid QVariant.
    return m_service->properties().value(name);
}

void TestBus::waitForQueueDrained()
{
    // Polls the worker's queue for up to 10 s; a message still queued after that fails the test.
    QTRY_COMPARE_WITH_TIMEOUT(CMainControl::getInstance()->queuedCount(), 0, 10000);
    // The worker has taken the last message; its reports follow within a few milliseconds.
    QTest::qWait(50);
}

void TestBus::initTestCase()
{
    // The program's Qt resources live in a static library here, so they are registered by hand
    // before the window loads them.
    Q_INIT_RESOURCE(resources);
    // QSignalSpy on QProcess::finished stores its arguments as QVariants and needs the exit status
    // type registered.
    qRegisterMetaType<QProcess::ExitStatus>();
    QVERIFY(m_dir.isValid());
    QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
    // Any missing tool skips the whole suite rather than failing it.
    for (const char *tool : {"gdbus", "busctl", "dbus-daemon"}) {
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty()) {
            QSKIP(qPrintable(QStringLiteral("%1 is not installed").arg(QLatin1String(tool))));
        }
    }
    // A bus of our own: never the developer's session, never another suite's program.
    m_busDir = m_dir.filePath(QStringLiteral("bus"));
    // The script is given "start" and the folder, and prints the new bus's address on stdout; a
    // non-zero exit fails with its stderr.
    QProcess server;
    server.start(qEnvironmentVariable("HC_SOURCE_DIR")
                     + QStringLiteral("/scripts/session-bus-test-server"),
                 {QStringLiteral("start"), m_busDir});
    QVERIFY(server.waitForFinished(20000));
    QVERIFY2(server.exitCode() == 0, server.readAllStandardError().constData());
    const QByteArray address = server.readAllStandardOutput().trimmed();
    // Set before anything in this process touches QDBusConnection::sessionBus(), so that
    // connection opens on the suite's bus; clients started through runClient inherit it as well.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address);

    // Relative paths and the program's settings then land in the temporary folder and not in the
    // user's home.
    QDir::setCurrent(m_dir.path());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("config"))));
    // The writer locks in a runtime folder of the suite's own.
    const QString runtime = m_dir.filePath(QStringLiteral("runtime"));
    QVERIFY(QDir().mkpath(runtime));
    // Owner-only access, as the XDG base directory rules require of a runtime directory.
    QVERIFY(QFile::setPermissions(
        runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    // A fixed screen width, so the window lays out the same on any machine.
    ScreenMetrics::setWidthOverride(1920);

    TestSupport::resetDeviceLink();
    VirtualHeadset::attach();
    // The watcher starts out knowing one headset with vendor 3206 and product 4000; 0x4000 is the
    // 16384 busctl reads as ProductId later.
    auto *watcher = new FakeUsbWatcher({QStringLiteral("usb#vid_3206&pid_4000#0001")});
    m_window = new MainWindow(nullptr, watcher);
    // Deleted with the window, which also owns the service created two lines down.
    watcher->setParent(m_window);
    // The device opens at once on arrival, so the headset is usable as soon as the window is
    // built.
    m_window->devicePresence()->setArrivalOpenDelay(0);
    m_service = new BusService(m_window->model(), m_window->configFlows(), m_window);
    // Takes the bus name on the same connection the tests' in-process signals and calls use; every
    // later test needs it registered.
    QVERIFY(m_service->registerOn(QDBusConnection::sessionBus()));
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

void TestBus::cleanupTestCase()
{
    // Deleting the window also deletes the watcher and the bus service, both its children.
    delete m_window;
    TestSupport::resetDeviceLink();
    // m_busDir is set only once the tools were found, so a skipped suite does not try to stop a
    // bus that never started.
    if (!m_busDir.isEmpty()) {
        QProcess::execute(qEnvironmentVariable("HC_SOURCE_DIR")
                              + QStringLiteral("/scripts/session-bus-test-server"),
                          {QStringLiteral("stop"), m_busDir});
    }
}

void TestBus::init()
{
    // Undoes what a previous test may have left: a headset that refuses to open or counts as
    // unplugged.
    VirtualHeadset::setOpenMode(VirtualHeadset::OpenMode::Ok);
    TestSupport::setHeadsetConnected(true);
    // Messages still queued by the previous test go out first, and clearReports then drops their
    // reports, so each test sees only its own.
    waitForQueueDrained();
    VirtualHeadset::clearReports();
}

// Each method through gdbus: the headset gets the message the same action in the window sends,
// and the page shows it (read through the page's own getters).
void TestBus::methodsReachTheHeadsetAndThePage_data()
{
    // One call per row with the messages it must cause and the property that must show the result.
    QTest::addColumn<QString>("method");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QList<QByteArray>>("messages");
    QTest::addColumn<QString>("name"); // of the property that shows it
    QTest::addColumn<QVariant>("value");

    QTest::newRow("SetEqualizer") << "SetEqualizer"
                                  << QStringList {"[4, 3, 1, 0, -1, -2, 0, 2, 3, -12]"}
                                  << QList<QByteArray> {Msg::equalizer(
                                         gainsOf({4, 3, 1, 0, -1, -2, 0, 2, 3, -12}))}
                                  << "Equalizer" << intList({4, 3, 1, 0, -1, -2, 0, 2, 3, -12});
    // The argument is given as 'Outdoor' while the property reports "outdoor"; the headset gets
    // that environment's curve as an equalizer message.
    QTest::newRow("SetEnvironment")
        << "SetEnvironment" << QStringList {"'Outdoor'"}
        << QList<QByteArray> {Msg::equalizer(Msg::environmentGains(Msg::Environment::Outdoor))}
        << "Environment" << QVariant(QStringLiteral("outdoor"));
    QTest::newRow("SetSurround on")
        << "SetSurround" << QStringList {"true"} << QList<QByteArray> {Msg::surroundSwitch(true)}
        << "Surround" << QVariant(true);
    QTest::newRow("SetSurround off")
        << "SetSurround" << QStringList {"false"} << QList<QByteArray> {Msg::surroundSwitch(false)}
        << "Surround" << QVariant(false);
    QTest::newRow("Rotate ccw") << "Rotate" << QStringList {"'ccw'"}
                                << QList<QByteArray> {Msg::surroundRotate()} << "Rotation"
                                << QVariant(QStringLiteral("ccw"));
    // A reset puts all eight surround levels at -4.
    QTest::newRow("ResetStage") << "ResetStage" << QStringList()
                                << QList<QByteArray> {Msg::surroundReset()} << "SurroundLevels"
                                << intList({-4, -4, -4, -4, -4, -4, -4, -4});
    // Right after the reset above: only the stage and a later save keep a level.
    QTest::newRow("SetSurroundLevel")
        << "SetSurroundLevel" << QStringList {"2", "3"} << QList<QByteArray>() << "SurroundLevels"
        << intList({-4, -4, 3, -4, -4, -4, -4, -4});
    // NoiseCancelling is reported as the integer 1, not as a boolean.
    QTest::newRow("SetNoiseCancelling")
        << "SetNoiseCancelling" << QStringList {"true"}
        << QList<QByteArray> {Msg::noiseCancellation(true)} << "NoiseCancelling" << QVariant(1);
    // The colour is accepted with a leading '#' and in upper case; the property reports it as six
    // lower-case digits without '#'.
    QTest::newRow("SetLightingSingle")
        << "SetLightingSingle" << QStringList {"'#FF8800'"}
        << QList<QByteArray> {Msg::ledSingleColour(0xff, 0x88, 0x00)} << "Lighting"
        << QVariant(QVariantMap {{"Mode", "single"}, {"Colour", "ff8800"}});
    QTest::newRow("SetLightingBreathing")
        << "SetLightingBreathing" << QStringList {"100"}
        << QList<QByteArray> {Msg::ledBreathing(Msg::breathingParameter(50, 255, 100))}
        << "Lighting" << QVariant(QVariantMap {{"Mode", "breath"}, {"Speed", 100}});
    // Here the colour comes without '#', and the speed 40 is passed to breathingParameter as both
    // its first and third arguments.
    QTest::newRow("SetLightingSingleBreathing")
        << "SetLightingSingleBreathing" << QStringList {"40", "'00ff00'"}
        << QList<QByteArray> {Msg::ledSingleBreathing(Msg::breathingParameter(40, 255, 40), 0, 0xff,
                                                      0)}
        << "Lighting"
        << QVariant(QVariantMap {{"Mode", "breath-single"}, {"Speed", 40}, {"Colour", "00ff00"}});
}

void TestBus::methodsReachTheHeadsetAndThePage()
{
    QFETCH(QString, method);
    QFETCH(QStringList, arguments);
    QFETCH(QList<QByteArray>, messages);
    QFETCH(QString, name);
    QFETCH(QVariant, value);

    // Records every message box shown from here to the end of the test.
    TestSupport::BoxRecorder boxes;
    const Finished call = gdbusCall(method, arguments);
    QVERIFY2(call.status == 0, qPrintable(call.err));
    // An empty reply, which gdbus prints as "()".
    QCOMPARE(call.out.trimmed(), QStringLiteral("()"));
    waitForQueueDrained();
    QCOMPARE(wire(), framesOf(messages));
    const QVariant shown = property(name);
    // List properties are cast to QList<int> on both sides and compared as lists rather than as
    // QVariants; every other type is compared as a QVariant.
    if (shown.userType() == qMetaTypeId<QList<int>>()) {
        QCOMPARE(qvariant_cast<QList<int>>(shown), qvariant_cast<QList<int>>(value));
    } else {
        QCOMPARE(shown, value);
    }
    QCOMPARE(boxes.texts(), QStringList());
}

// The same action by mouse and by bus: the same reports.
void TestBus::sameBytesAsTheMouse_data()
{
    // Each row pairs a bus call with the button, found by object name anywhere in the window, that
    // does the same.
    QTest::addColumn<QString>("method");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("button"); // on whichever page has it

    QTest::newRow("theater") << "SetEnvironment" << QStringList {"'theater'"}
                             << "theaterEffectButton";
    QTest::newRow("bathroom") << "SetEnvironment" << QStringList {"'bathroom'"}
                              << "bathRoomEffectButton";
    QTest::newRow("ENC off") << "SetNoiseCancelling" << QStringList {"false"} << "enc_control_3";
    QTest::newRow("clockwise") << "Rotate" << QStringList {"'cw'"} << "clockwiseSurroundButton";
    QTest::newRow("stage reset") << "ResetStage" << QStringList() << "resetSurroundButton";
    QTest::newRow("equalizer reset") << "ResetEqualizer" << QStringList() << "resetButton";
}

void TestBus::sameBytesAsTheMouse()
{
    QFETCH(QString, method);
    QFETCH(QStringList, arguments);
    QFETCH(QString, button);

    // Something for the equalizer reset to undo, the same both times. The worker waits while
    // the action queues its messages, so that the queue's cap acts the same both times.
    CMainControl *control = CMainControl::getInstance();
    // Sets a known curve, drains and clears the reports, then stops the worker, so the action's
    // messages pile up in the queue just as the call's will.
    const auto prepare = [this, control] {
        m_service->SetEqualizer({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
        waitForQueueDrained();
        VirtualHeadset::clearReports();
        control->stopMsgTask();
    };
    prepare();
    auto *widget = m_window->findChild<QPushButton *>(button);
    QVERIFY(widget);
    // The click queues while the worker is stopped; starting it afterwards sends the whole queue.
    widget->click();
    control->startMsgTask();
    waitForQueueDrained();
    const QStringList byMouse = wire();
    QVERIFY(!byMouse.isEmpty());

    // The same starting curve again, so the bus call has the same state to change as the click
    // had.
    prepare();
    const Finished call = gdbusCall(method, arguments);
    // gdbusCall has returned, so the call's messages are already queued when the worker starts.
    control->startMsgTask();
    QVERIFY2(call.status == 0, qPrintable(call.err));
    waitForQueueDrained();
    // Not only the same messages but the same reports in the same order.
    QCOMPARE(wire(), byMouse);
}

void TestBus::badArgumentsSendNothing_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    // Each message is a substring the error text must contain.
    QTest::newRow("nine gains") << "SetEqualizer" << QStringList {"[0, 0, 0, 0, 0, 0, 0, 0, 0]"}
                                << "expected 10 gains";
    QTest::newRow("eleven gains") << "SetEqualizer"
                                  << QStringList {"[0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0]"}
                                  << "expected 10 gains, 32 Hz to 16 kHz, got 11";
    // Thirty-nine "1, " and a final "1" make forty gains; past 16 the message no longer gives the
    // count.
    QTest::newRow("forty gains") << "SetEqualizer"
                                 << QStringList {"[" + QStringLiteral("1, ").repeated(39) + "1]"}
                                 << "expected 10 gains, 32 Hz to 16 kHz, got more than 16";
    QTest::newRow("gain 13") << "SetEqualizer" << QStringList {"[0, 0, 0, 13, 0, 0, 0, 0, 0, 0]"}
                             << "band 4 gain '13' is out of range -12..12";
    QTest::newRow("band 10") << "SetBand" << QStringList {"10", "0"}
                             << "band 10 is out of range 0..9";
    // The "--" in gdbusCall lets the -1 through as a number.
    QTest::newRow("band -1") << "SetBand" << QStringList {"-1", "0"} << "out of range";
    QTest::newRow("gain -13") << "SetBand" << QStringList {"0", "-13"}
                              << "gain -13 is out of range";
    QTest::newRow("channel 8") << "SetSurroundLevel" << QStringList {"8", "0"}
                               << "channel 8 is out of range 0..7";
    QTest::newRow("level 5") << "SetSurroundLevel" << QStringList {"0", "5"}
                             << "level 5 is out of range -13..4";
    QTest::newRow("preset 3") << "LoadPreset" << QStringList {"3"} << "expected 1 or 2";
    QTest::newRow("no such environment")
        << "SetEnvironment" << QStringList {"'jungle'"} << "unknown effect 'jungle'";
    // In GVariant text "\n" is a newline inside the string, so the name is 'theater' plus a
    // newline and must match no effect.
    QTest::newRow("environment with a newline")
        << "SetEnvironment" << QStringList {"'theater\\n'"} << "unknown effect";
    QTest::newRow("rotate sideways")
        << "Rotate" << QStringList {"'up'"} << "expected 'cw' or 'ccw'";
    QTest::newRow("colour of five digits")
        << "SetLightingSingle" << QStringList {"'ff880'"} << "is not RRGGBB";
    QTest::newRow("colour with junk")
        << "SetLightingSingle" << QStringList {"'ff8800 '"} << "is not RRGGBB";
    QTest::newRow("breathing too slow")
        << "SetLightingBreathing" << QStringList {"49"} << "speed 49 is out of range 50..255";
    QTest::newRow("single breathing too fast")
        << "SetLightingSingleBreathing" << QStringList {"256", "'ff0000'"}
        << "out of range 40..255";
    QTest::newRow("volume 101") << "SetMicrophoneVolume" << QStringList {"101"}
                                << "out of range 0..100";
    QTest::newRow("volume -1") << "SetSpeakerVolume" << QStringList {"-1"} << "out of range 0..100";
    QTest::newRow("relative config path")
        << "ApplyConfig" << QStringList {"'config.ini'"} << "not an absolute path";
    QTest::newRow("relative curve path")
        << "ImportEqualizer" << QStringList {"'curve.txt'", "true"} << "not an absolute path";
    // Written while the rows are built: the frequencies 20, 200, 100 fall at the third point of
    // the file's second line, the first being a comment.
    const QString badCurve = m_dir.filePath(QStringLiteral("falling.txt"));
    QFile falling(badCurve);
    if (falling.open(QIODevice::WriteOnly)) {
        falling.write("# falls\nGraphicEQ: 20 0; 200 1; 100 2\n");
    }
    QTest::newRow("curve with falling frequencies")
        << "ImportEqualizer"
        << QStringList {QLatin1Char('\'') + badCurve + QLatin1Char('\''), "true"}
        << "Line 2, point 3";
    QTest::newRow("curve that is a folder")
        << "ImportEqualizer"
        << QStringList {QLatin1Char('\'') + m_dir.path() + QLatin1Char('\''), "false"}
        << "it is a folder";
    // The bus itself refuses a wrong signature before the program sees it.
    QTest::newRow("wrong type") << "SetBand" << QStringList {"'one'", "0"} << "";
}

void TestBus::badArgumentsSendNothing()
{
    QFETCH(QString, method);
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);

    TestSupport::BoxRecorder boxes;
    // A snapshot of every property, to show afterwards that the refused call changed none of them.
    const QVariantMap before = m_service->properties();
    const Finished call = gdbusCall(method, arguments);
    QCOMPARE(call.status, 1);
    if (!message.isEmpty()) {
        QVERIFY2(call.err.contains(QLatin1String("org.freedesktop.DBus.Error.InvalidArgs")),
                 qPrintable(call.err));
        QVERIFY2(call.err.contains(message), qPrintable(call.err));
    }
    // Time for anything the call might have queued to reach the headset before the checks below.
    QTest::qWait(100);
    QCOMPARE(VirtualHeadset::reportCount(), size_t(0));
    QCOMPARE(CMainControl::getInstance()->queuedCount(), 0);
    QCOMPARE(boxes.texts(), QStringList());
    const QVariantMap after = m_service->properties();
    // Each property of the snapshot is compared through its string form with the same property
    // now.
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        QVERIFY2(it.value().toString() == after.value(it.key()).toString(), qPrintable(it.key()));
    }
}

// No headset, or one that will not open: the caller gets the error, nobody gets a box.
void TestBus::failuresAreErrorsNotBoxes_data()
{
    // attached false: no headset at all; true: a headset that is present but will not open.
    QTest::addColumn<bool>("attached");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");

    const QString notConnected
        = QStringLiteral("io.github.headset_companion.HeadsetCompanion1.Error.NotConnected");
    QTest::newRow("equalizer, unplugged")
        << false << "SetEqualizer" << QStringList {"[0, 0, 0, 0, 0, 0, 0, 0, 0, 1]"}
        << notConnected;
    QTest::newRow("band, unplugged")
        << false << "SetBand" << QStringList {"3", "3"} << notConnected;
    QTest::newRow("effect, unplugged")
        << false << "SetEnvironment" << QStringList {"'theater'"} << notConnected;
    QTest::newRow("ENC, unplugged")
        << false << "SetNoiseCancelling" << QStringList {"true"} << notConnected;
    QTest::newRow("lighting, unplugged")
        << false << "SetLightingSingle" << QStringList {"'ff0000'"} << notConnected;
    // The file does not exist, yet the missing headset is what the caller hears.
    QTest::newRow("config, unplugged")
        << false << "ApplyConfig" << QStringList {"'/nonexistent.ini'"} << notConnected;
    QTest::newRow("effect, refused")
        << true << "SetEnvironment" << QStringList {"'bathroom'"}
        << "io.github.headset_companion.HeadsetCompanion1.Error.OpenFailed";
}

void TestBus::failuresAreErrorsNotBoxes()
{
    QFETCH(bool, attached);
    QFETCH(QString, method);
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);

    TestSupport::BoxRecorder boxes;
    CMainControl *control = CMainControl::getInstance();
    // Unplugged: the virtual headset is gone and the program is told so.
    if (!attached) {
        VirtualHeadset::unplug();
        TestSupport::setHeadsetConnected(false);
    } else {
        // Present but refused: the open handle is closed so the call must open afresh, and that
        // open is refused.
        control->m_hidDevice.closeDevice();
        VirtualHeadset::setOpenMode(VirtualHeadset::OpenMode::Refuse);
    }
    const Finished call = gdbusCall(method, arguments);
    QCOMPARE(call.status, 1);
    QVERIFY2(call.err.contains(error), qPrintable(call.err));
    QTest::qWait(200);
    QCOMPARE(boxes.texts(), QStringList());
    QCOMPARE(VirtualHeadset::reportCount(), size_t(0));
    // Back as the other tests expect it: plugged in and opened afresh.
    VirtualHeadset::setOpenMode(VirtualHeadset::OpenMode::Ok);
    // Closed again so the next use opens afresh under the Ok mode set above.
    control->m_hidDevice.closeDevice();
    if (!attached) {
        VirtualHeadset::attach();
    }
    TestSupport::setHeadsetConnected(true);
}

// The headset stops opening, or goes without a removal event, after it was in use; or its node
// was refused from the start. No box, at the call or later in the worker, nothing on the wire;
// the caller learns the truth, at the latest from Connected and the next call.
void TestBus::quietCallersNeverGetABox_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<QStringList>("arguments");
    // refuse and deny change how the next open fails; unplug takes the headset away with no
    // removal event.
    QTest::addColumn<QString>("breakage"); // refuse, deny, unplug
    QTest::addColumn<bool>("wasOpen"); // in use before it broke, or broken from the start
    QTest::addColumn<QString>("error"); // of the call after the breakage is known

    const QString openFailed
        = QStringLiteral("io.github.headset_companion.HeadsetCompanion1.Error.OpenFailed");
    const QString notConnected
        = QStringLiteral("io.github.headset_companion.HeadsetCompanion1.Error.NotConnected");
    // Ten calls, each given all three breakages: thirty rows.
    const struct
    {
        const char *method;
        QStringList arguments;
    } calls[] = {
        {"SetEqualizer", {"[0, 0, 0, 0, 0, 0, 0, 0, 0, 1]"}},
        {"SetBand", {"3", "3"}},
        {"LoadPreset", {"2"}},
        {"ResetEqualizer", {}},
        {"SetSurround", {"true"}},
        {"SetNoiseCancelling", {"true"}},
        {"SetLightingSingle", {"'ff0000'"}},
        {"Rotate", {"'cw'"}},
        {"ResetStage", {}},
        {"ReadVersion", {}},
    };
    for (const auto &call : calls) {
        QTest::addRow("%s, refused once in use", call.method)
            << call.method << call.arguments << "refuse" << true << openFailed;
        QTest::addRow("%s, denied from the start", call.method)
            << call.method << call.arguments << "deny" << false << openFailed;
        QTest::addRow("%s, gone without a removal event", call.method)
            << call.method << call.arguments << "unplug" << true << notConnected;
    }
}

void TestBus::quietCallersNeverGetABox()
{
    QFETCH(QString, method);
    QFETCH(QStringList, arguments);
    QFETCH(QString, breakage);
    QFETCH(bool, wasOpen);
    QFETCH(QString, error);

    // Something for the resets and presets to change, sent while the headset still works.
    m_service->SetEqualizer({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    m_service->ResetStage();
    waitForQueueDrained();
    VirtualHeadset::clearReports();
    TestSupport::BoxRecorder boxes;
    CMainControl *control = CMainControl::getInstance();
    // Runs when the test function returns, even after a failed check, and leaves the headset
    // attached, opening normally and open.
    const auto restore = qScopeGuard([control] {
        VirtualHeadset::setOpenMode(VirtualHeadset::OpenMode::Ok);
        VirtualHeadset::attach();
        control->m_hidDevice.closeDevice();
        TestSupport::setHeadsetConnected(true);
        QVERIFY(control->openDevice(false));
    });
    // In use: open now, before it breaks. From the start: closed and counted as not connected, as
    // if the headset had never been opened.
    if (wasOpen) {
        QVERIFY(control->openDevice(false));
    } else {
        control->m_hidDevice.closeDevice();
        TestSupport::setHeadsetConnected(false);
    }
    if (breakage == QLatin1String("unplug")) {
        VirtualHeadset::unplug();
    } else {
        VirtualHeadset::setOpenMode(breakage == QLatin1String("deny")
                                        ? VirtualHeadset::OpenMode::Denied
                                        : VirtualHeadset::OpenMode::Refuse);
    }
    if (!wasOpen) {
        // As at start-up: the arrival's open was refused, quietly.
        QVERIFY(!control->openDeviceWithoutWaitingQuietly());
    }

    // The first call may be answered before the worker finds out; then Connected tells.
    const Finished first = gdbusCall(method, arguments);
    // A first call that already fails must fail with the row's error; one that succeeds is
    // allowed, since the worker may not know yet.
    if (first.status != 0) {
        QVERIFY2(first.err.contains(error), qPrintable(first.err));
    }
    waitForQueueDrained();
    QCOMPARE(boxes.texts(), QStringList());
    QCOMPARE(VirtualHeadset::reportCount(), size_t(0));
    // Whatever the first call's answer was, the program must end up reporting the headset as not
    // connected.
    QTRY_COMPARE(property(QStringLiteral("Connected")), QVariant(false));

    // By now the breakage is known, so this call must fail with the row's error, still without a
    // box or a report.
    const Finished next = gdbusCall(method, arguments);
    QCOMPARE(next.status, 1);
    QVERIFY2(next.err.contains(error), qPrintable(next.err));
    QTest::qWait(100);
    QCOMPARE(boxes.texts(), QStringList());
    QCOMPARE(VirtualHeadset::reportCount(), size_t(0));
}

void TestBus::busctlReadsTheProperties()
{
    // Called in-process, directly on the service.
    m_service->SetEqualizer({-12, 0, 1, 2, 3, 4, 5, 6, 7, 12});
    const Finished eq
        = runClient(QStringLiteral("busctl"),
                    {"--user", "get-property", Service, Path, Interface, "Equalizer"});
    QVERIFY2(eq.status == 0, qPrintable(eq.err));
    // busctl prints the signature "ai", the count 10 and then the values.
    QCOMPARE(eq.out.trimmed(), QStringLiteral("ai 10 -12 0 1 2 3 4 5 6 7 12"));

    const Finished connected
        = runClient(QStringLiteral("busctl"),
                    {"--user", "get-property", Service, Path, Interface, "Connected", "ProductId"});
    // Two properties in one call, one line each: a boolean and an unsigned 16-bit number, 16384
    // being 0x4000.
    QCOMPARE(connected.out, QStringLiteral("b true\nq 16384\n"));

    // What nobody can know yet is said to be unknown.
    const Finished version = runClient(
        QStringLiteral("busctl"), {"--user", "get-property", Service, Path, Interface, "Version"});
    QCOMPARE(version.out.trimmed(), QStringLiteral("s \"\""));

    // A method call through busctl, too.
    const Finished call
        = runClient(QStringLiteral("busctl"),
                    {"--user", "call", "--", Service, Path, Interface, "SetBand", "ii", "9", "-5"});
    QVERIFY2(call.status == 0, qPrintable(call.err));
    waitForQueueDrained();
    QCOMPARE(qvariant_cast<QList<int>>(property(QStringLiteral("Equalizer"))).last(), -5);
}

// What the program says of itself on the bus is the description installed for clients.
void TestBus::introspectionIsTheInstalledDescription()
{
    const Finished introspected
        = runClient(QStringLiteral("gdbus"),
                    {"introspect", "--session", "--dest", Service, "--object-path", Path, "--xml"});
    QVERIFY2(introspected.status == 0, qPrintable(introspected.err));
    // HC_BUS_XML names the interface description installed for clients.
    QFile installed(qEnvironmentVariable("HC_BUS_XML"));
    QVERIFY(installed.open(QIODevice::ReadOnly));

    // Every method with its arguments, every property with type and access, of our interface.
    const auto members = [](const QByteArray &xml) {
        QStringList found;
        QXmlStreamReader reader(xml);
        // ours is set by each interface start element, so only elements of the program's interface
        // are listed.
        bool ours = false;
        QString method;
        while (!reader.atEnd()) {
            reader.readNext();
            if (reader.isStartElement() && reader.name() == QLatin1String("interface")) {
                ours = reader.attributes().value(QStringLiteral("name")) == Interface;
            } else if (ours && reader.isStartElement()
                       && reader.name() == QLatin1String("method")) {
                method = reader.attributes().value(QStringLiteral("name")).toString();
                found << QStringLiteral("method ") + method;
            } else if (ours && reader.isStartElement() && reader.name() == QLatin1String("arg")) {
                found << QStringLiteral("  %1 %2 %3 %4")
                             .arg(method, reader.attributes().value(QStringLiteral("name")),
                                  reader.attributes().value(QStringLiteral("type")),
                                  reader.attributes().value(QStringLiteral("direction")));
            } else if (ours && reader.isStartElement()
                       && reader.name() == QLatin1String("property")) {
                found << QStringLiteral("property %1 %2 %3")
                             .arg(reader.attributes().value(QStringLiteral("name")),
                                  reader.attributes().value(QStringLiteral("type")),
                                  reader.attributes().value(QStringLiteral("access")));
            }
        }
        return found;
    };
    const QStringList expected = members(installed.readAll());
    // A description that is empty or for another interface would give two empty lists; more than
    // 40 entries rules that out.
    QVERIFY(expected.size() > 40);
    QCOMPARE(members(introspected.out.toUtf8()), expected);
}

// The announcement tests below change something as soon as their monitor listens: a signal
// sent then must come through.
void TestBus::monitorHearsASignalSentOnceListening()
{
    BusMonitor monitor(Service, Path);
    // Output printed before the probe arrived is already consumed, so read() below sees only what
    // follows it.
    QVERIFY(monitor.waitUntilListening());
    monitor.send(QStringLiteral("Sent"));
    QByteArray seen;
    // seen accumulates each poll's output until ".Sent (" appears, for up to 5 s; on failure the
    // message shows all of it.
    QTRY_VERIFY2_WITH_TIMEOUT((seen += monitor.read()).contains(".Sent ("), seen.constData(), 5000);
}

// PropertiesChanged, watched by gdbus monitor, after a click in the window, a call, and a
// hot-plug; only what changed is in it.
void TestBus::changesAreAnnounced_data()
{
    QTest::addColumn<QString>("cause");
    QTest::addColumn<QString>("expected"); // in the monitor's output

    // The environment's curve is the curve in force from then on, so it is announced too.
    QTest::newRow("click on theater")
        << "click"
        << "{'Environment': <'theater'>, 'Equalizer': <[8, 8, 8, 8, 8, 8, 0, 0, 0, 0]>}";
    // For the call only this entry must appear, not the whole dictionary.
    QTest::newRow("bus call") << "call"
                              << "'Surround': <true>";
    // The whole dictionary: Connected alone changes.
    QTest::newRow("unplugged") << "unplug"
                               << "{'Connected': <false>}";
}

void TestBus::changesAreAnnounced()
{
    QFETCH(QString, cause);
    QFETCH(QString, expected);

    // Both values put where each cause changes something; the pause lets their announcements go
    // out before the monitor starts listening.
    m_window->effectsPage()->chooseEnvironment(Msg::Environment::NoEffect);
    m_window->surroundPage()->setSurround(false);
    QTest::qWait(50);

    BusMonitor monitor(Service, Path);
    QVERIFY(monitor.waitUntilListening());

    if (cause == QLatin1String("click")) {
        QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("theaterEffectButton")),
                          Qt::LeftButton);
    } else if (cause == QLatin1String("call")) {
        QVERIFY(gdbusCall(QStringLiteral("SetSurround"), {"true"}).status == 0);
    } else {
        // The watcher the window was given, found as its child.
        auto *watcher = m_window->findChild<FakeUsbWatcher *>();
        QVERIFY(watcher);
        // A removal for the same device id as the watcher started with, given here in upper case.
        watcher->inject(UsbWatcher::Change::Removal, QStringLiteral("USB#VID_3206&PID_4000#0001"));
    }
    QByteArray seen;
    // Up to 10 s for the expected text in everything the monitor printed since it was listening.
    QTRY_VERIFY2_WITH_TIMEOUT((seen += monitor.read()).contains(expected.toUtf8()),
                              seen.constData(), 10000);
    QVERIFY2(seen.contains("org.freedesktop.DBus.Properties.PropertiesChanged"), seen.constData());
    // The device arrives again so the tests after this one have a headset.
    if (cause == QLatin1String("unplug")) {
        auto *watcher = m_window->findChild<FakeUsbWatcher *>();
        watcher->inject(UsbWatcher::Change::Arrival, QStringLiteral("USB#VID_3206&PID_4000#0001"));
    }
}

// The speaker's volume changed by another mixer (pactl on the test sound server).
void TestBus::anotherMixerIsAnnounced()
{
    if (qEnvironmentVariableIsEmpty("PULSE_SERVER")) {
        QSKIP("no test sound server (scripts/test starts one)");
    }
    // Waits until the property holds a volume of at least 0.
    QTRY_VERIFY_WITH_TIMEOUT(property(QStringLiteral("SpeakerVolume")).toInt() >= 0, 10000);
    BusMonitor monitor(Service, Path);
    QVERIFY(monitor.waitUntilListening());
    // 44 if the volume is already 33, otherwise 33, so pactl always changes it and a change is
    // there to announce.
    const int target = property(QStringLiteral("SpeakerVolume")).toInt() == 33 ? 44 : 33;
    const Finished pactl
        = runClient(QStringLiteral("pactl"),
                    {"set-sink-volume", "@DEFAULT_SINK@", QStringLiteral("%1%").arg(target)});
    QVERIFY2(pactl.status == 0, qPrintable(pactl.err));
    QByteArray seen;
    const QByteArray expected = QStringLiteral("'SpeakerVolume': <%1>").arg(target).toUtf8();
    QTRY_VERIFY2_WITH_TIMEOUT((seen += monitor.read()).contains(expected), seen.constData(), 10000);
}

// 200 calls as fast as a client can make them, while the headset is slow: every call is
// answered, the queue keeps its cap as for clicks, and the last call is what the headset has.
void TestBus::burstOfCalls()
{
    // A connection of its own: calls made on the service's connection would be handled locally,
    // without crossing the bus.
    QDBusConnection client
        = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("burst"));
    QVERIFY(client.isConnected());
    // A flat curve first, drained and cleared, so the 12s below are a change.
    m_service->SetEqualizer({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    waitForQueueDrained();
    VirtualHeadset::clearReports();
    VirtualHeadset::holdWrites(true);
    // Writes are released even when a check below fails.
    const auto release = qScopeGuard([] { VirtualHeadset::holdWrites(false); });
    // The worker takes the first message and waits in its write. Every call below then
    // changes a band, so each one sends.
    m_service->SetEqualizer({12, 12, 12, 12, 12, 12, 12, 12, 12, 12});
    QVERIFY(VirtualHeadset::waitForHeldWrite(5000));

    QList<QDBusPendingCall> calls;
    for (int i = 0; i < 200; ++i) {
        QDBusMessage call
            = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("SetBand"));
        // Call i sets band i%10 to (i%25)-12, between -12 and 12; the first call sets band 0 to
        // -12.
        call << (i % 10) << (i % 25) - 12;
        calls << client.asyncCall(call);
    }
    // Every call must be answered within 20 s while the headset write is still held.
    QTRY_VERIFY_WITH_TIMEOUT(std::all_of(calls.cbegin(), calls.cend(),
                                         [](const QDBusPendingCall &c) { return c.isFinished(); }),
                             20000);
    for (const QDBusPendingCall &call : calls) {
        QVERIFY2(!call.isError(), qPrintable(call.error().message()));
    }
    // Seven messages wait in the queue after 200 calls: the cap, as for clicks.
    QCOMPARE(CMainControl::getInstance()->queuedCount(), 7);
    VirtualHeadset::holdWrites(false);
    waitForQueueDrained();
    // The held message, six of the waiting ones and the last call's: eight equalizer messages.
    QCOMPARE(int(VirtualHeadset::reportCount()), 8 * 3);
    Msg::Gains last {};
    const QList<int> shown = qvariant_cast<QList<int>>(property(QStringLiteral("Equalizer")));
    std::copy(shown.cbegin(), shown.cend(), last.begin());
    // The first 21 reports belong to the first seven messages; the last three must be the curve
    // the program now shows.
    QCOMPARE(wire().mid(21), framesOf({Msg::equalizer(last)}));
    // The last call, i = 199, set band 9 to (199%25)-12 = 24-12 = 12.
    QCOMPARE(shown.at(199 % 10), (199 % 25) - 12);
    QDBusConnection::disconnectFromBus(QStringLiteral("burst"));
}

// One call far larger than any the interface takes, from a client that knows no better: it
// gets an error, and the next ordinary call is answered as ever. The window's longest stall
// meanwhile is printed (a 1 ms timer's lateness), not judged.
void TestBus::largeCallLeavesTheBusListening_data()
{
    QTest::addColumn<QString>("method");
    QTest::addColumn<int>("mebibytes");

    // 32 MiB of ints is 32 × 1024 × 1024 / 4 = 8,388,608 gains.
    QTest::newRow("equalizer of 32 MiB") << "SetEqualizer" << 32;
    QTest::newRow("equalizer of 64 MiB") << "SetEqualizer" << 64;
    // One string of 64 × 1024 × 1024 = 67,108,864 characters, a '/' and then 'a's.
    QTest::newRow("effect name of 64 MiB") << "SetEnvironment" << 64;
    QTest::newRow("config path of 64 MiB") << "ApplyConfig" << 64;
}

void TestBus::largeCallLeavesTheBusListening()
{
    QFETCH(QString, method);
    QFETCH(int, mebibytes);

    QElapsedTimer clock;
    qint64 last = 0;
    qint64 longest = 0;
    QTimer probe;
    // Each tick records the gap since the previous one; the longest gap is how long the window's
    // thread could not run timers.
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.elapsed();
        longest = std::max(longest, now - last);
        last = now;
    });
    // Ticks come only while runClient's wait turns the event loop, that is while the large call is
    // under way.
    probe.start(1);
    clock.start();
    const Finished large
        = runClient(qEnvironmentVariable("HC_LARGE_CALLER"), {method, QString::number(mebibytes)});
    probe.stop();
    QVERIFY2(large.status == 0, qPrintable(large.err));
    QCOMPARE(large.out.trimmed(), QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
    qInfo("%s of %d MiB: the window's longest stall %lld ms", qPrintable(method), mebibytes,
          longest);

    // An ordinary call afterwards, answered and then read back through busctl.
    const Finished next = gdbusCall(QStringLiteral("SetSurround"), {"false"});
    QVERIFY2(next.status == 0, qPrintable(next.err));
    const Finished property = runClient(
        QStringLiteral("busctl"), {"--user", "get-property", Service, Path, Interface, "Surround"});
    QCOMPARE(property.out.trimmed(), QStringLiteral("b false"));
}

void TestBus::applyAndSave()
{
    // A change made over the bus is what a later save keeps.
    QVERIFY(gdbusCall(QStringLiteral("SetEnvironment"), {"'livingroom'"}).status == 0);
    // Band 10 set to 10 is the slider16000Hz checked in the saved file.
    QVERIFY(gdbusCall(QStringLiteral("SetEqualizer"), {"[1, 2, 3, 4, 5, 6, 7, 8, 9, 10]"}).status
            == 0);
    const Finished saved = gdbusCall(QStringLiteral("Save"));
    QVERIFY2(saved.status == 0, qPrintable(saved.err));
    // The path is the text between the first pair of single quotes in gdbus's output, so
    // "('/x/y.ini',)" gives "/x/y.ini".
    const QString path = saved.out.section(QLatin1Char('\''), 1, 1);
    QVERIFY2(QFileInfo(path).isAbsolute(), qPrintable(saved.out));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The bus name 'livingroom' is stored in the file as livingRoom.
    QVERIFY2(text.contains("currentEffect=livingRoom"), text.constData());
    QVERIFY2(text.contains("slider16000Hz=10"), text.constData());

    // Applying a file: the window's own flow, the page shows it, the headset gets it.
    const QString other = m_dir.filePath(QStringLiteral("other.ini"));
    QFile write(other);
    QVERIFY(write.open(QIODevice::WriteOnly));
    // Sets only band 1 and the effect page's choice; the other bands are not in the file.
    write.write("[Equalizer]\nslider32Hz=-3\n\n[Effect]\ncurrentEffect=bathRoom\n");
    write.close();
    VirtualHeadset::clearReports();
    const Finished applied
        = gdbusCall(QStringLiteral("ApplyConfig"), {QLatin1Char('\'') + other + QLatin1Char('\'')});
    QVERIFY2(applied.status == 0, qPrintable(applied.err));
    waitForQueueDrained();
    QCOMPARE(qvariant_cast<QList<int>>(property(QStringLiteral("Equalizer"))).first(), -3);
    // The file's environment is only the effect page's selection: the curve the headset got
    // is the file's equalizer, not bathroom's, so no environment is in force.
    QCOMPARE(property(QStringLiteral("Environment")).toString(), QStringLiteral("custom"));
    QVERIFY(VirtualHeadset::reportCount() > 0);

    // The safe reader refuses what is no regular file; nothing changes.
    const QString fifo = m_dir.filePath(QStringLiteral("fifo.ini"));
    // A FIFO with no writer would block a plain read; the call must be refused instead, with exit
    // 1 and InvalidArgs.
    QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    VirtualHeadset::clearReports();
    const Finished refused
        = gdbusCall(QStringLiteral("ApplyConfig"), {QLatin1Char('\'') + fifo + QLatin1Char('\'')});
    QCOMPARE(refused.status, 1);
    QVERIFY2(refused.err.contains(QLatin1String("InvalidArgs")), qPrintable(refused.err));
    // The -3 from the file applied before is still in force.
    QCOMPARE(qvariant_cast<QList<int>>(property(QStringLiteral("Equalizer"))).first(), -3);
    QCOMPARE(VirtualHeadset::reportCount(), size_t(0));
}

// A curve file fitted to the bands: the gains and the residual come back; applied, the
// headset gets them as one whole-curve message and the window shows them.
void TestBus::importEqualizer()
{
    const Msg::Gains gains {5, -3, 0, 8, -12, 12, 2, -1, 4, -6};
    // A name with a space, so the quoting passed to gdbus matters.
    const QString path = m_dir.filePath(QStringLiteral("curve GraphicEQ.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(EqExport::graphicEq(gains));
    file.close();
    // A flat curve first, so applying the file's curve is a change the wire shows.
    QVERIFY(gdbusCall(QStringLiteral("SetEqualizer"), {"[0, 0, 0, 0, 0, 0, 0, 0, 0, 0]"}).status
            == 0);
    waitForQueueDrained();
    const QList<int> expected(gains.cbegin(), gains.cend());
    const QString quoted = QLatin1Char('\'') + path + QLatin1Char('\'');

    VirtualHeadset::clearReports();
    // With false the curve is only fitted: the reply is the gains and the residual, and nothing is
    // sent or shown.
    const Finished dry = gdbusCall(QStringLiteral("ImportEqualizer"), {quoted, "false"});
    QVERIFY2(dry.status == 0, qPrintable(dry.err));
    QVERIFY2(dry.out.startsWith(QLatin1String("([5, -3, 0, 8, -12, 12, 2, -1, 4, -6], ")),
             qPrintable(dry.out));
    QTest::qWait(100);
    QCOMPARE(VirtualHeadset::reportCount(), size_t(0));
    QCOMPARE(qvariant_cast<QList<int>>(property(QStringLiteral("Equalizer"))),
             QList<int>({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));

    const Finished applied = gdbusCall(QStringLiteral("ImportEqualizer"), {quoted, "true"});
    QVERIFY2(applied.status == 0, qPrintable(applied.err));
    // The residual follows "], " in a reply like "([5, ...], 0.01)": the section is "0.01)" plus
    // newline, and dropping ')' and trimming leaves "0.01".
    const double residual = applied.out.section(QLatin1String("], "), 1)
                                .remove(QLatin1Char(')'))
                                .trimmed()
                                .toDouble();
    QVERIFY2(residual < 0.1, qPrintable(applied.out));
    waitForQueueDrained();
    // One equalizer message, three reports, with exactly the file's gains.
    QCOMPARE(wire(), framesOf({Msg::equalizer(gains)}));
    QCOMPARE(qvariant_cast<QList<int>>(property(QStringLiteral("Equalizer"))), expected);

    // headsetctl exports the curve the program has in force.
    const Finished exported
        = runClient(qEnvironmentVariable("HEADSETCTL"), {"eq", "export", "--format", "apo"});
    QVERIFY2(exported.status == 0, qPrintable(exported.err));
    QCOMPARE(QString::fromLatin1(EqExport::apo(gains)), exported.out);
}

// A file that is not there, or cannot be read, is no set of settings: the caller hears so and
// the headset and the pages keep what they have.
void TestBus::applyConfigNeedsAReadableFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing") << "missing";
    QTest::newRow("dangling link") << "dangling";
    QTest::newRow("in a missing folder") << "folder";
    QTest::newRow("unreadable") << "unreadable";
}

void TestBus::applyConfigNeedsAReadableFile()
{
    QFETCH(QString, kind);
    // Only this name in m_dir is used, and for "missing" nothing is created under it.
    QString path = m_dir.filePath(QStringLiteral("absent-%1.ini").arg(kind));
    if (kind == QLatin1String("dangling")) {
        // A link to a file that does not exist.
        QVERIFY(QFile::link(m_dir.filePath(QStringLiteral("nowhere.ini")), path));
    } else if (kind == QLatin1String("folder")) {
        path = m_dir.filePath(QStringLiteral("no-such-folder/config.ini"));
    } else if (kind == QLatin1String("unreadable")) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[Equalizer]\nslider32Hz=5\n");
        file.close();
        // Write-only for the owner; if the file still opens for reading, the user ignores file
        // modes and the row is skipped.
        QVERIFY(file.setPermissions(QFileDevice::WriteOwner));
        if (file.open(QIODevice::ReadOnly)) {
            QSKIP("this user reads files whatever their mode (root)");
        }
    }
    // A known curve in force, to show the failed call changed nothing.
    m_service->SetEqualizer({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    waitForQueueDrained();
    VirtualHeadset::clearReports();
    TestSupport::BoxRecorder boxes;
    const QVariantMap before = m_service->properties();

    const Finished applied
        = gdbusCall(QStringLiteral("ApplyConfig"), {QLatin1Char('\'') + path + QLatin1Char('\'')});
    QCOMPARE(applied.status, 1);
    QVERIFY2(applied.err.contains(QLatin1String("org.freedesktop.DBus.Error.InvalidArgs")),
             qPrintable(applied.err));
    QTest::qWait(100);
    QCOMPARE(VirtualHeadset::reportCount(), size_t(0));
    QCOMPARE(boxes.texts(), QStringList());
    QCOMPARE(qvariant_cast<QList<int>>(property(QStringLiteral("Equalizer"))),
             QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The environment is compared as it was before the call.
    QCOMPARE(m_service->properties().value(QStringLiteral("Environment")),
             before.value(QStringLiteral("Environment")));
}

void TestBus::versionQuery()
{
    // The first entry of the reply and the Version property are this string without its first
    // word; the second entry is the whole string.
    VirtualHeadset::setVersion("VIRTUAL-HS HW:1.00 FW:2.13.0");
    const Finished version = gdbusCall(QStringLiteral("ReadVersion"));
    QVERIFY2(version.status == 0, qPrintable(version.err));
    QCOMPARE(version.out.trimmed(),
             QStringLiteral("('HW:1.00 FW:2.13.0', 'VIRTUAL-HS HW:1.00 FW:2.13.0')"));
    // Version becomes known some time after the reply, so it is polled.
    QTRY_COMPARE(property(QStringLiteral("Version")).toString(),
                 QStringLiteral("HW:1.00 FW:2.13.0"));
}

// Another process writing to the headset holds the device's writer lock: the version query
// asks only when it lets go, so the reply it reads is not one of the other writer's.
void TestBus::versionQueryWaitsForAnotherWriter()
{
    VirtualHeadset::setVersion("VIRTUAL-HS HW:1.00 FW:2.13.0");
    // The node the program has open; the other writer's lock is taken on that same node.
    const QByteArray node = CMainControl::getInstance()->m_hidDevice.devicePath();
    QVERIFY(!node.isEmpty());
    std::optional<DeviceWriterLock> other;
    other.emplace(node);
    QVERIFY(other->held());

    // Another process asks, as every caller does: a call from this one would be a local one.
    QProcess caller;
    QSignalSpy answered(&caller, qOverload<int, QProcess::ExitStatus>(&QProcess::finished));
    // Started directly and not through runClient, which would block until it ended.
    caller.start(QStringLiteral("gdbus"),
                 {"call", "--session", "--dest", Service, "--object-path", Path, "--method",
                  Interface + QStringLiteral(".ReadVersion")});
    // Well under the lock's wait limit: the query is still waiting, and asked nothing.
    QVERIFY(!answered.wait(1000));
    // Not one report while the lock is held.
    QCOMPARE(VirtualHeadset::reportCount(), size_t(0));

    // Releasing the lock lets the query run: the answer comes within 10 s and the headset has
    // received exactly one report.
    other.reset();
    QVERIFY(answered.wait(10000));
    QCOMPARE(caller.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(caller.readAllStandardOutput()).trimmed(),
             QStringLiteral("('HW:1.00 FW:2.13.0', 'VIRTUAL-HS HW:1.00 FW:2.13.0')"));
    QCOMPARE(VirtualHeadset::reportCount(), size_t(1));
}

// A thousand callers ask for the version at once while another writer holds the headset:
// they wait in one bounded line, not on a thread each; those beyond it hear so at once, and
// the program still answers the next ordinary call.
void TestBus::manyVersionQueriesShareOneWorker()
{
    // Linux lists each thread of this process as one folder in /proc/self/task.
    const auto threads = [] {
        return QDir(QStringLiteral("/proc/self/task"))
            .entryList(QDir::Dirs | QDir::NoDotAndDotDot)
            .size();
    };
    VirtualHeadset::setVersion("VIRTUAL-HS HW:1.00 FW:2.13.0");
    const QByteArray node = CMainControl::getInstance()->m_hidDevice.devicePath();
    QVERIFY(!node.isEmpty());
    std::optional<DeviceWriterLock> other;
    other.emplace(node);
    QVERIFY(other->held());

    // A connection of its own, so the calls cross the bus instead of being handled locally.
    QDBusConnection caller
        = QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("asker"));
    // Disconnected even when a check below fails.
    const auto disconnect
        = qScopeGuard([] { QDBusConnection::disconnectFromBus(QStringLiteral("asker")); });
    QVERIFY(caller.isConnected());
    const int before = threads();
    int most = before;
    // Samples the thread count every 5 ms while the calls wait; most keeps the highest count seen.
    QTimer probe;
    QObject::connect(&probe, &QTimer::timeout, [&] { most = std::max(most, threads()); });
    probe.start(5);

    constexpr int Calls = 1000;
    std::vector<QDBusPendingCall> calls;
    for (int i = 0; i < Calls; ++i) {
        calls.push_back(caller.asyncCall(
            QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("ReadVersion")),
            60000));
    }
    const auto finished = [&calls] {
        return int(std::count_if(calls.cbegin(), calls.cend(),
                                 [](const QDBusPendingCall &call) { return call.isFinished(); }));
    };
    // Those beyond the line are answered while the others still wait for the writer.
    QTRY_VERIFY_WITH_TIMEOUT(finished() >= Calls - 40, 20000);
    most = std::max(most, threads());
    other.reset();
    QTRY_COMPARE_WITH_TIMEOUT(finished(), Calls, 60000);
    probe.stop();
    // The wait added at most two threads, however many calls there were.
    QVERIFY2(most - before <= 2,
             qPrintable(QStringLiteral("%1 threads, %2 before").arg(most).arg(before)));

    int answered = 0;
    for (const QDBusPendingCall &call : calls) {
        const QDBusMessage reply = call.reply();
        // A call is either answered with the version or refused with Failed and "too many version
        // queries".
        if (reply.type() == QDBusMessage::ReplyMessage) {
            ++answered;
            QCOMPARE(reply.arguments().value(0).toString(), QStringLiteral("HW:1.00 FW:2.13.0"));
        } else {
            QCOMPARE(reply.errorName(),
                     QStringLiteral("io.github.headset_companion.HeadsetCompanion1.Error.Failed"));
            QVERIFY2(reply.errorMessage().contains(QLatin1String("too many version queries")),
                     qPrintable(reply.errorMessage()));
        }
    }
    // Both kinds must occur: some calls waited and were answered, others were turned away.
    QVERIFY(answered > 0);
    QVERIFY(answered < Calls);
    const Finished next = gdbusCall(QStringLiteral("SetSurround"), {"false"});
    QVERIFY2(next.status == 0, qPrintable(next.err));
}

// headsetctl through the program and --direct: the same output, JSON and exit status; through
// the program it writes nothing itself and the window shows the change.
void TestBus::headsetctlSameEitherWay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");

    QTest::newRow("effect") << QStringList {"effect", "theater"} << 0;
    QTest::newRow("effect --json") << QStringList {"--json", "effect", "livingroom"} << 0;
    QTest::newRow("eq") << QStringList {"eq", "1", "2", "3", "4", "5", "6", "7", "8", "9", "-9"}
                        << 0;
    QTest::newRow("surround") << QStringList {"surround", "on"} << 0;
    QTest::newRow("rotate") << QStringList {"rotate", "ccw"} << 0;
    QTest::newRow("enc") << QStringList {"enc", "off"} << 0;
    QTest::newRow("led") << QStringList {"led", "breath-single", "100", "ff0000"} << 0;
    // A gain of 13 is refused with exit status 2, the same status either way.
    QTest::newRow("bad gain") << QStringList {"--json", "eq", "13", "0", "0", "0",
                                              "0",      "0",  "0",  "0", "0", "0"}
                              << 2;
    QTest::newRow("version") << QStringList {"--json", "version"} << 0;
}

void TestBus::headsetctlSameEitherWay()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, status);

    const QString log = m_dir.filePath(QStringLiteral("headsetctl.log"));
    QFile::remove(log);
    // The preloaded virtual headset library serves headsetctl's own opens and logs each write to
    // VHS_LOG; the same environment is used for both runs.
    const QStringList environment
        = {QStringLiteral("LD_PRELOAD=") + qEnvironmentVariable("HC_VIRTUAL_HEADSET"),
           QStringLiteral("VHS_LOG=") + log, QStringLiteral("VHS_PATH_STYLE=windows"),
           QStringLiteral("ASAN_OPTIONS=verify_asan_link_order=0")};
    const QString headsetctl = qEnvironmentVariable("HEADSETCTL");

    // --direct first: headsetctl writes to the headset itself and the log records its reports.
    const Finished direct
        = runClient(headsetctl, QStringList {"--direct"} + arguments, environment);
    QCOMPARE(direct.status, status);
    QFile directLog(log);
    const QByteArray directWrites
        = directLog.open(QIODevice::ReadOnly) ? directLog.readAll() : QByteArray();
    directLog.close();
    QFile::remove(log);

    VirtualHeadset::clearReports();
    // Without --direct, headsetctl goes through the program; its output and exit status must match
    // the direct run exactly.
    const Finished bus = runClient(headsetctl, arguments, environment);
    QCOMPARE(bus.status, status);
    QCOMPARE(bus.out, direct.out);
    QCOMPARE(bus.err, direct.err);
    waitForQueueDrained();
    // The program wrote what headsetctl wrote on its own.
    QStringList directFrames;
    // Captures the bracketed hex of each logged report, in wire()'s form; lines about the version
    // query are left out.
    static const QRegularExpression bracket(QStringLiteral("\\[([0-9A-F ]+)\\]"));
    for (const QByteArray &line : directWrites.split('\n')) {
        const QRegularExpressionMatch m = bracket.match(QString::fromLatin1(line));
        if (m.hasMatch() && !line.contains("version query")) {
            directFrames << m.captured(1);
        }
    }
    QStringList programFrames;
    for (const QString &f : wire()) {
        // Reports starting with 4E are left out of the program's side.
        if (!f.startsWith(QLatin1String("4E"))) {
            programFrames << f;
        }
    }
    QCOMPARE(programFrames, directFrames);
    // ... and headsetctl itself opened nothing.
    QFile busLog(log);
    // Through the program, the log, if written at all, must show no open by headsetctl itself.
    if (busLog.open(QIODevice::ReadOnly)) {
        QVERIFY2(!busLog.readAll().contains("hid_open: opened"),
                 "headsetctl opened the headset itself");
    }
    if (arguments.contains(QLatin1String("theater"))) {
        QCOMPARE(property(QStringLiteral("Environment")).toString(), QStringLiteral("theater"));
    }
}

// The toggles and steps: headsetctl reads the program's state and asks for the other one;
// the headset gets what the window's own action sends for it.
void TestBus::headsetctlWorksOutTheState_data()
{
    // The program is first put in a known state through gdbus, then headsetctl runs with the row's
    // arguments.
    QTest::addColumn<QString>("setupMethod"); // puts the program in a known state first
    QTest::addColumn<QStringList>("setupArguments");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QList<QByteArray>>("messages");
    QTest::addColumn<QString>("name"); // of the property that shows it
    QTest::addColumn<QVariant>("value");

    QTest::newRow("surround toggle on")
        << "SetSurround" << QStringList {"false"} << QStringList {"surround", "toggle"}
        << QList<QByteArray> {Msg::surroundSwitch(true)} << "Surround" << QVariant(true);
    QTest::newRow("surround toggle off")
        << "SetSurround" << QStringList {"true"} << QStringList {"surround", "toggle"}
        << QList<QByteArray> {Msg::surroundSwitch(false)} << "Surround" << QVariant(false);
    QTest::newRow("enc toggle") << "SetNoiseCancelling" << QStringList {"true"}
                                << QStringList {"enc", "toggle"}
                                << QList<QByteArray> {Msg::noiseCancellation(false)}
                                << "NoiseCancelling" << QVariant(0);
    // From outdoor, next gives livingroom and its curve.
    QTest::newRow("effect next") << "SetEnvironment" << QStringList {"'outdoor'"}
                                 << QStringList {"effect", "next"}
                                 << QList<QByteArray> {Msg::equalizer(
                                        Msg::environmentGains(Msg::Environment::LivingRoom))}
                                 << "Environment" << QVariant(QStringLiteral("livingroom"));
    // From theater, prev goes round the start of the list to none.
    QTest::newRow("effect prev round the start")
        << "SetEnvironment" << QStringList {"'theater'"} << QStringList {"effect", "prev"}
        << QList<QByteArray> {Msg::equalizer(Msg::environmentGains(Msg::Environment::NoEffect))}
        << "Environment" << QVariant(QStringLiteral("none"));
}

void TestBus::headsetctlWorksOutTheState()
{
    QFETCH(QString, setupMethod);
    QFETCH(QStringList, setupArguments);
    QFETCH(QStringList, arguments);
    QFETCH(QList<QByteArray>, messages);
    QFETCH(QString, name);
    QFETCH(QVariant, value);

    const Finished setup = gdbusCall(setupMethod, setupArguments);
    QVERIFY2(setup.status == 0, qPrintable(setup.err));
    waitForQueueDrained();
    VirtualHeadset::clearReports();

    // No preloaded library here: headsetctl can reach the headset only through the program.
    const Finished run = runClient(qEnvironmentVariable("HEADSETCTL"), arguments);
    QVERIFY2(run.status == 0, qPrintable(run.err));
    waitForQueueDrained();
    QCOMPARE(wire(), framesOf(messages));
    QCOMPARE(property(name), value);
}

void TestBus::headsetctlStatus()
{
    m_window->effectsPage()->chooseEnvironment(Msg::Environment::Outdoor);
    const Finished status = runClient(qEnvironmentVariable("HEADSETCTL"), {"status", "--json"});
    QVERIFY2(status.status == 0, qPrintable(status.err));
    const QJsonObject object = QJsonDocument::fromJson(status.out.toUtf8()).object();
    QCOMPARE(object.value("running").toBool(), true);
    QCOMPARE(object.value("connected").toBool(), true);
    // productId is the hex text "4000" here, where busctl reads the same id as 16384.
    QCOMPARE(object.value("productId").toString(), QStringLiteral("4000"));
    QCOMPARE(object.value("environment").toString(), QStringLiteral("outdoor"));
    QCOMPARE(object.value("equalizer").toArray().size(), 10);
    QCOMPARE(object.value("surroundLevels").toArray().size(), 8);
    // Never guessed: the version was not read in this run... or was, by versionQuery.
    QVERIFY(object.contains("version"));
    QVERIFY(object.contains("noiseCancelling"));

    const Finished text = runClient(qEnvironmentVariable("HEADSETCTL"), {"status"});
    // The plain form has one line per field, the name padded with spaces before its value.
    QVERIFY2(text.out.contains(QRegularExpression(QStringLiteral("\nenvironment +outdoor\n"))),
             qPrintable(text.out));
}

void TestBus::headsetctlWatch()
{
    QProcess watch;
    watch.start(qEnvironmentVariable("HEADSETCTL"), {"watch"});
    QByteArray seen;
    // Up to 10 s for the first JSON line that reports the program as running.
    QTRY_VERIFY_WITH_TIMEOUT((seen += watch.readAllStandardOutput()).contains("\"running\":true"),
                             10000);
    const int firstLines = seen.count('\n');
    // Exactly one line before anything has changed.
    QCOMPARE(firstLines, 1);

    // NoEffect first, then the output so far is discarded, so the next line is the click's.
    m_window->effectsPage()->chooseEnvironment(Msg::Environment::NoEffect);
    QTest::qWait(100);
    seen.clear();
    watch.readAllStandardOutput();
    QTest::mouseClick(m_window->findChild<QPushButton *>(QStringLiteral("bathRoomEffectButton")),
                      Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT((seen += watch.readAllStandardOutput()).contains('\n'), 10000);
    // Only the first complete line is parsed; it must name the new environment and list it among
    // what changed.
    const QJsonObject line = QJsonDocument::fromJson(seen.left(seen.indexOf('\n'))).object();
    QCOMPARE(line.value("environment").toString(), QStringLiteral("bathroom"));
    QVERIFY(line.value("changed").toArray().contains(QStringLiteral("environment")));
    watch.kill();
    watch.waitForFinished();
}

// The name already owned (a copy the single-instance lock did not see): registering fails,
// the window works on.
void TestBus::nameTakenLeavesTheProgramRunning()
{
    // A second service for the same window, as a second copy of the program would have.
    BusService second(m_window->model(), m_window->configFlows(), m_window);
    // One warning, naming the process that has the name: this one, as it happens.
    QTest::ignoreMessage(
        QtWarningMsg,
        QRegularExpression(QStringLiteral("^session bus: the name "
                                          "io\\.github\\.headset_companion\\.HeadsetCompanion is "
                                          "owned by process %1 \\(.+\\); this copy runs without "
                                          "the bus$")
                               .arg(QCoreApplication::applicationPid())));
    // A connection of its own: on the first service's connection the name is already its own, so
    // asking again there would not show it taken.
    QVERIFY(!second.registerOn(
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("second"))));
    QDBusConnection::disconnectFromBus(QStringLiteral("second"));
    // The first service still answers on the name.
    const Finished still = gdbusCall(QStringLiteral("SetSurround"), {"false"});
    QVERIFY2(still.status == 0, qPrintable(still.err));
}

// Builds the test's main function, running TestBus with a full application object, as the window
// needs.
QTEST_MAIN(TestBus)
#include "tst_bus.moc"
