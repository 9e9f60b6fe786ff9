// SPDX-License-Identifier: GPL-3.0-or-later
// The shell: page buttons, window dragging, the tray, the background and device presence.
#include "app/devicepresence.h"
#include "app/mainwindow.h"
#include "common/devicelink.h"
#include "device/cmaincontrol.h"
#include "device/usermessage.h"
#include "fakeusbwatcher.h"
#include "pages/app_led.h"
#include "pages/effectpage.h"
#include "pages/equlizerpage.h"
#include "pages/rotationreporter.h"
#include "pages/soundsurround.h"
#include "platform/autostart.h"
#include "platform/screenmetrics.h"
#include "virtual-headset/virtualheadset.h"

#include <QAction>
#include <QDesktopServices>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

// Lets MainWindow::Page serve as a QTest data column and be fetched with QFETCH.
Q_DECLARE_METATYPE(MainWindow::Page)

namespace {

// One captured user message.
struct Box
{
    QString title;
    QString text;
};

} // namespace

// Registered as the http and https handler, so an opened link is recorded instead of starting a
// browser. setUrlHandler finds the slot by its name, "open".
class UrlSink : public QObject
{
    Q_OBJECT
public slots:
    void open(const QUrl &url) { opened << url; }

public:
    // Every URL handed over, in order.
    QList<QUrl> opened;
};

// Tests the main window's shell. Messages go into m_boxes, links into m_urls, and the window is
// built against a fake USB watcher.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsOnEqualizerWithNothingChecked();
    void equalizerButtonTwiceLeavesItUnchecked();
    void aboutStaysCheckedUntilSurround();
    void aboutOpensTheHomePage();
    void aboutWithoutABrowserSaysWhere();
    void pageButtonsShowTheirPages_data();
    void pageButtonsShowTheirPages();
    void showPageIsAClick_data();
    void showPageIsAClick();

    void dragMovesWindow_data();
    void dragMovesWindow();
    void releaseOnBackgroundClearsTheBlock();

    void trayDoubleClickShowsWindow_data();
    void trayDoubleClickShowsWindow();
    void trayMenuEntries();
    void hardwareVersion_data();
    void hardwareVersion();
    void startAtLogin_data();
    void startAtLogin();
    void startAtLoginFollowsTheDisk();
    void showAtStart_data();
    void showAtStart();
    void titleAndIcon();
    void formButtonsWiredWithoutWarnings();

    void backgroundIsScaledToWindow();
    void statusPictureFollowsStartupScan_data();
    void statusPictureFollowsStartupScan();
    void hotplug_data();
    void hotplug();
    void arrivalWhileWorkerHoldsHeadset();

private:
    // present lists the device names the watcher reports as already attached when the window
    // starts.
    MainWindow *makeWindow(const QStringList &present = {});
    QPushButton *button(const char *name) const;
    QWidget *currentPage() const;
    void drag(QWidget *from, Qt::MouseButton button, const QPoint &by);
    QImage statusPicture() const;
    QString navigationState() const;

    // The run's working directory, and the root of its XDG_CONFIG_HOME.
    QTemporaryDir m_dir;
    MainWindow *m_window = nullptr;
    FakeUsbWatcher *m_watcher = nullptr;
    QList<Box> m_boxes;
    UrlSink m_urls;
};

void TestMainWindow::initTestCase()
{
    Q_INIT_RESOURCE(resources);
    QVERIFY(m_dir.isValid());
    // Keep the run's config.ini and language out of the build tree.
    QDir::setCurrent(m_dir.path());
    // The string must name a slot of UrlSink. A wrong name would leave links going to the desktop.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_urls, "open");
    // Start at login writes into the user's autostart folder: this run's own.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_dir.filePath(QStringLiteral("xdg-config"))));
}

void TestMainWindow::init()
{
    // No headset unless a test attaches one.
    VirtualHeadset::reset();
    m_boxes.clear();
    UserMessage::setHook([this](const QString &title, const QString &text) {
        m_boxes.append({title, text});
    });
    // At 1920 the window keeps its full 1200 × 807 size. backgroundIsScaledToWindow sets a
    // narrower width to see it shrink.
    ScreenMetrics::setWidthOverride(1920);
}

void TestMainWindow::cleanup()
{
    // The window owns the watcher, which is parented to it in makeWindow, so deleting the window
    // deletes both. The pointer is only cleared here.
    delete m_window;
    m_window = nullptr;
    m_watcher = nullptr;
    UserMessage::setHook({});
    // Zero removes the width override.
    ScreenMetrics::setWidthOverride(0);
}

MainWindow *TestMainWindow::makeWindow(const QStringList &present)
{
    m_watcher = new FakeUsbWatcher(present);
    m_window = new MainWindow(nullptr, m_watcher);
    m_watcher->setParent(m_window);
    // Arrivals open the headset at once instead of after a delay, so tests can check the result
    // right after injecting.
    m_window->devicePresence()->setArrivalOpenDelay(0);
    m_window->setWindowFlags(Qt::FramelessWindowHint);
    m_window->show();
    // Only a warning: with some platform plugins the window is never exposed, and the tests still
    // run.
    if (!QTest::qWaitForWindowExposed(m_window)) {
        qWarning("window not exposed");
    }
    return m_window;
}

QPushButton *TestMainWindow::button(const char *name) const
{
    auto *b = m_window->findChild<QPushButton *>(QLatin1String(name));
    if (!b) {
        // Ends the whole run with the button's name, rather than crashing on a null pointer later.
        qFatal("no button %s", name);
    }
    return b;
}

QWidget *TestMainWindow::currentPage() const
{
    return m_window->findChild<QStackedWidget *>(QStringLiteral("stackedWidget"))->currentWidget();
}

QImage TestMainWindow::statusPicture() const
{
    auto *label = m_window->findChild<QLabel *>(QStringLiteral("deviceStatusPicture"));
    // Takes the pixmap by value, then turns it into an image so it can be compared with the
    // expected pictures.
    return label->pixmap(Qt::ReturnByValue).toImage();
}

void TestMainWindow::startsOnEqualizerWithNothingChecked()
{
    makeWindow();
    QCOMPARE(currentPage(), static_cast<QWidget *>(m_window->equalizerPage()));
    for (const char *name :
         {"equlizerPageButton", "effectPageButton", "microphonePageButton", "surroundSoundButton",
          "saveConfigButton", "selectConfigButton", "aboutButton"}) {
        QVERIFY2(!button(name)->isChecked(), name);
    }
    // The lighting page is reachable like the others.
    QVERIFY(!button("led_Button")->isHidden());
    QVERIFY(!button("led_Button")->isChecked());
    // The window is fixed in size: its minimum and maximum are the same.
    QCOMPARE(m_window->size(), QSize(1200, 807));
    QCOMPARE(m_window->minimumSize(), m_window->maximumSize());
}

void TestMainWindow::equalizerButtonTwiceLeavesItUnchecked()
{
    makeWindow();
    QTest::mouseClick(button("equlizerPageButton"), Qt::LeftButton);
    QVERIFY(button("equlizerPageButton")->isChecked());
    // A second click unchecks the button but leaves the equalizer page showing.
    QTest::mouseClick(button("equlizerPageButton"), Qt::LeftButton);
    QVERIFY(!button("equlizerPageButton")->isChecked());
    QCOMPARE(currentPage(), static_cast<QWidget *>(m_window->equalizerPage()));
}

void TestMainWindow::aboutStaysCheckedUntilSurround()
{
    makeWindow();
    QTest::mouseClick(button("aboutButton"), Qt::LeftButton);
    QVERIFY(button("aboutButton")->isChecked());
    // Clicking About opens one link and stays checked.
    QCOMPARE(m_urls.opened.size(), 1);
    for (const char *other : {"equlizerPageButton", "effectPageButton", "microphonePageButton"}) {
        QTest::mouseClick(button(other), Qt::LeftButton);
        QVERIFY2(button("aboutButton")->isChecked(), other);
    }
    // Of the page buttons, only the surround one unchecks About.
    QTest::mouseClick(button("surroundSoundButton"), Qt::LeftButton);
    QVERIFY(!button("aboutButton")->isChecked());
}

namespace {

// The home page the build wrote into the AppStream data (the Debian package's Homepage is
// checked against the same file when the package is built).
QString appStreamHomepage()
{
    // HC_BINARY_DIR has to point at the build tree. If the file is missing, the result is empty
    // and the https check fails.
    QFile file(qEnvironmentVariable("HC_BINARY_DIR")
               + "/data/io.github.headset_companion.HeadsetCompanion.metainfo.xml");
    if (!file.open(QIODevice::ReadOnly)) {
        return QString();
    }
    // Captures the text between the homepage url tags.
    const QRegularExpression url(R"(<url type="homepage">([^<]*)</url>)");
    return url.match(QString::fromUtf8(file.readAll())).captured(1);
}

} // namespace

void TestMainWindow::aboutOpensTheHomePage()
{
    const QString homepage = appStreamHomepage();
    QVERIFY(homepage.startsWith("https://"));
    makeWindow();
    // Counts only the link opened by the click below.
    m_urls.opened.clear();
    QTest::mouseClick(button("aboutButton"), Qt::LeftButton);
    QCOMPARE(m_urls.opened, QList<QUrl> {QUrl(homepage)});
    QVERIFY(m_boxes.isEmpty());
}

// With no browser to be found, the address is shown instead of being lost in a trace.
void TestMainWindow::aboutWithoutABrowserSaysWhere()
{
    QTemporaryDir emptyPath;
    QVERIFY(emptyPath.isValid());
    // qgetenv gives a null array for an unset variable. The guard uses that to restore only what
    // was there.
    const QByteArray path = qgetenv("PATH");
    const QByteArray browser = qgetenv("BROWSER");
    const QByteArray defaultBrowser = qgetenv("DEFAULT_BROWSER");
    // Nothing that could start a browser: no handler of our own, nothing on the PATH.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
    qputenv("PATH", QFile::encodeName(emptyPath.path()));
    qunsetenv("BROWSER");
    qunsetenv("DEFAULT_BROWSER");
    // qScopeGuard also runs when a failed check returns early, so later tests get back PATH and
    // the link handlers.
    const auto restore = qScopeGuard([&] {
        qputenv("PATH", path);
        if (!browser.isNull()) {
            qputenv("BROWSER", browser);
        }
        if (!defaultBrowser.isNull()) {
            qputenv("DEFAULT_BROWSER", defaultBrowser);
        }
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_urls, "open");
    });

    makeWindow();
    QTest::mouseClick(button("aboutButton"), Qt::LeftButton);
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.first().title, QStringLiteral("Info"));
    QVERIFY2(m_boxes.first().text.contains(appStreamHomepage()), qPrintable(m_boxes.first().text));
    QVERIFY2(m_boxes.first().text.contains("browser"), qPrintable(m_boxes.first().text));
    // About stays checked even when nothing could be opened.
    QVERIFY(button("aboutButton")->isChecked());
}

void TestMainWindow::pageButtonsShowTheirPages_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<QString>("pageClass");
    QTest::addColumn<QStringList>("unchecked");
    // About is not in the list, because these page buttons are not expected to uncheck it.
    const QStringList all {"equlizerPageButton",  "effectPageButton", "microphonePageButton",
                           "surroundSoundButton", "saveConfigButton", "selectConfigButton",
                           "led_Button"};
    auto others = [&](const QString &self) {
        QStringList rest = all;
        rest.removeAll(self);
        return rest;
    };
    QTest::newRow("equalizer") << "equlizerPageButton"
                               << "equlizerPage" << others("equlizerPageButton");
    QTest::newRow("effect") << "effectPageButton"
                            << "effectPage" << others("effectPageButton");
    QTest::newRow("microphone") << "microphonePageButton"
                                << "microphoneSpeakerPage" << others("microphonePageButton");
    QTest::newRow("surround") << "surroundSoundButton"
                              << "soundSurround" << others("surroundSoundButton");
    QTest::newRow("lighting") << "led_Button"
                              << "app_led" << others("led_Button");
}

void TestMainWindow::pageButtonsShowTheirPages()
{
    QFETCH(QString, buttonName);
    QFETCH(QString, pageClass);
    QFETCH(QStringList, unchecked);
    makeWindow();
    // Check everything first, so the handler has something to uncheck.
    for (const QString &name : unchecked) {
        // Every other button is checked first, so the check below shows the click unchecked them.
        button(name.toLatin1().constData())->setChecked(true);
    }
    QTest::mouseClick(button(buttonName.toLatin1().constData()), Qt::LeftButton);
    // The page is recognised by its class name, for example soundSurround for the surround button.
    QCOMPARE(QString::fromLatin1(currentPage()->metaObject()->className()), pageClass);
    QVERIFY(button(buttonName.toLatin1().constData())->isChecked());
    for (const QString &name : unchecked) {
        QVERIFY2(!button(name.toLatin1().constData())->isChecked(), qPrintable(name));
    }
}

// Which page shows, which buttons are checked, whether the rotation reports run.
QString TestMainWindow::navigationState() const
{
    // Turns the state into one string, so a click and showPage can be compared whole, for example
    // "effectPage [effectPageButton] reports off".
    QStringList checked;
    for (const char *name :
         {"equlizerPageButton", "effectPageButton", "microphonePageButton", "surroundSoundButton",
          "saveConfigButton", "selectConfigButton", "aboutButton", "led_Button"}) {
        if (button(name)->isChecked()) {
            checked << QLatin1String(name);
        }
    }
    return QStringLiteral("%1 [%2] reports %3")
        .arg(QLatin1String(currentPage()->metaObject()->className()),
             checked.join(QLatin1Char(' ')),
             m_window->surroundPage()->rotationReporter()->timer()->isActive() ? "on" : "off");
}

void TestMainWindow::showPageIsAClick_data()
{
    QTest::addColumn<QString>("buttonName");
    QTest::addColumn<MainWindow::Page>("page");
    QTest::addColumn<bool>("allChecked"); // every button checked before, or none
    for (bool allChecked : {false, true}) {
        // Suffix for the row name, so each page appears once with nothing checked and once with
        // all checked.
        const char *before = allChecked ? ", all checked" : "";
        QTest::addRow("equalizer%s", before)
            << "equlizerPageButton" << MainWindow::Page::Equalizer << allChecked;
        QTest::addRow("effect%s", before)
            << "effectPageButton" << MainWindow::Page::Effect << allChecked;
        QTest::addRow("microphone%s", before)
            << "microphonePageButton" << MainWindow::Page::Microphone << allChecked;
        QTest::addRow("surround%s", before)
            << "surroundSoundButton" << MainWindow::Page::Surround << allChecked;
        QTest::addRow("lighting%s", before)
            << "led_Button" << MainWindow::Page::Lighting << allChecked;
    }
}

// The same page, the same buttons unchecked (About by the surround's alone), the same
// on-enter action, and the same toggle of its own button, twice over.
void TestMainWindow::showPageIsAClick()
{
    QFETCH(QString, buttonName);
    QFETCH(MainWindow::Page, page);
    QFETCH(bool, allChecked);
    const auto prepare = [&] {
        for (const char *name : {"equlizerPageButton", "effectPageButton", "microphonePageButton",
                                 "surroundSoundButton", "saveConfigButton", "selectConfigButton",
                                 "aboutButton", "led_Button"}) {
            // Every button, About included, set to the row's starting state.
            button(name)->setChecked(allChecked);
        }
    };

    makeWindow();
    prepare();
    QStringList clicked;
    // Two clicks, because the second shows what happens when the page's own button is clicked
    // while already checked.
    for (int time = 0; time < 2; ++time) {
        QTest::mouseClick(button(buttonName.toLatin1().constData()), Qt::LeftButton);
        clicked << navigationState();
    }
    // Read now, because the window is about to be deleted.
    const bool clickPressed = m_window->buttonPressed();
    // The watcher goes with the window. makeWindow below sets up both pointers again.
    delete m_window;

    makeWindow();
    prepare();
    QStringList shown;
    for (int time = 0; time < 2; ++time) {
        // Called twice, as the button was clicked twice, so the toggle behaviour is compared too.
        m_window->showPage(page);
        shown << navigationState();
    }
    QCOMPARE(shown, clicked);
    // A click presses the button, which alone holds the window still; of the pages only the
    // effect page's entry does it too.
    QVERIFY(clickPressed);
    QCOMPARE(m_window->buttonPressed(), page == MainWindow::Page::Effect);
}

void TestMainWindow::drag(QWidget *from, Qt::MouseButton mouseButton, const QPoint &by)
{
    // A press where the drag starts, then moves over the window's background, no release:
    // the release belongs to the tests that look at it. Global positions are fixed up front,
    // as the pointer's are while the window moves under it.
    const QPoint start = from->mapTo(m_window, from->rect().center());
    const QPoint globalStart = m_window->mapToGlobal(start);
    // The child gets a real press, and may react to it as a click would.
    QTest::mousePress(from, mouseButton, {}, from->rect().center());
    if (from != m_window) {
        // What the window sees of a press that began on a child: nothing but the flags.
        QMouseEvent press(QEvent::MouseButtonPress, start, globalStart, mouseButton, mouseButton,
                          {});
        // Sent straight to the window, as the window would get it.
        QCoreApplication::sendEvent(m_window, &press);
    }
    for (int step = 1; step <= 4; ++step) {
        // The fourth step lands exactly on by, for example (40, 30), so the window should end
        // moved by that much.
        const QPoint offset = by * step / 4;
        // A move has no causing button (NoButton), while the held buttons carry the pressed one.
        QMouseEvent move(QEvent::MouseMove, start + offset, globalStart + offset, Qt::NoButton,
                         mouseButton, {});
        QCoreApplication::sendEvent(m_window, &move);
    }
}

void TestMainWindow::dragMovesWindow_data()
{
    QTest::addColumn<QString>("startOn"); // "" = the window's background
    QTest::addColumn<int>("mouseButton");
    QTest::addColumn<QString>("pressedFlag"); // a page whose control is held, "" = none
    QTest::addColumn<bool>("moves");

    QTest::newRow("background, left") << "" << int(Qt::LeftButton) << "" << true;
    QTest::newRow("background, right") << "" << int(Qt::RightButton) << "" << false;
    QTest::newRow("page button held") << "equlizerPageButton" << int(Qt::LeftButton) << "" << false;
    QTest::newRow("save button held") << "saveConfigButton" << int(Qt::LeftButton) << "" << false;
    QTest::newRow("equalizer control") << "" << int(Qt::LeftButton) << "equalizer" << false;
    QTest::newRow("effect control") << "" << int(Qt::LeftButton) << "effect" << false;
    QTest::newRow("surround control") << "" << int(Qt::LeftButton) << "surround" << false;
    QTest::newRow("led control") << "" << int(Qt::LeftButton) << "led" << false;
}

void TestMainWindow::dragMovesWindow()
{
    QFETCH(QString, startOn);
    QFETCH(int, mouseButton);
    QFETCH(QString, pressedFlag);
    QFETCH(bool, moves);
    makeWindow();
    // A known starting place, so the expected end position is exact.
    m_window->move(100, 100);
    const QPoint before = m_window->pos();

    // Sets the page's own flag directly, as if one of its controls were being held.
    if (pressedFlag == "equalizer")
        m_window->equalizerPage()->m_controlPressed = true;
    if (pressedFlag == "effect")
        m_window->effectsPage()->m_controlPressed = true;
    if (pressedFlag == "surround")
        m_window->surroundPage()->m_controlPressed = true;
    if (pressedFlag == "led")
        m_window->ledDialog()->m_controlPressed = true;

    QWidget *from = startOn.isEmpty() ? static_cast<QWidget *>(m_window)
                                      : button(startOn.toLatin1().constData());
    // Moves by (40, 30), so a window that follows should end at its start plus (40, 30).
    drag(from, Qt::MouseButton(mouseButton), QPoint(40, 30));
    if (moves) {
        // QTRY_COMPARE polls, because the window's move can take effect after the events are
        // handled.
        QTRY_COMPARE(m_window->pos(), before + QPoint(40, 30));
    } else {
        // Gives a window that moves by mistake time to do so before its position is checked.
        QTest::qWait(50);
        QCOMPARE(m_window->pos(), before);
    }
}

void TestMainWindow::releaseOnBackgroundClearsTheBlock()
{
    makeWindow();
    m_window->move(100, 100);
    // A click on the effect page button blocks dragging by itself...
    QTest::mouseClick(button("effectPageButton"), Qt::LeftButton);
    // The flag the click left behind is what blocks the drag below.
    QVERIFY(m_window->buttonPressed());
    drag(m_window, Qt::LeftButton, QPoint(30, 0));
    QCOMPARE(m_window->pos(), QPoint(100, 100));
    // ...until a release reaches the window itself; then the next drag moves it.
    QTest::mouseRelease(m_window, Qt::LeftButton, {}, QPoint(600, 700));
    QVERIFY(!m_window->buttonPressed());
    drag(m_window, Qt::LeftButton, QPoint(30, 0));
    // The drag of 30 now moves it from x = 100 to 130.
    QTRY_COMPARE(m_window->pos(), QPoint(130, 100));
}

void TestMainWindow::trayDoubleClickShowsWindow_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("shown");
    QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << true;
    QTest::newRow("single click") << int(QSystemTrayIcon::Trigger) << false;
    QTest::newRow("context") << int(QSystemTrayIcon::Context) << false;
    QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << false;
}

void TestMainWindow::trayDoubleClickShowsWindow()
{
    QFETCH(int, reason);
    QFETCH(bool, shown);
    makeWindow();
    // Hidden first, so only the activation can make it visible again.
    m_window->hide();
    emit m_window->trayIcon()->activated(QSystemTrayIcon::ActivationReason(reason));
    QCOMPARE(m_window->isVisible(), shown);
}

void TestMainWindow::trayMenuEntries()
{
    makeWindow();
    QStringList captions;
    for (QAction *action : m_window->trayMenu()->actions()) {
        // The checkable entry is shown by a fixed placeholder, so its caption's wording does not
        // matter here.
        captions << (action->isSeparator()       ? QStringLiteral("-")
                         : action->isCheckable() ? QStringLiteral("[start at login]")
                                                 : action->text());
    }
    // The start-up language here is English (no config.ini, a C locale).
    QCOMPARE(captions, QStringList({"MinWin", "restore", "-", "[start at login]", "-", "exit"}));
    // The tray icon's tooltip text.
    QCOMPARE(m_window->trayIcon()->toolTip(), QStringLiteral("My helper"));
}

// The first checkable action in the tray menu. It is looked up again each time, because a language
// switch builds a new menu.
static QAction *startAtLoginAction(MainWindow *window)
{
    for (QAction *action : window->trayMenu()->actions()) {
        if (action->isCheckable()) {
            return action;
        }
    }
    // Ends the run. The return only satisfies the compiler.
    qFatal("no start-at-login entry in the tray menu");
    return nullptr;
}

void TestMainWindow::startAtLogin_data()
{
    QTest::addColumn<bool>("entryBefore");
    QTest::addColumn<bool>("blocked"); // the entry cannot be written or removed
    QTest::addColumn<bool>("entryAfter");

    // Four rows: turned on, turned off, and each of those made impossible.
    QTest::newRow("turned on") << false << false << true;
    QTest::newRow("turned off") << true << false << false;
    QTest::newRow("cannot write") << false << true << false;
    QTest::newRow("cannot remove") << true << true << true;
}

void TestMainWindow::startAtLogin()
{
    QFETCH(bool, entryBefore);
    QFETCH(bool, blocked);
    QFETCH(bool, entryAfter);
    const QString folder = QFileInfo(Autostart::entryPath()).absolutePath();
    // The folder is removed whether a directory or a plain file stands there, since a blocked row
    // may leave either.
    QDir(folder).removeRecursively();
    QFile::remove(folder);
    // The folder's parent exists, so only the folder's own state differs between rows.
    QVERIFY(QDir().mkpath(QFileInfo(folder).absolutePath()));
    if (blocked && !entryBefore) {
        // A file where the folder should be: no permission trick, the tests may run as root.
        QFile blocker(folder);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
    } else if (blocked) {
        // Makes the entry's path a non-empty directory. It reads as present but cannot be removed
        // as a file.
        QVERIFY(QDir().mkpath(Autostart::entryPath() + QStringLiteral("/keep")));
    } else if (entryBefore) {
        QString error;
        // Writes a real entry, which the window should then show as checked.
        QVERIFY2(Autostart::setEnabled(true, QStringLiteral("/x"), &error), qPrintable(error));
    }

    makeWindow();
    QAction *action = startAtLoginAction(m_window);
    QCOMPARE(action->isChecked(), entryBefore);
    action->trigger(); // as a click does: toggles, then reports the new state

    QCOMPARE(Autostart::isEnabled(), entryAfter);
    QCOMPARE(startAtLoginAction(m_window)->isChecked(), entryAfter);
    // A message appears only when the change could not be made.
    QCOMPARE(m_boxes.size(), blocked ? 1 : 0);
    if (blocked) {
        QCOMPARE(m_boxes.first().title, QStringLiteral("Info"));
        QVERIFY2(m_boxes.first().text.contains(QStringLiteral("autostart")),
                 qPrintable(m_boxes.first().text));
    }
    if (entryAfter && !blocked) {
        QFile entry(Autostart::entryPath());
        QVERIFY(entry.open(QIODevice::ReadOnly));
        // The entry starts this test binary with --hidden.
        QVERIFY(entry.readAll().contains(
            "\nExec=" + QFile::encodeName(QCoreApplication::applicationFilePath())
            + " --hidden\n"));
    }
    // Leaves neither a folder nor a blocking file behind for the next row.
    QDir(folder).removeRecursively();
    QFile::remove(folder);
}

void TestMainWindow::startAtLoginFollowsTheDisk()
{
    makeWindow();
    QString error;
    QVERIFY(Autostart::setEnabled(false, QStringLiteral("/x"), &error));
    // Emitted as opening the menu would, which makes the entry read the disk again.
    emit m_window->trayMenu()->aboutToShow();
    QVERIFY(!startAtLoginAction(m_window)->isChecked());
    // Turned on elsewhere (the desktop's own settings) while the program runs.
    QVERIFY(Autostart::setEnabled(true, QStringLiteral("/x"), &error));
    emit m_window->trayMenu()->aboutToShow();
    QVERIFY(startAtLoginAction(m_window)->isChecked());
    // A language switch builds a new menu; it starts from the disk too.
    m_window->on_cnLanguageButton_clicked();
    QVERIFY(startAtLoginAction(m_window)->isChecked());
    // Leaves the entry off for the tests that follow.
    QVERIFY(Autostart::setEnabled(false, QStringLiteral("/x"), &error));
}

void TestMainWindow::showAtStart_data()
{
    QTest::addColumn<bool>("hidden");
    QTest::newRow("shown") << false;
    QTest::newRow("--hidden") << true;
}

void TestMainWindow::showAtStart()
{
    QFETCH(bool, hidden);
    m_watcher = new FakeUsbWatcher(QStringList());
    m_window = new MainWindow(nullptr, m_watcher);
    m_watcher->setParent(m_window);
    m_window->setWindowFlags(Qt::FramelessWindowHint);
    // The window is built here without makeWindow, so showAtStart alone decides whether and how it
    // appears.
    m_window->showAtStart(hidden);
    if (!hidden) {
        QVERIFY(m_window->isVisible());
        QVERIFY(!m_window->isMinimized());
    } else if (QSystemTrayIcon::isSystemTrayAvailable()) {
        QVERIFY(!m_window->isVisible());
        QVERIFY(m_window->trayIcon()->isVisible());
    } else {
        // Nothing to bring a hidden window back from: it starts minimized instead.
        QVERIFY(m_window->isVisible());
        QVERIFY(m_window->isMinimized());
    }
}

void TestMainWindow::titleAndIcon()
{
    makeWindow();
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Headset Companion"));
    QVERIFY(!m_window->windowIcon().isNull());
    // Re-captioning the form on a language switch leaves the name alone.
    m_window->on_cnLanguageButton_clicked();
    m_window->on_enLanguageButton_clicked();
    // The title is the same after switching to one language and back.
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Headset Companion"));
}

namespace {
// Non-null only while the window is being built, so only messages from that time are kept.
QStringList *capturedMessages = nullptr;
QtMessageHandler previousHandler = nullptr;

void captureMessage(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // Debug output is left out. Warnings and worse are kept and still passed on, so they appear in
    // the test log as well.
    if (capturedMessages && type != QtDebugMsg) {
        capturedMessages->append(message);
    }
    if (previousHandler) {
        previousHandler(type, context, message);
    }
}
} // namespace

void TestMainWindow::formButtonsWiredWithoutWarnings()
{
    QStringList messages;
    capturedMessages = &messages;
    // The handler is installed only around the window's construction, where the form's automatic
    // slot connections are made.
    previousHandler = qInstallMessageHandler(captureMessage);
    makeWindow();
    qInstallMessageHandler(previousHandler);
    capturedMessages = nullptr;
    for (const QString &message : qAsConst(messages)) {
        // The automatic connection step warns with its own name when an on_ slot finds no matching
        // signal, so any such warning fails here.
        QVERIFY2(!message.contains(QStringLiteral("connectSlotsByName")), qPrintable(message));
    }

    // The two small window buttons reach their slots (the page buttons have their own tests).
    QTest::mouseClick(button("minimumButton"), Qt::LeftButton);
    QVERIFY(m_window->isMinimized());
    m_window->showNormal();
    // Closing hides the window to the tray if there is one, and minimizes it otherwise.
    QTest::mouseClick(button("closeButton"), Qt::LeftButton);
    QVERIFY(QSystemTrayIcon::isSystemTrayAvailable() ? !m_window->isVisible()
                                                     : m_window->isMinimized());
}

void TestMainWindow::backgroundIsScaledToWindow()
{
    ScreenMetrics::setWidthOverride(1366);
    makeWindow();
    const QBrush brush = m_window->palette().brush(QPalette::Active, QPalette::Window);
    // 1200 x 807 times 1366/1920, truncated.
    QCOMPARE(brush.texture().size(), QSize(853, 574));
    // The picture itself, smoothed, whichever thread made it.
    const QImage expected = QImage(QStringLiteral(":/resources/background.png"))
                                .scaled(853, 574, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    // Both images are converted to RGB32, so only the pixels are compared, not the storage format.
    QCOMPARE(brush.texture().toImage().convertToFormat(QImage::Format_RGB32),
             expected.convertToFormat(QImage::Format_RGB32));
    QCOMPARE(m_window->size(), QSize(853, 574));
    // The inactive brush is scaled too, so the background stays the same when the window loses
    // focus.
    QCOMPARE(m_window->palette().brush(QPalette::Inactive, QPalette::Window).texture().size(),
             QSize(853, 574));
}

void TestMainWindow::statusPictureFollowsStartupScan_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<bool>("headsetAttached");
    QTest::addColumn<bool>("connectedPicture");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("pid");

    // 0xFFFF is the product ID when none was learnt.
    QTest::newRow("nothing") << QStringList() << false << false << false << 0xFFFF;
    QTest::newRow("other vendor") << QStringList {"usb#vid_046d&pid_c52b#1-3"} << false << false
                                  << false << 0xFFFF;
    // Seen by the scan but gone by the time the settings load: the picture stays, the flag goes.
    QTest::newRow("seen, not openable")
        << QStringList {"usb#vid_3206&pid_4001#ABC"} << false << true << false << 0x4001;
    QTest::newRow("seen and open")
        << QStringList {"usb#vid_3206&pid_4001#ABC"} << true << true << true << 0x4001;
    // Upper case shows the headset, but only the exact lower-case marker yields the ID.
    QTest::newRow("upper-case name")
        << QStringList {"USB#VID_3206&PID_4002#ABC"} << false << true << false << 0xFFFF;
}

void TestMainWindow::statusPictureFollowsStartupScan()
{
    QFETCH(QStringList, present);
    QFETCH(bool, headsetAttached);
    QFETCH(bool, connectedPicture);
    QFETCH(bool, connected);
    QFETCH(int, pid);
    // Clears what an earlier row's window learnt of the device, including its product ID.
    CMainControl::getInstance()->m_hidDevice.resetForTesting();
    if (headsetAttached) {
        // A headset that can be opened, with vendor 0x3206 and product 0x4001, reached through a
        // hidraw path.
        VirtualHeadset::attach({0x4001, VirtualHeadset::PathStyle::Hidraw, {}, 0x3206});
    }
    makeWindow(present);
    const QImage expected(connectedPicture ? ":/resources/enConnect.jpg"
                                           : ":/resources/enDisconnect.jpg");
    QCOMPARE(statusPicture().size(), expected.size());
    QCOMPARE(statusPicture(), expected.convertToFormat(statusPicture().format()));
    QCOMPARE(CMainControl::getInstance()->m_deviceConnected.load(), connected);
    QCOMPARE(int(CMainControl::getInstance()->m_hidDevice.targetDevicePID), pid);
    // The window started watching for USB changes after the first scan.
    QVERIFY(m_watcher->monitoring);
}

void TestMainWindow::hotplug_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("connectedAfter");
    QTest::addColumn<int>("pidAfter");
    QTest::addColumn<int>("opens"); // searches for the headset

    const int arrival = int(UsbWatcher::Change::Arrival);
    const int removal = int(UsbWatcher::Change::Removal);
    const int other = int(UsbWatcher::Change::Other);
    // Start state for every row: disconnected, product ID 0x4000 learnt earlier.
    QTest::newRow("headset arrives")
        << arrival << "USB#VID_3206&PID_4001#S1" << true << 0x4001 << 1;
    QTest::newRow("lower-case marker keeps the id")
        << arrival << "usb#vid_3206&pid_4001#S1" << true << 0x4000 << 1;
    // 0 lists every product of the vendor; the open then learns the ID from the device record.
    QTest::newRow("id that does not parse")
        << arrival << "USB#VID_3206&PID_ZZZZ#S1" << true << 0x4001 << 1;
    QTest::newRow("other vendor arrives")
        << arrival << "USB#VID_046D&PID_C52B#S2" << false << 0x4000 << 0;
    QTest::newRow("other vendor leaves")
        << removal << "USB#VID_046D&PID_C52B#S2" << true << 0x4000 << 0;
    // Any device of vendor 3206 leaving counts as the headset leaving, whatever its product ID.
    QTest::newRow("any 3206 device leaves")
        << removal << "USB#VID_3206&PID_9999#X" << false << 0x4000 << 0;
    // A change that is neither an arrival nor a removal is ignored, even for the headset's own
    // name.
    QTest::newRow("other change") << other << "USB#VID_3206&PID_4000#S1" << true << 0x4000 << 0;
}

void TestMainWindow::hotplug()
{
    QFETCH(int, change);
    QFETCH(QString, name);
    QFETCH(bool, connectedAfter);
    QFETCH(int, pidAfter);
    QFETCH(int, opens);

    VirtualHeadset::attach({0x4001, VirtualHeadset::PathStyle::Hidraw, {}, 0x3206});
    CMainControl *control = CMainControl::getInstance();
    makeWindow();
    // Removal rows start connected, the others disconnected, so each row shows a change.
    const bool startConnected = change != int(UsbWatcher::Change::Arrival);
    // The window's state is set by hand, so what the injected change does can be seen apart from
    // the start-up.
    TestSupport::setHeadsetConnected(startConnected);
    m_window->setDeviceStatusPicture(startConnected);
    control->m_hidDevice.targetDevicePID = 0x4000;
    // The number of headset searches so far, so only those caused by the injection are counted.
    const int opensBefore = VirtualHeadset::enumerateCalls();

    m_watcher->inject(UsbWatcher::Change(change), name);

    QCOMPARE(control->m_deviceConnected.load(), connectedAfter);
    QCOMPARE(int(control->m_hidDevice.targetDevicePID), pidAfter);
    QCOMPARE(VirtualHeadset::enumerateCalls() - opensBefore, opens);
    const QImage expected(connectedAfter ? ":/resources/enConnect.jpg"
                                         : ":/resources/enDisconnect.jpg");
    QCOMPARE(statusPicture(), expected.convertToFormat(statusPicture().format()));
    // Nothing is ever re-sent to a headset that comes back.
    QTest::qWait(20);
    QCOMPARE(VirtualHeadset::reportCount(), std::size_t(0));
}

void TestMainWindow::arrivalWhileWorkerHoldsHeadset()
{
    // The worker is parked inside a write, holding the device as across a reply wait, when
    // the headset is reported again. The arrival's open must not wait for it; a guard lets the
    // worker go after a while, so an arrival that waits fails here instead of hanging.
    VirtualHeadset::attach();
    CMainControl *control = CMainControl::getInstance();
    makeWindow();
    VirtualHeadset::holdWrites(true);
    // Queues a message for the worker, which then blocks inside its write.
    control->slotAddQueueMessageData(QByteArray::fromHex("350401010203"));
    QVERIFY(VirtualHeadset::waitForHeldWrite(5000));
    // The window thinks the headset is gone, so the injected arrival tries to open it.
    TestSupport::setHeadsetConnected(false);

    std::mutex mutex;
    std::condition_variable done;
    bool arrived = false;
    bool guardReleased = false;
    // Waits up to 20 seconds for the arrival to return. If it does not, the guard releases the
    // held write, so a waiting arrival ends and fails rather than hanging.
    std::thread guard([&] {
        std::unique_lock<std::mutex> lock(mutex);
        // The predicate makes wait_for return false only if the time ran out with arrived still
        // false.
        if (!done.wait_for(lock, std::chrono::seconds(20), [&] { return arrived; })) {
            guardReleased = true;
            VirtualHeadset::holdWrites(false);
        }
    });
    m_watcher->inject(UsbWatcher::Change::Arrival, QStringLiteral("USB#VID_3206&PID_4000#S1"));
    bool returnedWhileHeld = false;
    {
        std::lock_guard<std::mutex> lock(mutex);
        arrived = true;
        // True only if the arrival returned before the guard had to release the write.
        returnedWhileHeld = !guardReleased;
    }
    done.notify_all();
    guard.join();
    // Released in every case, so the parked write can finish.
    VirtualHeadset::holdWrites(false);
    QVERIFY2(returnedWhileHeld, "the arrival waited for the worker's write");

    QVERIFY(control->m_deviceConnected);
    // Once released, the held write completes and reaches the headset.
    QVERIFY(VirtualHeadset::waitForReports(1, 5000));
    QCOMPARE(m_boxes.size(), 0);
}

QTEST_MAIN(TestMainWindow)
// The version query the window asks: the last 17 characters of the reply's text, or what was
// known before when the headset does not answer.
void TestMainWindow::hardwareVersion_data()
{
    QTest::addColumn<bool>("answers");
    QTest::addColumn<QString>("reply");
    QTest::addColumn<QString>("expected");

    // The reply is 28 characters long. Its last 17 are "HW:1.00 FW:2.13.0".
    QTest::newRow("answered") << true << "VIRTUAL-HS HW:1.00 FW:2.13.0"
                              << "HW:1.00 FW:2.13.0";
    // A reply shorter than 17 characters is taken whole.
    QTest::newRow("short text") << true << "FW:9"
                                << "FW:9";
    // With no reply, the version passed in stays as it was.
    QTest::newRow("no answer") << false << "VIRTUAL-HS HW:1.00 FW:2.13.0"
                               << "HW:0.90 FW:1.00.0";
}

void TestMainWindow::hardwareVersion()
{
    QFETCH(bool, answers);
    QFETCH(QString, reply);
    QFETCH(QString, expected);

    VirtualHeadset::attach();
    // The lower-case name lets the start-up scan learn product ID 0x4000 and open the headset.
    makeWindow({QStringLiteral("usb#vid_3206&pid_4000#0001")});
    VirtualHeadset::setVersion(reply.toStdString());
    if (!answers) {
        VirtualHeadset::setReplyMode(VirtualHeadset::ReplyMode::Never);
    }
    // The value known before the query, which a silent headset leaves unchanged.
    QString version = QStringLiteral("HW:0.90 FW:1.00.0");
    m_window->getHardwareVersion(version);
    QCOMPARE(version, expected);
}

#include "tst_mainwindow.moc"
