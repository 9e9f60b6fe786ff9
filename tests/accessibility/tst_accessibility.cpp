// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard and screen readers: what each control tells (name, role, value, state), the
// Tab cycle, the shortcuts, the focus mark, and keys that move around without acting.
#include "app/devicepresence.h"
#include "app/fakeusbwatcher.h"
#include "app/mainwindow.h"
#include "audio/fakeaudioendpoints.h"
#include "common/devicetestsupport.h"
#include "common/wire.h"
#include "pages/app_led.h"
#include "pages/coloritem.h"
#include "pages/effectpage.h"
#include "pages/equlizerpage.h"
#include "pages/microphonespeakerpage.h"
#include "pages/pageaccessibility.h"
#include "pages/soundsurround.h"
#include "pages/surroundstagecontroller.h"
#include "platform/screenmetrics.h"
#include "ui/focusmark.h"
#include "ui/userdialogs.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QDesktopServices>
#include <QDial>
#include <QLCDNumber>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

// Stops the whole run with qFatal instead of failing one check, because each helper below would
// use the interface unchecked.
QAccessibleInterface *accessible(QWidget *widget)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    if (!iface) {
        qFatal("no accessible interface for %s", qPrintable(widget->objectName()));
    }
    return iface;
}

// Each helper below reads one field of a widget's accessible interface: the spoken name, the value
// text, the role and two state bits.
QString name(QWidget *w)
{
    return accessible(w)->text(QAccessible::Name);
}
QString value(QWidget *w)
{
    return accessible(w)->text(QAccessible::Value);
}
QAccessible::Role role(QWidget *w)
{
    return accessible(w)->role();
}
bool checked(QWidget *w)
{
    return accessible(w)->state().checked;
}
bool selected(QWidget *w)
{
    return accessible(w)->state().selected;
}

// The surround page's eight level sliders, channel table order.
const QStringList LevelSliders
    = {"horizontalSliderCenter", "horizontalSliderLeft", "horizontalSliderLS",
       "horizontalSliderLB",     "horizontalSliderW",    "horizontalSliderRB",
       "horizontalSliderRS",     "horizontalSliderRight"};

} // namespace

// Registered below as the handler for web links, so links the program opens land in `opened`
// instead of a browser.
class UrlSink : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl &url) { opened << url; }

public:
    QList<QUrl> opened;
};

class tst_Accessibility : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void everyControlTellsWhatItIs_data();
    void everyControlTellsWhatItIs();
    void pageTabsTellTheShownPage();
    void switchesAndMutesTellTheTruth();
    void readOutsAndConnectionAreText();

    void tabCycleFollowsTheScreen_data();
    void tabCycleFollowsTheScreen();
    void navigationKeysNeverAct_data();
    void navigationKeysNeverAct();
    void spaceAndEnterPress_data();
    void spaceAndEnterPress();
    void escapeNeverHidesThePage();
    void surroundLevelsFromTheKeyboard();
    void microphoneDialRaisesOnUp();
    void shortcuts();
    void focusMarkOnlyForTheKeyboard();
    void focusMarkNotForTheFirstClick_data();
    void focusMarkNotForTheFirstClick();

private:
    MainWindow *makeWindow(const QStringList &present = {});
    QWidget *w(const char *name) const;
    QWidget *focused() const { return QApplication::focusWidget(); }
    void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // The reports that reached the headset since the last call (waits for the queue to drain).
    QStringList wire() { return Wire::received(); }

    // Made the current directory, so files the program writes relative to it stay inside the
    // temporary directory.
    QTemporaryDir m_dir;
    MainWindow *m_window = nullptr;
    FakeUsbWatcher *m_watcher = nullptr;
    // Holds a page tested on its own, outside MainWindow; w() searches here when no main window
    // exists.
    std::unique_ptr<QWidget> m_host;
    std::unique_ptr<FakeAudioEndpoints> m_audio;
    std::unique_ptr<TestSupport::BoxRecorder> m_boxes;
    // A member, not a pointer, because QDesktopServices keeps pointing at it for the whole run.
    UrlSink m_urls;
};

void tst_Accessibility::initTestCase()
{
    Q_INIT_RESOURCE(resources);
    QVERIFY(m_dir.isValid());
    QDir::setCurrent(m_dir.path());
    // Both schemes are caught, so no link of either kind leaves the test.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_urls, "open");
    // Points the per-user configuration directory into the temporary directory.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("xdg-config"))));
    // No sound server for the window's own volume page: the standalone rows use the fake.
    qputenv("PULSE_SERVER",
            QFile::encodeName(QStringLiteral("unix:%1/no-server/native").arg(m_dir.path())));
    // The virtual headset is reset and attached before the message task starts; cleanupTestCase
    // stops the task again.
    VirtualHeadset::reset();
    VirtualHeadset::attach();
    CMainControl::getInstance()->startMsgTask();
}

void tst_Accessibility::cleanupTestCase()
{
    CMainControl::getInstance()->stopMsgTask();
}

void tst_Accessibility::init()
{
    // A fresh recorder per test, so boxes shown in one test never count in the next.
    m_boxes = std::make_unique<TestSupport::BoxRecorder>();
    // At exactly 1920 resizeWindow::resizeUI returns early, so widgets keep their form geometry
    // and the expected positions hold.
    ScreenMetrics::setWidthOverride(1920);
    soundSurround::resetSharedState();
}

void tst_Accessibility::cleanup()
{
    // Deleting the window also deletes the watcher, which makeWindow parented to it; the pointer
    // is cleared so w() falls back to m_host.
    delete m_window;
    m_window = nullptr;
    m_host.reset();
    m_audio.reset();
    m_boxes.reset();
    // An empty hook sends later file requests to the real dialog again.
    UserDialogs::setFileHook({});
    ScreenMetrics::setWidthOverride(0);
    TestSupport::setHeadsetConnected(false);
}

MainWindow *tst_Accessibility::makeWindow(const QStringList &present)
{
    // The watcher starts with the devices listed in `present`.
    m_watcher = new FakeUsbWatcher(present);
    m_window = new MainWindow(nullptr, m_watcher);
    m_watcher->setParent(m_window);
    // Zero delay, so an arriving device is opened at once and the test need not wait.
    m_window->devicePresence()->setArrivalOpenDelay(0);
    m_window->setWindowFlags(Qt::FramelessWindowHint);
    m_window->show();
    // Activation only warns on failure; tests that need an active window check it themselves.
    QApplication::setActiveWindow(m_window);
    if (!QTest::qWaitForWindowActive(m_window)) {
        qWarning("window not active");
    }
    // The names follow the language switch of the start-up, which arrives as an event.
    QCoreApplication::processEvents();
    // Whatever the start sent is not the keyboard's doing.
    TestSupport::setHeadsetConnected(true);
    // Drains the reports sent during start-up and clears the boxes, so each test sees only what it
    // causes.
    wire();
    m_boxes->clear();
    return m_window;
}

QWidget *tst_Accessibility::w(const char *name) const
{
    // Searches the main window when there is one, else the host of a standalone page.
    QWidget *root = m_window ? static_cast<QWidget *>(m_window) : m_host.get();
    auto *widget = root->findChild<QWidget *>(QLatin1String(name));
    if (!widget) {
        qFatal("no widget %s", name);
    }
    return widget;
}

void tst_Accessibility::key(int k, Qt::KeyboardModifiers modifiers)
{
    // The key goes to the focused widget, or to the active window when nothing has focus, as a
    // real key press would.
    QWidget *target = focused() ? focused() : QApplication::activeWindow();
    QTest::keyClick(target, Qt::Key(k), modifiers);
}

// Every control a user can reach: its role, and a name a screen reader can speak.
void tst_Accessibility::everyControlTellsWhatItIs_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<int>("role");
    // An empty expected name still requires some non-empty name.
    QTest::addColumn<QString>("expectedName"); // empty: any name but none
    QTest::addColumn<QString>("expectedValue"); // empty: not checked

    // Roles are stored as ints so they fit a QTest column.
    const int tab = QAccessible::PageTab, button = QAccessible::Button,
              radio = QAccessible::RadioButton, slider = QAccessible::Slider,
              dial = QAccessible::Dial, text = QAccessible::StaticText;
    QTest::newRow("language") << "languageButton" << button << "Language"
                              << "";
    QTest::newRow("minimize") << "minimumButton" << button << "Minimize"
                              << "";
    QTest::newRow("close") << "closeButton" << button << "Hide to tray"
                           << "";
    // Rows with empty strings check only the role, a non-empty name and, for buttons, the absence
    // of a checked state.
    QTest::newRow("save") << "saveConfigButton" << button << ""
                          << "";
    QTest::newRow("select") << "selectConfigButton" << button << ""
                            << "";
    QTest::newRow("about") << "aboutButton" << button << ""
                           << "";
    for (const char *page : {"surroundSoundButton", "effectPageButton", "microphonePageButton",
                             "equlizerPageButton", "led_Button"}) {
        QTest::newRow(page) << page << tab << ""
                            << "";
    }
    QTest::newRow("connection") << "deviceStatusPicture" << text << "Headset not connected"
                                << "";

    QTest::newRow("preset 1") << "setting1Button" << radio << ""
                              << "";
    QTest::newRow("preset 2") << "setting2Button" << radio << ""
                              << "";
    QTest::newRow("eq reset") << "resetButton" << button << ""
                              << "";
    // Equalizer bands start at 0 dB, surround levels at -4 dB and the breathing speed at 100.
    QTest::newRow("32 Hz") << "verticalSlider1" << slider << "32 Hz"
                           << "0 dB";
    QTest::newRow("500 Hz") << "verticalSlider5" << slider << "500 Hz"
                            << "0 dB";
    QTest::newRow("16 kHz") << "verticalSlider10" << slider << "16 kHz"
                            << "0 dB";

    for (const char *environment :
         {"theaterEffectButton", "bathRoomEffectButton", "outdoorEffectButton",
          "livingRoomEffectButton", "noEffectButton"}) {
        QTest::newRow(environment) << environment << radio << ""
                                   << "";
    }

    QTest::newRow("mic dial") << "microphoneAdjust" << dial << "Microphone volume"
                              << "";
    QTest::newRow("speaker dial") << "speakerAdjust" << dial << "Speaker volume"
                                  << "";
    for (const char *mute : {"microphoneDisableButton", "microphoneEnableButton",
                             "speakerDisableButton", "speakerEnableButton"}) {
        QTest::newRow(mute) << mute << radio << ""
                            << "";
    }
    QTest::newRow("mic read-out") << "microphoneLcdNumber" << text << ""
                                  << "";

    QTest::newRow("surround switch") << "switchSoundSurroundButton" << button << ""
                                     << "";
    QTest::newRow("surround reset") << "resetSurroundButton" << button << ""
                                    << "";
    for (const char *choice : {"counterClockwiseSurroundButton", "clockwiseSurroundButton",
                               "enc_control_2", "enc_control_3"}) {
        QTest::newRow(choice) << choice << radio << ""
                              << "";
    }
    QTest::newRow("level C") << "horizontalSliderCenter" << slider << "Level of channel C"
                             << "-4 dB";
    QTest::newRow("level RS") << "horizontalSliderRS" << slider << "Level of channel RS"
                              << "-4 dB";

    for (const char *mode : {"btn_led_single", "btn_led_breath", "btn_led_breath_2"}) {
        QTest::newRow(mode) << mode << radio << ""
                            << "";
    }
    QTest::newRow("swatch single") << "pbtn_singlecolor" << button << "Pick the single color"
                                   << "";
    QTest::newRow("swatch breathing") << "pushButton" << button << "Pick the breathing color"
                                      << "";
    QTest::newRow("breathing speed") << "bar_color" << slider << "Multi-color breathing speed"
                                     << "100";
}

void tst_Accessibility::everyControlTellsWhatItIs()
{
    QFETCH(QString, object);
    QFETCH(int, role);
    QFETCH(QString, expectedName);
    QFETCH(QString, expectedValue);
    // A fresh window per row, so no row inherits state from another.
    makeWindow();
    QWidget *widget = w(object.toLatin1().constData());
    QCOMPARE(int(::role(widget)), role);
    const QString spoken = name(widget);
    // The object name is printed on failure to tell which row failed.
    QVERIFY2(!spoken.trimmed().isEmpty(), qPrintable(object));
    if (!expectedName.isEmpty()) {
        QCOMPARE(spoken, expectedName);
    }
    if (!expectedValue.isEmpty()) {
        QCOMPARE(value(widget), expectedValue);
    }
    // Looks checked or not: a control that is no switch or choice never claims a state.
    if (role == QAccessible::Button && object != QLatin1String("switchSoundSurroundButton")) {
        QVERIFY(!accessible(widget)->state().checkable);
        // Even with the widget checked, the accessible state must not say checked.
        static_cast<QAbstractButton *>(widget)->setChecked(true);
        QVERIFY(!checked(widget));
    }
}

void tst_Accessibility::pageTabsTellTheShownPage()
{
    makeWindow();
    // At start the equalizer is shown while no page button looks checked.
    QVERIFY(selected(w("equlizerPageButton")));
    QVERIFY(!static_cast<QPushButton *>(w("equlizerPageButton"))->isChecked());
    QVERIFY(!selected(w("surroundSoundButton")));

    // A second click leaves the button looking unchecked: its page is still the one shown.
    QTest::mouseClick(w("effectPageButton"), Qt::LeftButton);
    QTest::mouseClick(w("effectPageButton"), Qt::LeftButton);
    QVERIFY(!static_cast<QPushButton *>(w("effectPageButton"))->isChecked());
    QVERIFY(selected(w("effectPageButton")));
    QVERIFY(!selected(w("equlizerPageButton")));
    QVERIFY(!checked(w("effectPageButton")));
}

void tst_Accessibility::switchesAndMutesTellTheTruth()
{
    makeWindow();
    QTest::mouseClick(w("surroundSoundButton"), Qt::LeftButton);
    auto *onOff = static_cast<QPushButton *>(w("switchSoundSurroundButton"));
    QVERIFY(!checked(onOff));
    QTest::mouseClick(onOff, Qt::LeftButton);
    QVERIFY(checked(onOff));
    // Another button of the page takes the checked look; the surround stays on.
    QTest::mouseClick(w("resetSurroundButton"), Qt::LeftButton);
    // The widget itself is unchecked while the accessible state still reports the surround as on.
    QVERIFY(!onOff->isChecked());
    QVERIFY(checked(onOff));
    QTest::mouseClick(onOff, Qt::LeftButton);
    QVERIFY(!checked(onOff));
    // The rotation and ENC tell what was last sent, whichever button looks checked.
    QWidget *clockwise = w("clockwiseSurroundButton");
    QTest::mouseClick(clockwise, Qt::LeftButton);
    QVERIFY(checked(clockwise));
    QVERIFY(!checked(w("counterClockwiseSurroundButton")));
    QVERIFY(!checked(w("enc_control_2")) && !checked(w("enc_control_3")));
    QTest::mouseClick(w("enc_control_2"), Qt::LeftButton);
    QVERIFY(checked(w("enc_control_2")));
    // Choosing ENC leaves the rotation choice reported as clockwise, though its button no longer
    // looks checked.
    QVERIFY(checked(clockwise));
    QVERIFY(!static_cast<QPushButton *>(clockwise)->isChecked());
    // The look after turning it off is the Part's (checked); the state says off.
    wire();

    // The mute pair on a page of its own, on the stand-in sound server.
    m_audio = std::make_unique<FakeAudioEndpoints>();
    m_host = std::make_unique<QWidget>();
    // The volume page works against FakeAudioEndpoints; `reads` and `writes` count what it asked
    // and sent.
    auto *page = new microphoneSpeakerPage(m_host.get(), m_audio.get());
    PageAccessibility::install(page);
    m_host->show();
    // Wait until the page has read the endpoints, so the clicks act on loaded values.
    QTRY_VERIFY(m_audio->reads > 0);
    auto find = [page](const char *n) { return page->findChild<QWidget *>(QLatin1String(n)); };
    QTest::mouseClick(find("microphoneDisableButton"), Qt::LeftButton);
    QTest::mouseClick(find("speakerDisableButton"), Qt::LeftButton);
    // Each click writes one mute, in click order.
    QTRY_COMPARE(m_audio->writes, (QStringList {"mute mic", "mute speaker"}));
    // Only the speaker's button looks checked; both are muted.
    QTRY_VERIFY(checked(find("microphoneDisableButton")));
    QVERIFY(!static_cast<QPushButton *>(find("microphoneDisableButton"))->isChecked());
    QVERIFY(!checked(find("microphoneEnableButton")));
    QVERIFY(checked(find("speakerDisableButton")));
    QTRY_VERIFY(name(find("microphoneLcdNumber")).endsWith(QLatin1String(", muted")));
    QCOMPARE(name(find("micPhoneMutePicture")), QStringLiteral("Microphone muted"));
    QTest::mouseClick(find("microphoneEnableButton"), Qt::LeftButton);
    QTRY_VERIFY(!checked(find("microphoneDisableButton")));
    QCOMPARE(name(find("micPhoneMutePicture")), QStringLiteral("Microphone not muted"));
    QVERIFY(checked(find("microphoneEnableButton")));
    // Unmuted, the read-out name drops ", muted" and speaks the level, 50 %.
    QTRY_COMPARE(name(find("microphoneLcdNumber")), QStringLiteral("Microphone volume 50 %"));
}

void tst_Accessibility::readOutsAndConnectionAreText()
{
    makeWindow();
    auto *band = static_cast<QSlider *>(w("verticalSlider1"));
    // Positive values carry a plus sign (+3 dB); negative ones keep their minus (-12 dB).
    band->setValue(3);
    QCOMPARE(value(band), QStringLiteral("+3 dB"));
    band->setValue(-12);
    QCOMPARE(value(band), QStringLiteral("-12 dB"));
    auto *dial = static_cast<QDial *>(w("microphoneAdjust"));
    // The blocker keeps the dial's valueChanged handlers from running, so only the dial's own
    // value is read back.
    QSignalBlocker quiet(dial);
    dial->setValue(45);
    QCOMPARE(value(dial), QStringLiteral("45 %"));
    auto *valueIface = accessible(dial)->valueInterface();
    QVERIFY(valueIface);
    QCOMPARE(valueIface->currentValue().toInt(), 45);
    // The value interface reports the dial's number and range, so a screen reader can speak 45 of
    // 100.
    QCOMPARE(valueIface->maximumValue().toInt(), 100);

    QCOMPARE(name(w("deviceStatusPicture")), QStringLiteral("Headset not connected"));
    // The presence signal is emitted directly, and the connection picture's name follows it.
    m_window->devicePresence()->statusPictureChanged(true);
    QCOMPARE(name(w("deviceStatusPicture")), QStringLiteral("Headset connected"));
}

// Tab from the first control of the window goes once round: the window's controls left to
// right, top row first, then the shown page's controls, then back to the start.
void tst_Accessibility::tabCycleFollowsTheScreen_data()
{
    // Added to Qt::Key_0: 1 gives Ctrl+1 for the surround page, 5 gives Ctrl+5 for lighting.
    QTest::addColumn<int>("page"); // Ctrl+1..5
    QTest::addColumn<QStringList>("pageStops");
    QTest::newRow("surround") << 1
                              << (QStringList {"switchSoundSurroundButton",
                                               "counterClockwiseSurroundButton",
                                               "clockwiseSurroundButton", "resetSurroundButton",
                                               "enc_control_2", "enc_control_3"}
                                  + LevelSliders);
    QTest::newRow("effect") << 2
                            << QStringList {"theaterEffectButton", "bathRoomEffectButton",
                                            "outdoorEffectButton", "livingRoomEffectButton",
                                            "noEffectButton"};
    QTest::newRow("volume") << 3
                            << QStringList {"microphoneAdjust",       "microphoneDisableButton",
                                            "microphoneEnableButton", "speakerAdjust",
                                            "speakerDisableButton",   "speakerEnableButton"};
    QStringList equalizer {"setting1Button", "setting2Button", "resetButton"};
    for (int band = 1; band <= 10; ++band) {
        equalizer << QStringLiteral("verticalSlider%1").arg(band);
    }
    QTest::newRow("equalizer") << 4 << equalizer;
    QTest::newRow("lighting") << 5 << QStringList {"btn_led_single",   "pbtn_singlecolor",
                                                   "btn_led_breath",   "bar_color",
                                                   "btn_led_breath_2", "pushButton",
                                                   "bar_color_2"};
}

void tst_Accessibility::tabCycleFollowsTheScreen()
{
    QFETCH(int, page);
    QFETCH(QStringList, pageStops);
    makeWindow();
    // For example, page 3 sends Ctrl+3 and shows the volume page.
    key(Qt::Key_0 + page, Qt::ControlModifier);
    const QStringList expected
        = QStringList {"saveConfigButton",    "selectConfigButton", "aboutButton",
                       "languageButton",      "minimumButton",      "closeButton",
                       "surroundSoundButton", "effectPageButton",   "microphonePageButton",
                       "equlizerPageButton",  "led_Button"}
        + pageStops;
    // From the window itself, as at start: the first Tab goes to the first control.
    m_window->setFocus(Qt::OtherFocusReason);
    key(Qt::Key_Tab);
    QStringList forward {focused()->objectName()};
    // With 11 window stops and the 5 effect stops, 16 expected; 17 more Tabs give 18 names: the 16
    // and then the first two again.
    for (int i = 0; i < expected.size() + 1; ++i) {
        key(Qt::Key_Tab);
        forward << focused()->objectName();
    }
    const QStringList roundOnce = expected + QStringList {expected.first(), expected.at(1)};
    QCOMPARE(forward, roundOnce);

    // Starting on the second stop, where the forward lap ended, 17 Shift+Tabs pass the first stop
    // and then every stop from the last down.
    QStringList backward {focused()->objectName()};
    for (int i = 0; i < expected.size() + 1; ++i) {
        key(Qt::Key_Backtab, Qt::ShiftModifier);
        backward << focused()->objectName();
    }
    QStringList reversed = expected;
    std::reverse(reversed.begin(), reversed.end());
    const QStringList backOnce = QStringList {expected.at(1), expected.first()} + reversed;
    QCOMPARE(backward, backOnce);
    // Moving through the whole cycle sends no report and opens no box.
    QVERIFY(wire().isEmpty());
    QVERIFY(m_boxes->texts().isEmpty());
}

// The buttons of each group, with the first of them checked as a click leaves it: arrows in
// every direction, Tab and Shift+Tab and Escape only move the focus. Nothing reaches the
// headset or the sound server, no box opens, no check mark moves and the page stays.
void tst_Accessibility::navigationKeysNeverAct_data()
{
    QTest::addColumn<QString>("page");
    QTest::addColumn<QStringList>("group");
    QTest::newRow("surround") << "soundSurround"
                              << QStringList {"switchSoundSurroundButton",
                                              "counterClockwiseSurroundButton",
                                              "clockwiseSurroundButton",
                                              "resetSurroundButton",
                                              "enc_control_2",
                                              "enc_control_3"};
    QTest::newRow("equalizer presets")
        << "equlizerPage" << QStringList {"setting1Button", "setting2Button", "resetButton"};
    QTest::newRow("effect") << "effectPage"
                            << QStringList {"theaterEffectButton", "bathRoomEffectButton",
                                            "outdoorEffectButton", "livingRoomEffectButton",
                                            "noEffectButton"};
    QTest::newRow("mute") << "microphoneSpeakerPage"
                          << QStringList {"microphoneDisableButton", "microphoneEnableButton",
                                          "speakerDisableButton", "speakerEnableButton"};
    QTest::newRow("lighting") << "app_led"
                              << QStringList {"btn_led_single", "btn_led_breath",
                                              "btn_led_breath_2"};
}

void tst_Accessibility::navigationKeysNeverAct()
{
    QFETCH(QString, page);
    QFETCH(QStringList, group);
    // The page alone in a window of its own, as a test sees it best; connected, so that any
    // press would send.
    m_audio = std::make_unique<FakeAudioEndpoints>();
    m_host = std::make_unique<QWidget>();
    // Host and stack get the size the page is laid out for.
    m_host->resize(1111, 522);
    auto *stack = new QStackedWidget(m_host.get());
    stack->resize(1111, 522);
    QDialog *dialog = nullptr;
    // The page is chosen by class name; any other name falls through to the lighting page.
    if (page == QLatin1String("soundSurround")) {
        auto *p = new soundSurround;
        PageAccessibility::install(p);
        dialog = p;
    } else if (page == QLatin1String("equlizerPage")) {
        auto *p = new equlizerPage;
        PageAccessibility::install(p);
        dialog = p;
    } else if (page == QLatin1String("effectPage")) {
        auto *p = new effectPage;
        PageAccessibility::install(p);
        dialog = p;
    } else if (page == QLatin1String("microphoneSpeakerPage")) {
        auto *p = new microphoneSpeakerPage(nullptr, m_audio.get());
        PageAccessibility::install(p);
        dialog = p;
    } else {
        auto *p = new app_led;
        PageAccessibility::install(p);
        dialog = p;
    }
    // Placed in a stack, as the main window holds its pages.
    stack->addWidget(dialog);
    m_host->show();
    QApplication::setActiveWindow(m_host.get());
    QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
    // Only the volume page must wait for its first read of the endpoints.
    QTRY_VERIFY(page != QLatin1String("microphoneSpeakerPage") || m_audio->reads > 0);
    // Connected, so any press that did act would leave a report on the wire.
    TestSupport::setHeadsetConnected(true);
    wire();

    auto *first = static_cast<QAbstractButton *>(w(group.first().toLatin1().constData()));
    first->setChecked(true);
    QMap<QString, bool> looks;
    for (const QString &n : group) {
        looks[n] = static_cast<QAbstractButton *>(w(n.toLatin1().constData()))->isChecked();
    }
    // The surround toggle is checked separately, since its state need not show in a button's look.
    const int surroundBefore = soundSurround::surroundToggle();
    first->setFocus(Qt::TabFocusReason);

    QStringList visited {focused()->objectName()};
    for (int k : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Right, Qt::Key_Up, Qt::Key_Left, Qt::Key_Left,
                  Qt::Key_Up, Qt::Key_Escape}) {
        key(k);
        visited << focused()->objectName();
        // Escape, last in the list, is checked here too.
        QVERIFY2(dialog->isVisible(), qPrintable(QStringLiteral("after key %1").arg(k)));
    }
    // Every button of the group is a Tab stop of its own.
    first->setFocus(Qt::TabFocusReason);
    QStringList tabStops;
    // At most 20 Tabs, stopping once a name repeats, that is, after one lap of the page.
    for (int i = 0; i < 20 && !tabStops.contains(focused()->objectName()); ++i) {
        tabStops << focused()->objectName();
        key(Qt::Key_Tab);
    }
    for (const QString &name : group) {
        QVERIFY2(tabStops.contains(name), qPrintable(name));
    }
    // Shift+Tab and a second Escape must not act either.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    key(Qt::Key_Escape);
    QVERIFY(dialog->isVisible());

    QCOMPARE(wire(), QStringList {});
    QCOMPARE(m_audio->writes, QStringList {});
    QCOMPARE(m_boxes->texts(), QStringList {});
    QCOMPARE(int(soundSurround::surroundToggle()), surroundBefore);
    for (const QString &name : group) {
        QCOMPARE(static_cast<QAbstractButton *>(w(name.toLatin1().constData()))->isChecked(),
                 looks.value(name));
    }
    // Down and Right move on through the group, Up and Left back, round at the ends.
    const int n = int(group.size());
    QStringList expected;
    // Positions for Down, Down, Right, Up, Left, Left, Up and Escape. For a 3-button group they
    // map to 0, 1, 2, 0, 2, 1, 0, 2, 2: Right past the last wraps to the first, Up from the first
    // to the last.
    for (int at : {0, 1, 2, 3, 2, 1, 0, -1, -1}) {
        expected << group.at((at + n) % n);
    }
    QCOMPARE(visited, expected);
}

// Space and Enter press the focused button, exactly as a click: the same report, once.
void tst_Accessibility::spaceAndEnterPress_data()
{
    QTest::addColumn<int>("pressKey");
    QTest::newRow("space") << int(Qt::Key_Space);
    QTest::newRow("enter") << int(Qt::Key_Return);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter);
}

void tst_Accessibility::spaceAndEnterPress()
{
    QFETCH(int, pressKey);
    makeWindow();
    // Ctrl+1 shows the surround page, so its reset button is shown and can take the focus.
    key(Qt::Key_1, Qt::ControlModifier);
    w("resetSurroundButton")->setFocus(Qt::TabFocusReason);
    key(pressKey);
    // Exactly one frame: the key presses once, and the release sends nothing more.
    QCOMPARE(wire(), QStringList {Wire::frame(QByteArray::fromHex("310702010100020202"))});
    QVERIFY(static_cast<QPushButton *>(w("resetSurroundButton"))->isChecked());
    // A button of the window's own: Enter does what a click does there too.
    w("equlizerPageButton")->setFocus(Qt::TabFocusReason);
    key(pressKey);
    QCOMPARE(m_window->findChild<QStackedWidget *>("stackedWidget")->currentWidget(),
             static_cast<QWidget *>(m_window->equalizerPage()));
}

void tst_Accessibility::escapeNeverHidesThePage()
{
    makeWindow();
    auto *stack = m_window->findChild<QStackedWidget *>("stackedWidget");
    for (int page = 1; page <= 5; ++page) {
        key(Qt::Key_0 + page, Qt::ControlModifier);
        QWidget *shown = stack->currentWidget();
        // From the page itself and from a control on it.
        shown->setFocus();
        key(Qt::Key_Escape);
        // Then from the page's first Tab stop, as listed by PageAccessibility.
        PageAccessibility::tabOrder(shown).first()->setFocus(Qt::TabFocusReason);
        key(Qt::Key_Escape);
        key(Qt::Key_Return);
        QVERIFY2(shown->isVisible(), shown->metaObject()->className());
        QCOMPARE(stack->currentWidget(), shown);
    }
    QVERIFY(m_window->isVisible());
}

void tst_Accessibility::surroundLevelsFromTheKeyboard()
{
    makeWindow();
    key(Qt::Key_1, Qt::ControlModifier);
    auto *center = static_cast<QSlider *>(w("horizontalSliderCenter"));
    // The level panel is hidden until the keyboard reaches it.
    QVERIFY(center->isHidden());
    w("enc_control_3")->setFocus(Qt::TabFocusReason);
    // Tab from the last ENC choice lands on the first level, which shows the panel.
    key(Qt::Key_Tab);
    QCOMPARE(focused(), static_cast<QWidget *>(center));
    QVERIFY(center->isVisible());
    key(Qt::Key_Right);
    key(Qt::Key_Right);
    // Two Right presses from the start value -4 dB give -2 dB: one step per key.
    QCOMPARE(center->value(), -2);
    QCOMPARE(static_cast<QLabel *>(w("label_C"))->text(), QStringLiteral("-2db"));
    QCOMPARE(value(center), QStringLiteral("-2 dB"));
    // The speaker moved out to the level's distance.
    const QPointF at = m_window->surroundPage()->stage()->channelItems().value("C")->pos();
    QVERIFY(QLineF(QPointF(), at).length() > 150);
    // Shift+Tab from the first level goes back before the stage, and the panel hides.
    key(Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(focused()->objectName(), QStringLiteral("enc_control_3"));
    QVERIFY(center->isHidden());
    // A level is never sent.
    QCOMPARE(wire(), QStringList {});
}

void tst_Accessibility::microphoneDialRaisesOnUp()
{
    m_audio = std::make_unique<FakeAudioEndpoints>();
    m_host = std::make_unique<QWidget>();
    auto *page = new microphoneSpeakerPage(m_host.get(), m_audio.get());
    PageAccessibility::install(page);
    m_host->show();
    QApplication::setActiveWindow(m_host.get());
    QVERIFY(QTest::qWaitForWindowActive(m_host.get()));
    QTRY_VERIFY(m_audio->reads > 0);
    for (const char *dialName : {"microphoneAdjust", "speakerAdjust"}) {
        auto *dial = page->findChild<QDial *>(QLatin1String(dialName));
        // The dial starts at 50 once the endpoints have been read.
        QTRY_COMPARE(dial->value(), 50);
        dial->setFocus(Qt::TabFocusReason);
        QTest::keyClick(dial, Qt::Key_Up);
        // Up raises by one (50 → 51); two Downs bring it to 49.
        QCOMPARE(dial->value(), 51);
        QTest::keyClick(dial, Qt::Key_Down);
        QTest::keyClick(dial, Qt::Key_Down);
        QCOMPARE(dial->value(), 49);
        // An angle delta of 120 upward is one wheel notch, which must raise the dial as Up does.
        QWheelEvent wheel(QPointF(10, 10), QPointF(dial->mapToGlobal(QPoint(10, 10))), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(dial, &wheel);
        QVERIFY2(dial->value() > 49, dialName);
    }
}

void tst_Accessibility::shortcuts()
{
    makeWindow();
    auto *stack = m_window->findChild<QStackedWidget *>("stackedWidget");
    // Ctrl+1 to Ctrl+5 map to the five pages in the order of the page buttons.
    const QList<QPair<int, QWidget *>> pages = {
        {Qt::Key_1, m_window->surroundPage()},   {Qt::Key_2, m_window->effectsPage()},
        {Qt::Key_3, m_window->microphonePage()}, {Qt::Key_4, m_window->equalizerPage()},
        {Qt::Key_5, m_window->ledDialog()},
    };
    for (const auto &entry : pages) {
        key(entry.first, Qt::ControlModifier);
        QCOMPARE(stack->currentWidget(), entry.second);
        // Twice: still there (a second click would only uncheck the button).
        key(entry.first, Qt::ControlModifier);
        QCOMPARE(stack->currentWidget(), entry.second);
    }
    // The shortcut is given in the tool tips in the platform's native notation.
    QVERIFY(w("surroundSoundButton")
                ->toolTip()
                .contains(QKeySequence("Ctrl+1").toString(QKeySequence::NativeText)));
    QVERIFY(w("saveConfigButton")
                ->toolTip()
                .contains(QKeySequence("Ctrl+S").toString(QKeySequence::NativeText)));

    // Ctrl+S on the surround page saves; it never sends ENC off.
    key(Qt::Key_1, Qt::ControlModifier);
    key(Qt::Key_S, Qt::ControlModifier);
    // Either the file is written next to the application, or a box reports why it was not.
    QVERIFY(QFile::exists(QDir(QCoreApplication::applicationDirPath()).filePath("config.ini"))
            || !m_boxes->titles().isEmpty());
    QCOMPARE(wire(), QStringList {});

    QStringList asked;
    // The hook answers in place of the dialog and returns an empty string, as a cancelled dialog
    // does.
    UserDialogs::setFileHook([&asked](const QString &caption, const QString &, const QString &) {
        asked << caption;
        return QString();
    });
    key(Qt::Key_O, Qt::ControlModifier);
    QCOMPARE(asked.size(), 1);

    auto *menu = static_cast<QPushButton *>(w("languageButton"))->menu();
    // Queued before the key, so it runs inside the menu's own event loop: it checks the menu
    // opened, then closes it so the key press returns.
    QTimer::singleShot(0, menu, [menu] {
        QVERIFY(menu->isVisible());
        menu->close();
    });
    key(Qt::Key_L, Qt::ControlModifier);
    QVERIFY(!menu->isVisible());

    // To the tray, or down to the task bar where there is no tray.
    QApplication::setActiveWindow(m_window);
    key(Qt::Key_W, Qt::ControlModifier);
    // Either hidden to the tray or minimized, depending on whether a tray exists.
    QTRY_VERIFY(!m_window->isVisible() || m_window->isMinimized());
}

void tst_Accessibility::focusMarkOnlyForTheKeyboard()
{
    makeWindow();
    auto *mark = m_window->findChild<FocusMark *>();
    QVERIFY(mark);
    // No key yet since the window was made, so no mark.
    QVERIFY(!mark->target());
    // Focus given with a Tab reason puts FocusMark in keyboard mode before the Tab below.
    w("saveConfigButton")->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Tab);
    QCOMPARE(mark->target(), w("selectConfigButton"));
    // The mark reaches Gap + Width = 6 pixels past the button on each side, clipped to the window.
    QVERIFY(mark->geometry().contains(w("selectConfigButton")->geometry()));
    // A click: the mark goes, whatever takes the focus.
    QTest::mouseClick(w("effectPageButton"), Qt::LeftButton);
    // A mouse press ends keyboard mode, whatever widget gets the focus.
    QVERIFY(!mark->target());
    // Any key brings it back where the focus is.
    key(Qt::Key_Tab);
    QVERIFY(mark->target());
    QCOMPARE(mark->target(), focused());
}

// Right after the start the window is not active yet (nothing has given it the keyboard):
// the first click on a tab both activates it and shows a page, and neither is a key.
void tst_Accessibility::focusMarkNotForTheFirstClick_data()
{
    QTest::addColumn<QString>("tab");
    for (const char *tab : {"surroundSoundButton", "effectPageButton", "microphonePageButton",
                            "equlizerPageButton", "led_Button"}) {
        QTest::newRow(tab) << tab;
    }
}

void tst_Accessibility::focusMarkNotForTheFirstClick()
{
    QFETCH(QString, tab);
    makeWindow();
    auto *mark = m_window->findChild<FocusMark *>();
    QVERIFY(mark);
    // Deactivated, as right after the start, so the next click both activates the window and shows
    // a page.
    QApplication::setActiveWindow(nullptr);
    QVERIFY(!m_window->isActiveWindow());

    QTest::mouseClick(w(qPrintable(tab)), Qt::LeftButton);
    QVERIFY2(!mark->target(), qPrintable(mark->target() ? mark->target()->objectName() : ""));
    // Activation gives the focus for the window's activation, neither a key nor a mouse reason, so
    // the mark stays away.
    QApplication::setActiveWindow(m_window);
    QVERIFY(!mark->target());
    // The page's own controls, clicked: no mark either.
    QTest::mouseClick(w(qPrintable(tab)), Qt::LeftButton);
    QVERIFY(!mark->target());

    // The first key shows it where the focus is.
    key(Qt::Key_Tab);
    QVERIFY(mark->target());
    QCOMPARE(mark->target(), focused());
}

// Creates the QApplication and runs every private slot of the test class in order, with init and
// cleanup around each.
QTEST_MAIN(tst_Accessibility)
#include "tst_accessibility.moc"
