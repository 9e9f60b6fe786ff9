// SPDX-License-Identifier: GPL-3.0-or-later
// The surround page, end to end: buttons are clicked and speakers dragged as a user would,
// the messages go through the real queue and transport, and what reaches the simulated
// headset is compared byte for byte, framing and checksum included.

#include "common/devicelink.h"
#include "common/wire.h"
#include "device/cmaincontrol.h"
#include "device/usermessage.h"
#include "pages/animatecoloritem.h"
#include "pages/coloritem.h"
#include "pages/rotationreporter.h"
#include "pages/soundsurround.h"
#include "pages/surroundstagecontroller.h"
#include "platform/screenmetrics.h"
#include "settings/configfile.h"
#include "settings/configsave.h"
#include "virtual-headset/virtualheadset.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QMouseEvent>
#include <QParallelAnimationGroup>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

// Screen widths handed to ScreenMetrics::setWidthOverride before a page is built; the ring radius
// and the drag distances scale by width / 1920, so at 1366 the ring radius 150 becomes about
// 106.72.
constexpr int FullWidth = 1920;
constexpr int LaptopWidth = 1366;

// The report the headset must receive for one message: header, message, byte sum.
QString wire(const QString &messageHex)
{
    // The result has the same textual form as the entries Wire::received() returns, so an expected
    // report is compared with what the headset got as plain strings.
    return Wire::frame(QByteArray::fromHex(messageHex.toLatin1()));
}

QString positionReport(int position)
{
    // Message 33 03 02 00 followed by the position as two zero-padded hex digits; position 5 gives
    // "3303020005", which framed must equal "4F 30 80 18 33 03 02 00 05 54" in reports_data.
    return wire(QStringLiteral("33030200%1").arg(position, 2, 16, QLatin1Char('0')));
}

// Turns `base` about the origin by k * 45 degrees in the direction the clockwise key values use;
// base (0, 150) with k = 2 gives phi = pi/2 and so (150, 0).
QPointF rotated(const QPointF &base, int k)
{
    const double phi = k * M_PI / 4;
    return QPointF(base.x() * std::cos(phi) + base.y() * std::sin(phi),
                   -base.x() * std::sin(phi) + base.y() * std::cos(phi));
}

// The tolerance applies to each axis separately, not to the distance between the points; the
// default 1e-3 suits expected values written with six significant digits.
bool near(const QPointF &a, const QPointF &b, double tolerance = 1e-3)
{
    return std::abs(a.x() - b.x()) <= tolerance && std::abs(a.y() - b.y()) <= tolerance;
}

// Distance from the scene origin, where the head item stands, so this is a speaker's distance from
// the listener.
double length(const QPointF &p)
{
    return std::sqrt(p.x() * p.x() + p.y() * p.y());
}

// Eight significant digits, enough to see in a failure message how far a position is from a
// six-digit expectation.
QString text(const QPointF &p)
{
    return QStringLiteral("(%1, %2)").arg(p.x(), 0, 'g', 8).arg(p.y(), 0, 'g', 8);
}

// One message box caught by the UserMessage hook instead of being shown.
struct Box
{
    QString title;
    QString text;
};

// The three ways the page stops being seen: pausedWhileNotVisible hides it by each one and later
// undoes the same one.
enum class HideBy { HidingWindow, MinimizingWindow, ShowingOtherPage };

} // namespace

// Both types are used as QTest data columns, and addColumn needs them registered as metatypes.
Q_DECLARE_METATYPE(HideBy)
Q_DECLARE_METATYPE(QAbstractAnimation::State)

class tst_SoundSurround : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls initTestCase and cleanupTestCase once for the whole class, and init and cleanup
    // around every test function and every data row.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void form();
    void reports_data();
    void reports();
    void ticks_data();
    void ticks();
    void noTicksWhileNotRunning_data();
    void noTicksWhileNotRunning();
    void rotationTimerOnePerPage();
    void rotationTimerParkedWhileUnseenAndStill();
    void reset();
    void encWithoutHeadset_data();
    void encWithoutHeadset();

    // Geometry tests: where speakers start, how they walk the ring, and how a drag or a level
    // change moves them.
    void startPositions_data();
    void startPositions();
    void ringWalk();
    void drag_data();
    void drag();
    void headCannotBeDragged();
    void constraint_data();
    void constraint();
    void levelDistanceRoundTrip_data();
    void levelDistanceRoundTrip();
    void rotationBases_data();
    void rotationBases();

    // Settings tests go through ConfigFile and the page's saveSettings and loadSettings.
    void saveWritesDocumentedKeys();
    void saveLoadRoundTrip();
    void missingGroupLeavesStage_data();
    void missingGroupLeavesStage();
    void loadEdgeCases_data();
    void loadEdgeCases();

    // These check that the animation holds while nothing is on screen, without changing the state
    // the user chose.
    void pausedWhileNotVisible_data();
    void pausedWhileNotVisible();
    void userStateWhileHidden_data();
    void userStateWhileHidden();

private:
    // Throws away any current page and builds a new one at the given simulated screen width.
    void buildPage(int screenWidth = FullWidth);
    // The tests rely on each call returning only the reports that arrived since the previous call,
    // so a bare call discards earlier reports.
    QStringList received();
    template<typename T> T *child(const QString &name) const
    {
        // qFatal ends the whole run when a widget name is not found, so a renamed control fails at
        // once instead of giving a null pointer to the test.
        T *w = m_page->findChild<T *>(name);
        if (!w) {
            qFatal("no widget %s", qPrintable(name));
        }
        return w;
    }
    // Maps a short channel name such as "L" or "RB" to the object name of that channel's hidden
    // level slider.
    QSlider *slider(const QString &channel) const;
    void act(const QString &action);
    // Holds the stage still (as the drag-mode button does) so that positions set by a test
    // stay where they were put.
    void holdStage() { m_page->on_dragAdjustVolumeButton_clicked(); }
    // Loads `ini`, written to a file of its own, into the page.
    void loadIni(const QByteArray &ini);
    void dragOnView(const QPointF &from, const QPointF &to);
    // The speakers' animation group; its state shows whether the speakers are moving, held or
    // stopped.
    QAbstractAnimation::State groupState() const { return m_page->speakerAnimation()->state(); }

    // Owns the whole widget tree: the stack, the page and the other page are its children, so
    // resetting this pointer deletes all of them.
    std::unique_ptr<QWidget> m_host;
    QStackedWidget *m_stack = nullptr;
    QWidget *m_otherPage = nullptr;
    soundSurround *m_page = nullptr;
    // Filled by the hook set in initTestCase and cleared before each test.
    QList<Box> m_boxes;
    // Holds the INI files the settings tests write; it lives as long as the test object.
    QTemporaryDir m_dir;
};

void tst_SoundSurround::initTestCase()
{
    // Registers the resource file compiled into the program so the page can load its images.
    Q_INIT_RESOURCE(resources);
    QVERIFY(m_dir.isValid());
    // The simulated headset starts empty and is attached before the message task starts, so every
    // report sent later reaches it.
    VirtualHeadset::reset();
    VirtualHeadset::attach();
    // Messages go through the real queue; without the running task no report would reach the
    // headset.
    CMainControl::getInstance()->startMsgTask();
    // The hook captures `this`, so it is cleared in cleanupTestCase before the test object goes
    // away.
    UserMessage::setHook([this](const QString &title, const QString &text) {
        m_boxes.append({title, text});
    });
}

void tst_SoundSurround::cleanupTestCase()
{
    CMainControl::getInstance()->stopMsgTask();
    UserMessage::setHook({});
    ScreenMetrics::setWidthOverride(0);
}

void tst_SoundSurround::init()
{
    // encWithoutHeadset disconnects the headset, so each test starts connected again.
    TestSupport::setHeadsetConnected(true);
    // surroundToggle and rotationPosition are static, so their values outlive a page and must be
    // reset before a new one is built.
    soundSurround::resetSharedState();
    buildPage();
    // Discards whatever building and showing the page sent, so each test sees only its own
    // reports.
    received();
    m_boxes.clear();
}

void tst_SoundSurround::cleanup()
{
    m_host.reset();
    // The page was deleted with the host, so the pointer is cleared.
    m_page = nullptr;
    TestSupport::setHeadsetConnected(true);
}

// The page sits in a page stack beside another page, as in the main window; the black host
// stands in for the window's dark background.
void tst_SoundSurround::buildPage(int screenWidth)
{
    // The old page goes first; the width override is then set before the new page is constructed,
    // because the page takes its ring radius when it is built, as startPositions shows.
    m_host.reset();
    ScreenMetrics::setWidthOverride(screenWidth);
    m_host.reset(new QWidget);
    QPalette palette;
    palette.setColor(QPalette::Window, Qt::black);
    m_host->setPalette(palette);
    m_host->setAutoFillBackground(true);
    // The same size form() expects the page to have.
    m_host->resize(1111, 521);
    m_stack = new QStackedWidget(m_host.get());
    m_stack->resize(1111, 521);
    // Made without a parent; addWidget reparents it to the stack, and through it to the host.
    m_page = new soundSurround;
    m_stack->addWidget(m_page);
    m_otherPage = new QWidget;
    m_stack->addWidget(m_otherPage);
    // The page must be the current widget for it to count as shown; ShowingOtherPage switches away
    // from it.
    m_stack->setCurrentWidget(m_page);
    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
}

QStringList tst_SoundSurround::received()
{
    return Wire::received();
}

QSlider *tst_SoundSurround::slider(const QString &channel) const
{
    // Keys follow the order of soundSurround::channelNames(); the object names are the ones the
    // page's form gives its sliders.
    static const QMap<QString, QString> names = {
        {"C", "horizontalSliderCenter"}, {"L", "horizontalSliderLeft"},
        {"LS", "horizontalSliderLS"},    {"LB", "horizontalSliderLB"},
        {"W", "horizontalSliderW"},      {"RB", "horizontalSliderRB"},
        {"RS", "horizontalSliderRS"},    {"R", "horizontalSliderRight"},
    };
    return child<QSlider>(names.value(channel));
}

// "name": click that visible button; "slot:name": call a slot of a hidden control;
// "slider=value": move a hidden level slider; "send:P": a rotation position report.
void tst_SoundSurround::act(const QString &action)
{
    if (action.startsWith(QLatin1String("send:"))) {
        // "send:5" gives mid(5) = "5" and so position 5; text that is not a number reads 0.
        m_page->send_surround_directtion(static_cast<uint8_t>(action.mid(5).toInt()));
    } else if (action.startsWith(QLatin1String("slot:"))) {
        // invokeMethod reaches the page's slots by name, so hidden controls are driven without a
        // click; an unknown name fails the check.
        QVERIFY(QMetaObject::invokeMethod(m_page, qPrintable(action.mid(5))));
    } else if (action.contains(QLatin1Char('='))) {
        // "horizontalSliderW=-13" splits into the name and "-13"; a negative value is fine because
        // only the first '=' is expected.
        const QStringList parts = action.split(QLatin1Char('='));
        child<QSlider>(parts.at(0))->setValue(parts.at(1).toInt());
    } else {
        // mouseClick sends a press and a release at the button's centre, as a user's click would.
        QTest::mouseClick(child<QPushButton>(action), Qt::LeftButton);
    }
}

// Press at `from` and move to `to` in scene coordinates, through the view as the mouse
// would; the item under `from` follows by (to - from).
void tst_SoundSurround::dragOnView(const QPointF &from, const QPointF &to)
{
    // QGraphicsView takes its mouse events on the viewport, not on the view itself.
    QWidget *viewport = m_page->stage()->view()->viewport();
    const QPoint start = m_page->stage()->view()->mapFromScene(from);
    // The scene offset is rounded to whole pixels; dragging from (10, 110) to (10, 160) gives a
    // move of (0, 50) pixels.
    const QPoint end = start + (to - from).toPoint();
    auto send = [viewport](QEvent::Type type, const QPoint &at, Qt::MouseButton button,
                           Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, viewport->mapToGlobal(at), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    // The move carries LeftButton in its buttons so the scene treats it as a drag; the release
    // leaves no button held.
    send(QEvent::MouseButtonPress, start, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, end, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, end, Qt::LeftButton, Qt::NoButton);
}

// ---------------------------------------------------------------- form

void tst_SoundSurround::form()
{
    QCOMPARE(m_page->objectName(), QStringLiteral("soundSurround"));
    QCOMPARE(m_page->windowTitle(), QStringLiteral("Dialog"));
    QCOMPARE(m_page->size(), QSize(1111, 521));

    const QStringList visible = {"switchSoundSurroundButton",
                                 "counterClockwiseSurroundButton",
                                 "clockwiseSurroundButton",
                                 "resetSurroundButton",
                                 "enc_control_2",
                                 "enc_control_3"};
    for (int i = 0; i < visible.size(); ++i) {
        auto *button = child<QPushButton>(visible.at(i));
        // Buttons are stacked 60 pixels apart from y = 50 and each is 61 high, so the sixth (i =
        // 5) stands at y = 350 and overlaps its neighbour by one pixel.
        QCOMPARE(button->geometry(), QRect(10, 50 + 60 * i, 291, 61));
        QVERIFY2(button->isVisible(), qPrintable(visible.at(i)));
        // Checkable, auto-exclusive buttons act as one group in which only one stays checked.
        QVERIFY(button->isCheckable() && button->autoExclusive() && button->isFlat());
        QCOMPARE(button->font().pointSize(), 15);
    }
    // Ctrl+S saves the settings; it never switches ENC off.
    QVERIFY(child<QPushButton>("enc_control_3")->shortcut().isEmpty());
    QCOMPARE(child<QPushButton>("switchSoundSurroundButton")->text(),
             QString::fromUtf8("开启/关闭7.1环绕"));

    auto *stack = child<QStackedWidget>("stackedWidget");
    QCOMPARE(stack->geometry(), QRect(320, 30, 501, 471));
    // The stage's view is the current one of the three pages in the inner stack.
    QCOMPARE(stack->currentWidget(), m_page->stage()->view());
    QCOMPARE(stack->count(), 3);
    QCOMPARE(m_page->stage()->view()->viewportUpdateMode(),
             QGraphicsView::BoundingRectViewportUpdate);
    QVERIFY(m_page->stage()->view()->renderHints() & QPainter::Antialiasing);
    // The scene is centred on the head at the origin and reaches 200 units each way, the bound the
    // drag constraint clamps to.
    QCOMPARE(m_page->stage()->scene()->sceneRect(), QRectF(-200, -200, 400, 400));

    // These controls exist but are never shown; the tests reach them through act() with "slot:" or
    // "name=value".
    for (const char *hidden :
         {"dragAdjustVolumeButton", "ledColorButton_2", "increaseButton", "minusButton",
          "speakerPicture", "label", "label_8", "label_C", "label_W"}) {
        QVERIFY2(!child<QWidget>(hidden)->isVisible(), hidden);
    }
    // Every level slider runs from -13 to 4 and starts at -4.
    for (const QString &channel : soundSurround::channelNames()) {
        QSlider *s = slider(channel);
        QVERIFY(!s->isVisible());
        QCOMPARE(s->minimum(), -13);
        QCOMPARE(s->maximum(), 4);
        QCOMPARE(s->pageStep(), 2);
        QCOMPARE(s->value(), -4);
    }
    // The label shows the slider's level until retranslate() replaces it with the translated text
    // "0 db", whatever the level.
    QCOMPARE(child<QLabel>("label_RS")->text(), QStringLiteral("-4db"));
    QVERIFY(!m_page->m_isAnimationRunning);
    QVERIFY(!m_page->rotationReporter()->timer()->isActive());

    m_page->retranslate();
    QCOMPARE(child<QLabel>("label_RS")->text(), QStringLiteral("0 db"));
    QVERIFY(child<QPushButton>("enc_control_3")->shortcut().isEmpty());

    // Every control that can be held keeps the frameless window still.
    QTest::mousePress(child<QPushButton>("resetSurroundButton"), Qt::LeftButton);
    QVERIFY(m_page->m_controlPressed);
    QTest::mouseRelease(child<QPushButton>("resetSurroundButton"), Qt::LeftButton);
    // The release completes a click on reset, which sends a report; it is discarded here.
    received();
}

// ---------------------------------------------------------------- reports

void tst_SoundSurround::reports_data()
{
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("running");

    // On and off differ only in the second-to-last byte, 02 against 01, and the byte sum at the
    // end follows it, 58 against 57.
    const QString on = "4F 30 80 18 31 06 02 01 01 02 02 02 58";
    const QString off = "4F 30 80 18 31 06 02 01 01 02 02 01 57";
    const QString rotate = "4F 30 80 18 31 07 02 01 02 00 02 02 01 59";
    QTest::newRow("first on/off click: on")
        << QStringList {"switchSoundSurroundButton"} << QStringList {on} << true;
    QTest::newRow("second on/off click: off")
        << QStringList {"switchSoundSurroundButton", "switchSoundSurroundButton"}
        << QStringList {on, off} << false;
    QTest::newRow("third on/off click: on again")
        << QStringList {"switchSoundSurroundButton", "switchSoundSurroundButton",
                        "switchSoundSurroundButton"}
        << QStringList {on, off, on} << true;
    QTest::newRow("clockwise") << QStringList {"clockwiseSurroundButton"} << QStringList {rotate}
                               << true;
    // Both rotation buttons send the same report; the direction is not in the message.
    QTest::newRow("counter-clockwise: the same bytes")
        << QStringList {"counterClockwiseSurroundButton"} << QStringList {rotate} << true;
    QTest::newRow("reset") << QStringList {"resetSurroundButton"}
                           << QStringList {"4F 30 80 18 31 07 02 01 01 00 02 02 02 59"} << false;
    QTest::newRow("ENC ON") << QStringList {"enc_control_2"}
                            << QStringList {"4F 30 80 18 31 07 02 01 00 00 01 00 00 53"} << false;
    QTest::newRow("ENC OFF") << QStringList {"enc_control_3"}
                             << QStringList {"4F 30 80 18 31 07 02 01 00 00 00 00 00 52"} << false;
    QTest::newRow("rotation position 5")
        << QStringList {"send:5"} << QStringList {"4F 30 80 18 33 03 02 00 05 54"} << false;
    // A level only changes the stage; no report goes to the headset.
    QTest::newRow("level changes never send")
        << QStringList {"horizontalSliderLeft=2", "horizontalSliderW=-13"} << QStringList {}
        << false;
    QTest::newRow("hidden buttons never send")
        << QStringList {"slot:on_increaseButton_clicked", "slot:on_minusButton_clicked",
                        "slot:on_dragAdjustVolumeButton_clicked"}
        << QStringList {} << false;
}

void tst_SoundSurround::reports()
{
    QFETCH(QStringList, actions);
    QFETCH(QStringList, expected);
    QFETCH(bool, running);

    for (const QString &action : actions) {
        act(action);
    }
    QCOMPARE(received(), expected);
    QCOMPARE(m_page->m_isAnimationRunning, running);
    // Only rows that begin with the on/off button check the animation group and the static toggle.
    if (actions.first() == QLatin1String("switchSoundSurroundButton")) {
        // On leaves the speakers moving, off holds them.
        QCOMPARE(groupState(), running ? QAbstractAnimation::Running : QAbstractAnimation::Paused);
        QCOMPARE(m_page->m_soundSurroundSwitch, running);
        // The static toggle follows the page's own switch.
        QCOMPARE(soundSurround::surroundToggle(), running);
    }
}

void tst_SoundSurround::ticks_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QList<int>>("positions");

    // Positions go round eight steps and wrap from 7 to 0, one position a tick.
    QTest::newRow("clockwise from 0")
        << "clockwiseSurroundButton" << QList<int> {1, 2, 3, 4, 5, 6, 7, 0, 1};
    QTest::newRow("counter-clockwise from 0")
        << "counterClockwiseSurroundButton" << QList<int> {7, 6, 5, 4, 3, 2, 1, 0, 7};
}

void tst_SoundSurround::ticks()
{
    QFETCH(QString, button);
    QFETCH(QList<int>, positions);

    // The rotation button's own report is discarded, so only tick reports are compared.
    act(button);
    received();
    // Ticks are called directly; one test waits for the real timer.
    for (int position : positions) {
        // Each tick moves the position one step in the chosen direction and sends exactly one
        // position report.
        m_page->setSoundRotationPosition();
        QCOMPARE(soundSurround::rotationPosition(), position);
        QCOMPARE(received(), QStringList {positionReport(position)});
    }
}

void tst_SoundSurround::noTicksWhileNotRunning_data()
{
    QTest::addColumn<QStringList>("setup");

    QTest::newRow("right after start") << QStringList {};
    QTest::newRow("after reset") << QStringList {"clockwiseSurroundButton", "resetSurroundButton"};
    QTest::newRow("after on, off")
        << QStringList {"switchSoundSurroundButton", "switchSoundSurroundButton"};
    QTest::newRow("after the drag-mode button")
        << QStringList {"clockwiseSurroundButton", "slot:on_dragAdjustVolumeButton_clicked"};
    QTest::newRow("after the minus button")
        << QStringList {"clockwiseSurroundButton", "slot:on_minusButton_clicked"};
}

void tst_SoundSurround::noTicksWhileNotRunning()
{
    QFETCH(QStringList, setup);

    for (const QString &action : setup) {
        act(action);
    }
    received();
    // The timer is running, yet while the rotation is stopped ticks send nothing and the position
    // stays at 0.
    m_page->startRotationTimer();
    for (int i = 0; i < 3; ++i) {
        m_page->setSoundRotationPosition();
    }
    QCOMPARE(received(), QStringList {});
    QCOMPARE(soundSurround::rotationPosition(), 0);
}

// Navigating to the page twice must not add a second reporter, and the report goes on while
// the window is hidden in the tray. The one test that waits for the real 3000 ms timer.
void tst_SoundSurround::rotationTimerOnePerPage()
{
    act("clockwiseSurroundButton");
    received();
    m_page->startRotationTimer();
    QTimer *first = m_page->rotationReporter()->timer();
    // Half a second later the page is reached again, as when navigating back; the reporter must
    // reuse its timer and not add a second one.
    QTest::qWait(500);
    m_page->startRotationTimer();
    QCOMPARE(m_page->rotationReporter()->timer(), first);
    QCOMPARE(m_page->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    QCOMPARE(first->interval(), 3000);

    m_host->hide();
    // The first tick is due 3000 ms after the first start; the 4500 ms limit covers the 500 ms
    // before the second start as well.
    QTRY_VERIFY_WITH_TIMEOUT(VirtualHeadset::reportCount() >= 1, 4500);
    // The next tick would come 3000 ms after the first, so after 800 more ms there must still be
    // exactly one report, for position 1.
    QTest::qWait(800);
    QCOMPARE(received(), QStringList {positionReport(1)});

    m_page->closeRotationTimer();
    QVERIFY(!m_page->rotationReporter()->timer()->isActive());
}

// Nobody sees the page and the rotation is stopped: a tick would send nothing, so the timer
// does not run. It runs again as soon as either changes, and a closed timer stays closed.
void tst_SoundSurround::rotationTimerParkedWhileUnseenAndStill()
{
    m_page->startRotationTimer();
    QTimer *timer = m_page->rotationReporter()->timer();
    QVERIFY(timer->isActive());

    QTest::qWait(300);
    m_host->hide();
    // While hidden and not rotating, a tick could send nothing, so the reporter parks the timer.
    QTRY_VERIFY(!timer->isActive());
    QTest::qWait(300);
    m_host->show();
    QTRY_VERIFY(timer->isActive());
    // Back on its beat: the next tick comes 3000 ms after the start, not 3000 ms from now.
    QVERIFY2(timer->interval() >= 2000 && timer->interval() <= 2700,
             qPrintable(QString::number(timer->interval())));

    m_host->showMinimized();
    QTRY_VERIFY(!timer->isActive());
    // Starting the rotation wakes the timer even while the window is minimized, and the drag-mode
    // button, which holds the stage, parks it again.
    act("clockwiseSurroundButton");
    QVERIFY(timer->isActive());
    act("slot:on_dragAdjustVolumeButton_clicked");
    QVERIFY(!timer->isActive());

    // Once closed, the timer stays off even when the page is seen again, and the page still has
    // only one timer.
    m_page->closeRotationTimer();
    m_host->showNormal();
    QTest::qWait(50);
    QVERIFY(!timer->isActive());
    QCOMPARE(m_page->findChildren<QTimer *>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
}

void tst_SoundSurround::reset()
{
    act("clockwiseSurroundButton");
    // Starting a rotation records the speakers' positions as the bases it turns.
    QVERIFY(!m_page->stage()->initialPositions().isEmpty());
    slider("L")->setValue(2);
    slider("RB")->setValue(-10);
    // Labels read "0 db" after a language switch although every slider but two stands at -4.
    m_page->retranslate();
    received();
    // Reset replaces the speaker items, so this pointer is only compared, never dereferenced.
    const ColorItem *oldCentre = m_page->stage()->channelItems().value("C");

    act("resetSurroundButton");

    QCOMPARE(received(), QStringList {"4F 30 80 18 31 07 02 01 01 00 02 02 02 59"});
    for (const char *label : {"label_C", "label_L", "label_LS", "label_LB", "label_W", "label_RB",
                              "label_RS", "label_R"}) {
        QCOMPARE(child<QLabel>(label)->text(), QStringLiteral("-4db"));
    }
    for (const QString &channel : soundSurround::channelNames()) {
        QCOMPARE(slider(channel)->value(), -4);
    }
    QVERIFY(!m_page->m_isAnimationRunning);
    QCOMPARE(groupState(), QAbstractAnimation::Paused);
    QVERIFY(m_page->stage()->initialPositions().isEmpty());
    QVERIFY(m_page->stage()->channelItems().value("C") != oldCentre);
    // Eight speakers and the head.
    QCOMPARE(m_page->stage()->scene()->items().size(), 9);
    // The slider map is rebuilt for the new items, so each new speaker reaches its own slider.
    QCOMPARE(m_page->m_itemSliders.size(), 8);
    QCOMPARE(m_page->m_itemSliders.value(m_page->stage()->channelItems().value("R")), slider("R"));
}

void tst_SoundSurround::encWithoutHeadset_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("ENC ON") << "enc_control_2";
    QTest::newRow("ENC OFF") << "enc_control_3";
}

void tst_SoundSurround::encWithoutHeadset()
{
    QFETCH(QString, button);
    TestSupport::setHeadsetConnected(false);
    act(button);
    // The only sign of a missing headset is one message box; nothing reaches the wire.
    QCOMPARE(m_boxes.size(), 1);
    QCOMPARE(m_boxes.first().title, QStringLiteral("Info"));
    QCOMPARE(m_boxes.first().text, QStringLiteral("device is not connected.."));
    QCOMPARE(received(), QStringList {});
}

// ---------------------------------------------------------------- geometry

void tst_SoundSurround::startPositions_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("channel");
    QTest::addColumn<QString>("expected");

    QTest::newRow("C") << FullWidth << "C"
                       << "0, 150";
    QTest::newRow("L") << FullWidth << "L"
                       << "106.024, 106.108";
    // The LS speaker is not at exactly (150, 0) because the ring step is 6.28 / 8 = 0.785 rad,
    // slightly under pi / 4: 150 * sin(1.57) = 150 and 150 * cos(1.57) = 0.119449.
    QTest::newRow("LS") << FullWidth << "LS"
                        << "150, 0.119449";
    QTest::newRow("LB") << FullWidth << "LB"
                        << "106.193, -105.939";
    QTest::newRow("W") << FullWidth << "W"
                       << "0.238898, -150";
    QTest::newRow("RB") << FullWidth << "RB"
                        << "-105.855, -106.277";
    QTest::newRow("RS") << FullWidth << "RS"
                        << "-150, -0.358347";
    QTest::newRow("R") << FullWidth << "R"
                       << "-106.361, 105.77";
    // Ring radius 150 * 1366/1920 = 106.72.
    QTest::newRow("C at 1366") << LaptopWidth << "C"
                               << "0, 106.719";
    QTest::newRow("RS at 1366") << LaptopWidth << "RS"
                                << "-106.718, -0.254949";
}

// Read on a page that was never shown: its first walk waits at time 0.
void tst_SoundSurround::startPositions()
{
    QFETCH(int, width);
    QFETCH(QString, channel);
    QFETCH(QString, expected);

    ScreenMetrics::setWidthOverride(width);
    // The override must be set before construction, because the ring radius is fixed when the page
    // is built.
    soundSurround page;
    const QPointF p = page.stage()->channelItems().value(channel)->pos();
    // Compared as text with six significant digits, matching the precision of the expected
    // strings.
    QCOMPARE(QString::number(p.x(), 'g', 6) + ", " + QString::number(p.y(), 'g', 6), expected);
    // A page that is never shown holds its speakers at time 0.
    QCOMPARE(page.speakerAnimation()->state(), QAbstractAnimation::Paused);
}

void tst_SoundSurround::ringWalk()
{
    auto *group = m_page->stage()->headItem()->m_animationGroup;
    // The walk loops forever, one animation per speaker.
    QCOMPARE(group->loopCount(), -1);
    QCOMPARE(group->animationCount(), 8);
    // The walk starts once the page is shown, although the user has not started a rotation.
    QTRY_COMPARE(groupState(), QAbstractAnimation::Running);
    QVERIFY(!m_page->m_isAnimationRunning);

    // Index j takes the angle j * step on the ring; x uses sin and y uses cos, so j = 0 (C) sits
    // at (0, 150).
    const double step = 6.28 * 0.125;
    auto ring
        = [step](int j) { return QPointF(150 * std::sin(j * step), 150 * std::cos(j * step)); };
    for (int i = 0; i < group->animationCount(); ++i) {
        auto *walk = qobject_cast<QPropertyAnimation *>(group->animationAt(i));
        QVERIFY(walk);
        QCOMPARE(walk->propertyName(), QByteArray("pos"));
        // A key every 0.125 is the next ring point, so a speaker goes round the ring once every 30
        // s, 3.75 s from one point to the next.
        QCOMPARE(walk->duration(), 30000);
        auto *item = qobject_cast<ColorItem *>(walk->targetObject());
        const int j = soundSurround::channelNames().indexOf(item->name());
        // Animations are ordered as channelNames, so animation i moves channel i.
        QCOMPARE(j, i);
        QVERIFY(near(walk->keyValueAt(0).toPointF(), ring(j)));
        QVERIFY(near(walk->keyValueAt(0.125).toPointF(), ring((j + 1) % 8)));
        QVERIFY(near(walk->keyValueAt(0.875).toPointF(), ring((j + 7) % 8)));
        QVERIFY(near(walk->keyValueAt(1).toPointF(), ring(j)));
    }
}

void tst_SoundSurround::drag_data()
{
    QTest::addColumn<double>("distance");
    QTest::addColumn<bool>("running");
    QTest::addColumn<int>("level");
    QTest::addColumn<QPointF>("landed");

    // The centre speaker is held at (0, 100) and dragged straight down to (0, distance).
    QTest::newRow("150: trunc(76 / 7) - 13 = -3") << 150.0 << false << -3 << QPointF(0, 150);
    // (200 - 74) / 7 = 18 lies beyond the top step 17 (level 4), so the level stays -4.
    QTest::newRow("200: k = 18, no level") << 200.0 << false << -4 << QPointF(0, 200);
    QTest::newRow("70: trunc(-0.57) = 0, level -13") << 70.0 << false << -13 << QPointF(0, 70);
    QTest::newRow("59: below the drag window") << 59.0 << false << -4 << QPointF(0, 59);
    QTest::newRow("81: one step out, -12") << 81.0 << false << -12 << QPointF(0, 81);
    QTest::newRow("193: level 4's distance") << 193.0 << false << 4 << QPointF(0, 193);
    // Inside the inner circle of radius 50 the speaker is pushed out to 45 degrees, 50 / sqrt 2 =
    // 35.3553 on each axis; an x of 0 counts as left.
    QTest::newRow("30: onto the inner circle, no level")
        << 30.0 << false << -4 << QPointF(-35.3553, 35.3553);
    QTest::newRow("300: onto the outer circle, no level")
        << 300.0 << false << -4 << QPointF(0, 200);
    QTest::newRow("running: 30 not constrained") << 30.0 << true << -4 << QPointF(0, 30);
    QTest::newRow("running: 250 not constrained") << 250.0 << true << -4 << QPointF(0, 250);
    QTest::newRow("running: 150 still sets the level") << 150.0 << true << -3 << QPointF(0, 150);
}

void tst_SoundSurround::drag()
{
    QFETCH(double, distance);
    QFETCH(bool, running);
    QFETCH(int, level);
    QFETCH(QPointF, landed);

    // Holds the stage so the walk does not move the speaker during the drag.
    holdStage();
    ColorItem *centre = m_page->stage()->channelItems().value("C");
    centre->setPos(0, 100);
    // The group stays held, so only the mouse moves the speaker.
    m_page->m_isAnimationRunning = running;

    // The press lands 10 units right of and 10 units below the speaker at (0, 100), so the speaker
    // ends at (0, distance).
    dragOnView(QPointF(10, 110), QPointF(10, distance + 10));

    QVERIFY2(near(centre->pos(), landed), qPrintable(text(centre->pos())));
    QCOMPARE(slider("C")->value(), level);
    QCOMPARE(child<QLabel>("label_C")->text(), QString::number(level) + "db");
    // Dragging one speaker leaves every other level alone.
    for (const QString &other : soundSurround::channelNames().mid(1)) {
        QCOMPARE(slider(other)->value(), -4);
    }
    // Dragging changes levels on the page only; nothing is sent.
    QCOMPARE(received(), QStringList {});
}

void tst_SoundSurround::headCannotBeDragged()
{
    holdStage();
    // The press lands on the head at the origin, which stays put, and no level changes.
    dragOnView(QPointF(10, 10), QPointF(10, 160));
    QCOMPARE(m_page->stage()->headItem()->pos(), QPointF(0, 0));
    for (const QString &channel : soundSurround::channelNames()) {
        QCOMPARE(slider(channel)->value(), -4);
    }
}

void tst_SoundSurround::constraint_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QPointF>("proposed");
    QTest::addColumn<QPointF>("expected");

    // The allowed band runs from radius 50 to 200 at full width.
    QTest::newRow("inside the band: accepted")
        << FullWidth << false << QPointF(100, 50) << QPointF(100, 50);
    QTest::newRow("inner, lower right: 45 degrees")
        << FullWidth << false << QPointF(20, 10) << QPointF(35.3553, 35.3553);
    QTest::newRow("inner, upper left")
        << FullWidth << false << QPointF(-20, -10) << QPointF(-35.3553, -35.3553);
    QTest::newRow("inner, centre: ties go left and up")
        << FullWidth << false << QPointF(0, 0) << QPointF(-35.3553, -35.3553);
    QTest::newRow("outer (300, 0)") << FullWidth << false << QPointF(300, 0) << QPointF(200, 0);
    QTest::newRow("outer (300, 300)")
        << FullWidth << false << QPointF(300, 300) << QPointF(141.421, 141.421);
    // The point is first clamped to the scene, x = -200, and then (-200, 100), 223.6 from the
    // origin, is scaled onto radius 200: (-178.885, 89.4427).
    QTest::newRow("outer, clamped into the scene first")
        << FullWidth << false << QPointF(-500, 100) << QPointF(-178.885, 89.4427);
    QTest::newRow("running: not constrained")
        << FullWidth << true << QPointF(300, 0) << QPointF(300, 0);
    // The outer radius is 200 * 1366 / 1920 = 142.29, cut to the whole number 142.
    QTest::newRow("1366: outer int(142.29) = 142")
        << LaptopWidth << false << QPointF(300, 0) << QPointF(142, 0);
    // The inner radius 50 * 1366 / 1920 = 35.57 is cut to 35, and 35 / sqrt 2 = 24.7487.
    QTest::newRow("1366: inner int(35.57) = 35")
        << LaptopWidth << false << QPointF(10, 10) << QPointF(24.7487, 24.7487);
}

void tst_SoundSurround::constraint()
{
    QFETCH(int, width);
    QFETCH(bool, running);
    QFETCH(QPointF, proposed);
    QFETCH(QPointF, expected);

    if (width != FullWidth) {
        // Width matters only for the rows that are not at full width; the others keep the page
        // init built.
        buildPage(width);
    }
    holdStage();
    m_page->m_isAnimationRunning = running;
    ColorItem *item = m_page->stage()->channelItems().value("LB");
    // Setting the position directly already yields the constrained one; no mouse is needed.
    item->setPos(proposed);
    QVERIFY2(near(item->pos(), expected), qPrintable(text(item->pos())));
}

void tst_SoundSurround::levelDistanceRoundTrip_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("level");
    QTest::addColumn<double>("distance");

    // Level v sits at (v + 13) * step + 74s: step 7 at full width, 4 at 1366 (base 52.65).
    QTest::newRow("-13 at full width") << FullWidth << -13 << 74.0;
    // (-4 + 13) * 7 + 74 = 137.
    QTest::newRow("-4 at full width") << FullWidth << -4 << 137.0;
    QTest::newRow("0 at full width") << FullWidth << 0 << 165.0;
    QTest::newRow("4 at full width") << FullWidth << 4 << 193.0;
    QTest::newRow("-13 at 1366") << LaptopWidth << -13 << 52.6479;
    // Base 74 * 1366 / 1920 = 52.6479, and (-1 + 13) * 4 + 52.6479 = 100.6479.
    QTest::newRow("-1 at 1366") << LaptopWidth << -1 << 100.6479;
    QTest::newRow("4 at 1366") << LaptopWidth << 4 << 120.6479;
}

// A level change puts the speaker at its level's distance, and a drag to that distance
// reads the same level back.
void tst_SoundSurround::levelDistanceRoundTrip()
{
    QFETCH(int, width);
    QFETCH(int, level);
    QFETCH(double, distance);

    if (width != FullWidth) {
        buildPage(width);
    }
    holdStage();
    ColorItem *item = m_page->stage()->channelItems().value("RS");
    // The speaker keeps its angle while a level change alters its distance from the head.
    const double angle = std::atan2(item->pos().y(), item->pos().x());
    QSlider *rs = slider("RS");
    // The slider is first moved to some other value, so setting `level` is a real change that
    // moves the speaker.
    rs->setValue(level == 0 ? 1 : 0);
    // Cleared so the check below shows that this level change set the flag.
    m_page->stage()->setChannelPositionChanged(false);
    rs->setValue(level);
    QVERIFY(m_page->stage()->channelPositionChanged());
    const double placed = length(item->pos());
    QVERIFY2(std::abs(placed - distance) < 1e-3, qPrintable(text(item->pos())));
    QVERIFY(std::abs(std::atan2(item->pos().y(), item->pos().x()) - angle) < 1e-9);

    // Moved away again so the drag-to-level step has to set `level` itself rather than find it
    // already there.
    rs->setValue(level == 0 ? 1 : 0);
    m_page->adjustAllVolumeByMoveItem(item, placed);
    QCOMPARE(rs->value(), level);
}

void tst_SoundSurround::rotationBases_data()
{
    QTest::addColumn<bool>("levelChangedBetween");
    QTest::newRow("no level change: the same bases") << false;
    QTest::newRow("a level moved a held speaker: bases taken afresh") << true;
}

void tst_SoundSurround::rotationBases()
{
    QFETCH(bool, levelChangedBetween);

    holdStage();
    QMap<QString, QPointF> before;
    for (const QString &channel : soundSurround::channelNames()) {
        before[channel] = m_page->stage()->channelItems().value(channel)->pos();
    }
    // Starting a turn takes the speakers' current positions as bases.
    m_page->changeRotateDirection(false);
    QCOMPARE(m_page->stage()->initialPositions(), before);
    QVERIFY(!m_page->m_isClockwise);

    // The speakers move on a quarter turn; then maybe a level moves one while held.
    m_page->speakerAnimation()->setCurrentTime(2500);
    QVERIFY(!near(m_page->stage()->channelItems().value("C")->pos(), before.value("C")));
    if (levelChangedBetween) {
        // The stage is held again and the L level then moves a held speaker; the next turn must
        // take its bases afresh.
        holdStage();
        slider("L")->setValue(0);
    }
    QMap<QString, QPointF> between;
    for (const QString &channel : soundSurround::channelNames()) {
        between[channel] = m_page->stage()->channelItems().value(channel)->pos();
    }

    m_page->changeRotateDirection(true);
    const QMap<QString, QPointF> bases = levelChangedBetween ? between : before;
    QCOMPARE(m_page->stage()->initialPositions(), bases);
    QVERIFY(m_page->m_isClockwise);
    QVERIFY(m_page->m_isAnimationRunning);
    // Taking bases clears the flag that a level moved a speaker.
    QVERIFY(!m_page->stage()->channelPositionChanged());

    auto *group = m_page->stage()->headItem()->m_animationGroup;
    QCOMPARE(group->animationCount(), 8);
    for (int i = 0; i < group->animationCount(); ++i) {
        auto *turn = qobject_cast<QPropertyAnimation *>(group->animationAt(i));
        QVERIFY(turn);
        QCOMPARE(turn->duration(), 10000);
        // Nine keys, at times 0, 1/8, ..., 1.
        QCOMPARE(turn->keyValues().size(), 9);
        const QString name = qobject_cast<ColorItem *>(turn->targetObject())->name();
        const QPointF base = bases.value(name);
        // Clockwise: key time 1 - k/8 holds the base turned by k * 45 degrees.
        for (int k = 0; k <= 8; ++k) {
            // k = 0 gives time 1 and k = 8 gives time 0, both the base itself: a full turn ends
            // where it began.
            QVERIFY2(near(turn->keyValueAt(1 - 0.125 * k).toPointF(), rotated(base, k), 1e-9),
                     qPrintable(name + QString::number(k)));
        }
    }
}

// ---------------------------------------------------------------- settings

void tst_SoundSurround::saveWritesDocumentedKeys()
{
    const QString path = m_dir.filePath("documented.ini");
    soundSurround page; // never shown: the speakers stand on their start ring
    // Level 3 on LS must come out as channleLS=3.
    page.findChild<QSlider *>("horizontalSliderLS")->setValue(3);
    {
        std::unique_ptr<QSettings> settings(ConfigFile::open(path));
        page.saveSettings(settings.get());
        // The settings are written and closed when this block ends, before the file is read.
        QVERIFY(ConfigFile::commit(settings.get()));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray ini = file.readAll();
    // Positions are written quoted as "x, y" with six significant digits, levels under channle
    // followed by the channel name.
    for (const char *line :
         {"[7.1SoundSurround]", "SoundSurroundSwitch=0", "L=\"106.024, 106.108\"", "C=\"0, 150\"",
          "channleC=-4", "channleLS=3", "channleR=-4"}) {
        QVERIFY2(ini.contains(line), line);
    }
}

void tst_SoundSurround::saveLoadRoundTrip()
{
    const QString path = m_dir.filePath("roundtrip.ini");
    holdStage();
    slider("L")->setValue(2);
    slider("RB")->setValue(-10);
    // (60, -80) is 100 from the head, inside the band, so it stays where it is put.
    m_page->stage()->channelItems().value("C")->setPos(60, -80);
    m_page->on_switchSoundSurroundButton_clicked(); // on: the stored switch reads 1
    QVERIFY(m_page->m_soundSurroundSwitch);
    QMap<QString, QPointF> saved;
    for (const QString &channel : soundSurround::channelNames()) {
        saved[channel] = m_page->stage()->channelItems().value(channel)->pos();
    }
    {
        std::unique_ptr<QSettings> settings(ConfigFile::open(path));
        m_page->saveSettings(settings.get());
        QVERIFY(ConfigFile::commit(settings.get()));
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QVERIFY(file.readAll().contains("[7.1SoundSurround]"));

    // A fresh page, so every value seen after loading comes from the file.
    buildPage();
    received();
    // Loading must leave the static toggle as it found it.
    const bool toggle = soundSurround::surroundToggle();
    {
        // Read back through the group spelt "7.1Soundsurround".
        std::unique_ptr<QSettings> settings(ConfigFile::open(path));
        m_page->loadSettings(settings.get());
    }
    QCOMPARE(slider("L")->value(), 2);
    QCOMPARE(slider("RB")->value(), -10);
    QCOMPARE(slider("W")->value(), -4);
    QCOMPARE(child<QLabel>("label_L")->text(), QStringLiteral("2db"));
    for (const QString &channel : soundSurround::channelNames()) {
        const QPointF loaded = m_page->stage()->channelItems().value(channel)->pos();
        // Positions come back with six significant digits, so the tolerance grows with the
        // distance: 1e-3 at 106 allows about 0.1.
        QVERIFY2(near(loaded, saved.value(channel), 1e-3 * std::max(1.0, length(loaded))),
                 qPrintable(channel + text(loaded) + text(saved.value(channel))));
        // The stored switch is 1, so loading starts a rotation from the loaded positions and takes
        // them as bases.
        QCOMPARE(m_page->stage()->initialPositions().value(channel), loaded);
    }
    QVERIFY(m_page->m_soundSurroundSwitch);
    QVERIFY(child<QPushButton>("switchSoundSurroundButton")->isChecked());
    QVERIFY(m_page->m_isAnimationRunning);
    QVERIFY(!m_page->m_isClockwise);
    QCOMPARE(soundSurround::surroundToggle(), toggle);
    // Loading restores the page without telling the headset anything.
    QCOMPARE(received(), QStringList {});
}

void tst_SoundSurround::loadIni(const QByteArray &ini)
{
    const QString path = m_dir.filePath("load.ini");
    QFile file(path);
    // Truncated because every row writes the same file.
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(ini);
    file.close();
    std::unique_ptr<QSettings> settings(ConfigFile::open(path));
    m_page->loadSettings(settings.get());
}

void tst_SoundSurround::missingGroupLeavesStage_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::newRow("other groups only")
        << QByteArray("[Equalizer]\nslider32Hz=3\n[General]\nlanguage=en\n");
    QTest::newRow("empty file") << QByteArray();
}

void tst_SoundSurround::missingGroupLeavesStage()
{
    QFETCH(QByteArray, ini);
    holdStage();
    // Level 2 must survive a file without the group.
    slider("L")->setValue(2);
    received();
    QMap<QString, QPointF> before;
    for (const QString &channel : soundSurround::channelNames()) {
        before[channel] = m_page->stage()->channelItems().value(channel)->pos();
    }
    loadIni(ini);
    for (const QString &channel : soundSurround::channelNames()) {
        QCOMPARE(m_page->stage()->channelItems().value(channel)->pos(), before.value(channel));
    }
    QCOMPARE(slider("L")->value(), 2);
    // The switch stays off when the group is missing.
    QVERIFY(!m_page->m_soundSurroundSwitch);
    QCOMPARE(received(), QStringList {});
}

void tst_SoundSurround::loadEdgeCases_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QPointF>("position"); // of the L speaker after loading
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("switchOn");

    const double d = 35.3553; // (0, 0) lands on the inner circle, upper left
    QTest::newRow("empty group: (0, 0), level 0, switch off")
        << QByteArray("[7.1SoundSurround]\nOther=1\n") << QPointF(-116.673, -116.673) << 0 << false;
    // The slider already stands at -4, so the level does not move the speaker and (120, 0) stays
    // as read.
    QTest::newRow("no comma: y = 0")
        << QByteArray("[7.1SoundSurround]\nL=120\nchannleL=-4\n") << QPointF(120, 0) << -4 << false;
    QTest::newRow("blanks around the numbers")
        << QByteArray("[7.1SoundSurround]\nL=\"  100.5 ,  -20 \"\nchannleL=-4\n")
        << QPointF(100.5, -20) << -4 << false;
    QTest::newRow("not numbers read 0")
        << QByteArray("[7.1SoundSurround]\nL=\"abc, 7x\"\nchannleL=-4\n") << QPointF(-d, -d) << -4
        << false;
    QTest::newRow("nan and inf read 0")
        << QByteArray("[7.1SoundSurround]\nL=\"nan, inf\"\nchannleL=-4\n") << QPointF(-d, -d) << -4
        << false;
    QTest::newRow("unquoted pair, read as a list by the INI reader")
        << QByteArray("[7.1SoundSurround]\nL=100, 50\nchannleL=-4\n") << QPointF(100, 50) << -4
        << false;
    // Level 1 puts L at (1 + 13) * 7 + 74 = 172 along (100, 50), whose length is 111.8: (153.842,
    // 76.9207).
    QTest::newRow("group and keys in other letter case")
        << QByteArray("[7.1soundsurround]\nl=\"100, 50\"\nCHANNLEL=1\nsoundsurroundswitch=0\n")
        << QPointF(153.842, 76.9207) << 1 << false;
    // 99 is cut to the slider's top, 4, whose distance is 193.
    QTest::newRow("level beyond the range: the slider's end")
        << QByteArray("[7.1SoundSurround]\nL=\"100, 0\"\nchannleL=99\n") << QPointF(193, 0) << 4
        << false;
    QTest::newRow("switch 1: counter-clockwise rotation from the loaded positions")
        << QByteArray("[7.1SoundSurround]\nL=\"100, 50\"\nchannleL=-4\nSoundSurroundSwitch=1\n")
        << QPointF(100, 50) << -4 << true;
}

void tst_SoundSurround::loadEdgeCases()
{
    QFETCH(QByteArray, ini);
    QFETCH(QPointF, position);
    QFETCH(int, level);
    QFETCH(bool, switchOn);

    holdStage();
    loadIni(ini);
    const QPointF loaded = m_page->stage()->channelItems().value("L")->pos();
    QVERIFY2(near(loaded, position), qPrintable(text(loaded)));
    QCOMPARE(slider("L")->value(), level);
    QCOMPARE(m_page->m_soundSurroundSwitch, switchOn);
    QCOMPARE(child<QPushButton>("switchSoundSurroundButton")->isChecked(), switchOn);
    QCOMPARE(m_page->m_isAnimationRunning, switchOn);
    // Only a rotation started by the load takes bases.
    QCOMPARE(m_page->stage()->initialPositions().isEmpty(), !switchOn);
    // Even a stored switch of 1 leaves the static toggle off.
    QCOMPARE(soundSurround::surroundToggle(), false);
    QCOMPARE(received(), QStringList {});
}

// ---------------------------------------------------------------- nothing visible, no CPU

void tst_SoundSurround::pausedWhileNotVisible_data()
{
    QTest::addColumn<HideBy>("hideBy");
    QTest::newRow("window hidden in the tray") << HideBy::HidingWindow;
    QTest::newRow("window minimized") << HideBy::MinimizingWindow;
    QTest::newRow("another page shown") << HideBy::ShowingOtherPage;
}

void tst_SoundSurround::pausedWhileNotVisible()
{
    QFETCH(HideBy, hideBy);

    act("clockwiseSurroundButton");
    received();
    m_page->startRotationTimer();
    int sceneChanges = 0;
    // Counts each time the scene repaints something; while hidden the count must stay at 0.
    connect(m_page->stage()->scene(), &QGraphicsScene::changed, m_page,
            [&sceneChanges] { ++sceneChanges; });
    QTest::qWait(300);
    QVERIFY(sceneChanges > 0);

    switch (hideBy) {
    case HideBy::HidingWindow:
        m_host->hide();
        break;
    case HideBy::MinimizingWindow:
        m_host->showMinimized();
        break;
    case HideBy::ShowingOtherPage:
        m_stack->setCurrentWidget(m_otherPage);
        break;
    }
    QTRY_COMPARE(groupState(), QAbstractAnimation::Paused);
    QVERIFY(!m_page->isShownOnScreen());
    // Lets the pause settle before the held time and position are taken.
    QTest::qWait(50);
    const int heldAt = m_page->speakerAnimation()->currentTime();
    const QPointF heldPos = m_page->stage()->channelItems().value("W")->pos();
    sceneChanges = 0;
    QTest::qWait(300);
    QCOMPARE(sceneChanges, 0);
    QCOMPARE(m_page->speakerAnimation()->currentTime(), heldAt);
    QCOMPARE(m_page->stage()->channelItems().value("W")->pos(), heldPos);

    // What the user chose and the position report are untouched.
    QVERIFY(m_page->m_isAnimationRunning);
    QVERIFY(m_page->rotationReporter()->timer()->isActive());
    m_page->setSoundRotationPosition();
    // The first tick after a clockwise start reports position 1.
    QCOMPARE(received(), QStringList {positionReport(1)});

    switch (hideBy) {
    case HideBy::HidingWindow:
        m_host->show();
        break;
    case HideBy::MinimizingWindow:
        m_host->showNormal();
        break;
    case HideBy::ShowingOtherPage:
        m_stack->setCurrentWidget(m_page);
        break;
    }
    QTRY_COMPARE(groupState(), QAbstractAnimation::Running);
    QVERIFY(m_page->isShownOnScreen());
    const int resumedAt = m_page->speakerAnimation()->currentTime();
    // The animation goes on from where it was held; it does not jump ahead by the 350 ms or more
    // the page was hidden.
    QVERIFY2(resumedAt >= heldAt && resumedAt < heldAt + 250,
             qPrintable(QStringLiteral("held at %1, resumed at %2").arg(heldAt).arg(resumedAt)));
    // The animation is really moving again, not just marked as running.
    QTRY_VERIFY(m_page->speakerAnimation()->currentTime() > heldAt);
}

void tst_SoundSurround::userStateWhileHidden_data()
{
    QTest::addColumn<QString>("whileHidden");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QAbstractAnimation::State>("whenShown");

    QTest::newRow("direction chosen while hidden runs when shown")
        << "changeRotateDirection" << true << QAbstractAnimation::Running;
    QTest::newRow("switched on while hidden runs when shown")
        << "on_switchSoundSurroundButton_clicked" << true << QAbstractAnimation::Running;
    QTest::newRow("held by the drag-mode button stays held")
        << "on_dragAdjustVolumeButton_clicked" << false << QAbstractAnimation::Paused;
    // The minus button stops the group outright, not just holding it.
    QTest::newRow("stopped by the minus button stays stopped")
        << "on_minusButton_clicked" << false << QAbstractAnimation::Stopped;
    QTest::newRow("reset while hidden stays held")
        << "on_resetSurroundButton_clicked" << false << QAbstractAnimation::Paused;
}

// The page only holds what the user left running; what the user held stays held.
void tst_SoundSurround::userStateWhileHidden()
{
    QFETCH(QString, whileHidden);
    QFETCH(bool, running);
    QFETCH(QAbstractAnimation::State, whenShown);

    // The rotation is started first, so the page is hidden while the user has it running.
    act("counterClockwiseSurroundButton");
    m_host->hide();
    QTRY_COMPARE(groupState(), QAbstractAnimation::Paused);

    if (whileHidden == QLatin1String("changeRotateDirection")) {
        m_page->changeRotateDirection(true);
    } else {
        QVERIFY(QMetaObject::invokeMethod(m_page, qPrintable(whileHidden)));
    }
    QCOMPARE(m_page->m_isAnimationRunning, running);
    // Whatever is chosen while hidden, nothing runs until the page is seen; it is checked again
    // after 50 ms.
    QVERIFY(groupState() != QAbstractAnimation::Running);
    QTest::qWait(50);
    QVERIFY(groupState() != QAbstractAnimation::Running);

    m_host->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_host.get()));
    // The state the user left is the state shown: running only if it was running.
    QTRY_COMPARE(groupState(), whenShown);
    QTest::qWait(50);
    QCOMPARE(groupState(), whenShown);
    received();
}

// The page is made of widgets, so the test needs a full QApplication.
QTEST_MAIN(tst_SoundSurround)
#include "tst_soundsurround.moc"
