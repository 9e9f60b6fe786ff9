// SPDX-License-Identifier: GPL-3.0-or-later
// The lighting page, end to end: widgets are clicked and moved as a user would, the
// messages go through the real queue and transport, and what reaches the simulated
// headset is compared byte for byte, framing and checksum included.

#include "common/devicelink.h"
#include "common/pagehost.h"
#include "common/wire.h"
#include "device/cmaincontrol.h"
#include "device/usermessage.h"
#include "pages/app_led.h"
#include "ui/appstyle.h"
#include "ui/userdialogs.h"
#include "virtual-headset/virtualheadset.h"

#include <QDeadlineTimer>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QtTest>

#include <memory>

namespace {

// The report the headset must receive for one message: header, message, byte sum.
QString wire(const QString &messageHex)
{
    return Wire::frame(QByteArray::fromHex(messageHex.toLatin1()));
}

} // namespace

// Each test drives an app_led page inside a PageHost and checks three outputs: the framed reports
// the simulated headset got, the page's m_ledMode, and the boxes the host recorded in place of
// real dialogs.
class tst_AppLed : public QObject
{
    Q_OBJECT

private slots:
    // Installs the colour-picker hook once for the whole run, so no real dialog ever opens.
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();

    void clickSends_data();
    void clickSends();
    void pickedColour_data();
    void pickedColour();
    void slidersFollowMode_data();
    void slidersFollowMode();
    void disconnectedKeepsMode_data();
    void disconnectedKeepsMode();
    void disconnectedSliderBoxEveryChange();
    void modeButtonsAreRadioGroup();
    void pressedAndRetranslate();
    void swatchInsideStack();
    void pageNeverShown();

private:
    // Everything the headset received since the last call, as hex report lines. A sentinel
    // sent behind the page's messages shows that the queue has been drained, so "nothing"
    // really means nothing.
    QStringList received();
    // A missing widget ends the whole run with qFatal rather than failing one row, because no
    // later step of any test could find its controls either.
    template<typename T> T *child(const char *name) const
    {
        T *w = m_page->findChild<T *>(QLatin1String(name));
        if (!w) {
            qFatal("no widget %s", name);
        }
        return w;
    }
    // QTest::mouseClick presses and releases at the widget's centre, so the button's clicked
    // signal fires as it would for a user.
    void click(const char *button)
    {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }
    // Each Right key press is a separate value change, so two steps give two messages where the
    // mode lets that slider send.
    void stepRight(const char *slider, int steps);
    // The connection state is shared by every test; cleanup sets it back to connected so an
    // unplugging test does not leak into the next.
    void setConnected(bool connected) { TestSupport::setHeadsetConnected(connected); }

    // Message boxes the page raises are recorded by the host rather than shown; tests read their
    // titles and texts.
    TestSupport::BoxRecorder &boxes() { return m_host->boxes; }

    // Rebuilt in init and destroyed in cleanup, so every test starts on a new page with the
    // initial slider and swatch values.
    std::unique_ptr<TestSupport::PageHost<app_led>> m_host;
    // Owned by m_host; it is nulled in cleanup because the page dies with the host.
    app_led *m_page = nullptr;
    // The colour each opening of the picker started from, one entry per opening.
    QList<QColor> m_pickerInitials;
    // Consumed front first by the hook, one per opening; once the list is empty every further
    // opening also behaves as a cancel.
    QList<QColor> m_pickerAnswers; // invalid colour: the user cancels
};

void tst_AppLed::initTestCase()
{
    // The lambda captures this, which lives for the whole run, and stands in for the dialog as
    // UserDialogs sees it.
    UserDialogs::setColorHook([this](const QColor &initial) {
        m_pickerInitials.append(initial);
        // An empty list or an invalid entry both end up returning the initial colour, the same
        // answer a real cancel gives.
        const QColor answer = m_pickerAnswers.isEmpty() ? QColor() : m_pickerAnswers.takeFirst();
        // QColorDialog's cancel comes back from UserDialogs as the initial colour.
        return answer.isValid() ? answer : initial;
    });
}

void tst_AppLed::cleanupTestCase()
{
    // CMainControl is a singleton shared by every test, so its message task is stopped only once,
    // after the last test.
    CMainControl::getInstance()->stopMsgTask();
    // An empty function replaces the hook that captured this test object.
    UserDialogs::setColorHook({});
}

void tst_AppLed::init()
{
    m_host = std::make_unique<TestSupport::PageHost<app_led>>();
    m_page = m_host->page();
    // The page must be on screen before input events can reach it.
    QVERIFY(m_host->exposed());
    // Drains whatever building the page sent, so each test compares only the messages its own
    // actions caused.
    received();
    boxes().clear();
    m_pickerInitials.clear();
    m_pickerAnswers.clear();
}

void tst_AppLed::cleanup()
{
    // The host and page are destroyed while the headset may still be marked disconnected; the
    // connection is restored afterwards.
    m_host.reset();
    m_page = nullptr;
    setConnected(true);
}

QStringList tst_AppLed::received()
{
    // Calling this empties the record, so two calls in a row give the second one nothing.
    return Wire::received();
}

void tst_AppLed::stepRight(const char *slider, int steps)
{
    for (int i = 0; i < steps; ++i) {
        QTest::keyClick(child<QSlider>(slider), Qt::Key_Right);
    }
}

void tst_AppLed::clickSends_data()
{
    QTest::addColumn<QString>("slider");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("mode");

    // Before any pick the swatches are white.
    QTest::newRow("single colour before any pick") << QString() << 0 << "btn_led_single"
                                                   << "350401FFFFFF" << 1;
    // In the multi-breathing rows the first byte after the header falls as bar_color rises: 50
    // gives FF, 100 gives CD and 255 gives 32, so the slider's ends come out swapped.
    QTest::newRow("multi breathing, left end 50") << "bar_color" << 50 << "btn_led_breath"
                                                  << "360402FF0000" << 2;
    QTest::newRow("multi breathing, right end 255") << "bar_color" << 255 << "btn_led_breath"
                                                    << "360402320000" << 2;
    QTest::newRow("multi breathing, initial 100") << QString() << 0 << "btn_led_breath"
                                                  << "360402CD0000" << 2;
    // bar_color_2 swaps its ends the same way, 40 giving FF, 100 giving C3 and 255 giving 28; the
    // three bytes after it are the swatch colour, white before any pick.
    QTest::newRow("single breathing, left end 40") << "bar_color_2" << 40 << "btn_led_breath_2"
                                                   << "360503FFFFFFFF" << 3;
    QTest::newRow("single breathing, right end 255") << "bar_color_2" << 255 << "btn_led_breath_2"
                                                     << "36050328FFFFFF" << 3;
    QTest::newRow("single breathing, initial 100") << QString() << 0 << "btn_led_breath_2"
                                                   << "360503C3FFFFFF" << 3;
}

void tst_AppLed::clickSends()
{
    QFETCH(QString, slider);
    QFETCH(int, value);
    QFETCH(QString, button);
    QFETCH(QString, message);
    QFETCH(int, mode);

    // setValue emits valueChanged just as a drag would, so the page's slider handler runs here.
    if (!slider.isEmpty()) {
        child<QSlider>(slider.toLatin1().constData())->setValue(value);
        // Still in single-colour mode: moving a breathing slider sends nothing.
        QCOMPARE(received(), QStringList());
    }
    // The mode button sends the slider's current value, which shows the earlier move was stored
    // even though nothing was sent then.
    click(button.toLatin1().constData());
    QCOMPARE(received(), QStringList {wire(message)});
    QCOMPARE(int(m_page->m_ledMode), mode);
    // While connected no click raises a box.
    QVERIFY(boxes().texts().isEmpty());
}

void tst_AppLed::pickedColour_data()
{
    QTest::addColumn<QString>("swatch");
    QTest::addColumn<QList<QColor>>("answers"); // invalid: cancelled
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("style");
    QTest::addColumn<QString>("modeButton"); // sends the swatch's colour again
    QTest::addColumn<QString>("resent");
    QTest::addColumn<int>("mode");

    // Picking a swatch sends at once; the colour's bytes follow the header in red, green, blue
    // order.
    QTest::newRow("pure red, single colour")
        << "pbtn_singlecolor" << QList<QColor> {QColor(255, 0, 0)}
        << QStringList {wire("350401FF0000")} << "background-color:rgb(255,0,0)"
        << "btn_led_single" << wire("350401FF0000") << 1;
    // 0x12, 0x34, 0x56 show up as 123456 on the wire and as the decimals 18, 52, 86 in the style
    // sheet.
    QTest::newRow("components keep their order")
        << "pbtn_singlecolor" << QList<QColor> {QColor(0x12, 0x34, 0x56)}
        << QStringList {wire("350401123456")} << "background-color:rgb(18,52,86)"
        << "btn_led_single" << wire("350401123456") << 1;
    // The second opening is cancelled; the hook then hands back the picker's initial white, so
    // white is sent and shown, not the earlier blue.
    QTest::newRow("cancelled, single colour, after blue")
        << "pbtn_singlecolor" << QList<QColor> {QColor(0, 0, 255), QColor()}
        << QStringList {wire("3504010000FF"), wire("350401FFFFFF")}
        << "background-color:rgb(255,255,255)"
        << "btn_led_single" << wire("350401FFFFFF") << 1;
    // The single-breathing swatch sends with the slider's initial byte C3 in front of the colour.
    QTest::newRow("pure red, single breathing")
        << "pushButton" << QList<QColor> {QColor(255, 0, 0)} << QStringList {wire("360503C3FF0000")}
        << "background-color:rgb(255,0,0)"
        << "btn_led_breath_2" << wire("360503C3FF0000") << 3;
    QTest::newRow("cancelled, single breathing, after green")
        << "pushButton" << QList<QColor> {QColor(0, 255, 0), QColor()}
        << QStringList {wire("360503C300FF00"), wire("360503C3FFFFFF")}
        << "background-color:rgb(255,255,255)"
        << "btn_led_breath_2" << wire("360503C3FFFFFF") << 3;
}

void tst_AppLed::pickedColour()
{
    QFETCH(QString, swatch);
    QFETCH(QList<QColor>, answers);
    QFETCH(QStringList, messages);
    QFETCH(QString, style);
    QFETCH(QString, modeButton);
    QFETCH(QString, resent);
    QFETCH(int, mode);

    auto *button = child<QPushButton>(swatch.toLatin1().constData());
    m_pickerAnswers = answers;
    // One click per planned answer, so the hook consumes the list exactly.
    for (int i = 0; i < answers.size(); ++i) {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Every pick, cancelled ones included, sends one message.
    QCOMPARE(received(), messages);
    QCOMPARE(button->styleSheet(), style);
    // Picking a swatch also switches the mode: pbtn_singlecolor leaves it at 1, pushButton makes
    // it 3.
    QCOMPARE(int(m_page->m_ledMode), mode);
    // The picker always opens on opaque white.
    QCOMPARE(m_pickerInitials.size(), answers.size());
    // Each opening starts from white, not from the previous pick, which is why a cancel sends
    // white.
    for (const QColor &initial : qAsConst(m_pickerInitials)) {
        QCOMPARE(initial, QColor(255, 255, 255, 255));
    }

    // What the swatch shows is what the mode button sends afterwards.
    click(modeButton.toLatin1().constData());
    // The mode button reads the colour back from the swatch, so its message must match the last
    // pick.
    QCOMPARE(received(), QStringList {resent});
    QVERIFY(boxes().texts().isEmpty());
}

void tst_AppLed::slidersFollowMode_data()
{
    QTest::addColumn<QStringList>("buttons");
    QTest::addColumn<QStringList>("fromBarColor");
    QTest::addColumn<QStringList>("fromBarColor2");

    // Two steps right from 100: P 204, 203 on bar_color and 194, 193 on bar_color_2.
    QTest::newRow("mode 1 from the start") << QStringList() << QStringList() << QStringList();
    // In multi-breathing only bar_color sends; bar_color_2 moves silently.
    QTest::newRow("mode 2") << QStringList {"btn_led_breath"}
                            << QStringList {wire("360402CC0000"), wire("360402CB0000")}
                            << QStringList();
    // In single-breathing only bar_color_2 sends, its bytes after C2 and C1 keeping the white
    // swatch.
    QTest::newRow("mode 3") << QStringList {"btn_led_breath_2"} << QStringList()
                            << QStringList {wire("360503C2FFFFFF"), wire("360503C1FFFFFF")};
    // Returning to single colour silences both sliders again.
    QTest::newRow("back to mode 1")
        << QStringList {"btn_led_breath", "btn_led_single"} << QStringList() << QStringList();
}

void tst_AppLed::slidersFollowMode()
{
    QFETCH(QStringList, buttons);
    QFETCH(QStringList, fromBarColor);
    QFETCH(QStringList, fromBarColor2);

    for (const QString &button : buttons) {
        click(button.toLatin1().constData());
    }
    // Each mode button click sends one message; they are drained here so only slider messages
    // remain.
    QCOMPARE(received().size(), buttons.size());

    stepRight("bar_color", 2);
    QCOMPARE(received(), fromBarColor);
    stepRight("bar_color_2", 2);
    QCOMPARE(received(), fromBarColor2);
    QVERIFY(boxes().texts().isEmpty());
}

void tst_AppLed::disconnectedKeepsMode_data()
{
    QTest::addColumn<QString>("modeButton"); // clicked while connected; "" keeps mode 1
    QTest::addColumn<QString>("action"); // clicked while disconnected
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("afterReconnect"); // one step right on each slider

    // One step right from 100 gives CC on bar_color and C2 on bar_color_2.
    const QStringList fromBarColor {wire("360402CC0000")};
    const QStringList fromBarColor2 {wire("360503C2FFFFFF")};
    QTest::newRow("multi breathing, click single") << "btn_led_breath"
                                                   << "btn_led_single" << 2 << fromBarColor;
    QTest::newRow("multi breathing, click single breathing")
        << "btn_led_breath"
        << "btn_led_breath_2" << 2 << fromBarColor;
    // Picking on pushButton while disconnected must neither send nor switch to mode 3.
    QTest::newRow("multi breathing, pick single breathing colour")
        << "btn_led_breath"
        << "pushButton" << 2 << fromBarColor;
    QTest::newRow("single breathing, click multi breathing")
        << "btn_led_breath_2"
        << "btn_led_breath" << 3 << fromBarColor2;
    QTest::newRow("single breathing, pick single colour")
        << "btn_led_breath_2"
        << "pbtn_singlecolor" << 3 << fromBarColor2;
    // In mode 1 neither slider sends after reconnecting, so the expected list is empty.
    QTest::newRow("single colour, click multi breathing")
        << QString() << "btn_led_breath" << 1 << QStringList();
}

void tst_AppLed::disconnectedKeepsMode()
{
    QFETCH(QString, modeButton);
    QFETCH(QString, action);
    QFETCH(int, mode);
    QFETCH(QStringList, afterReconnect);

    if (!modeButton.isEmpty()) {
        click(modeButton.toLatin1().constData());
        // Draining here keeps the mode message out of the later empty check.
        QCOMPARE(received().size(), 1);
    }
    // Styles are taken before disconnecting to show a failed pick leaves both swatches untouched.
    const QString singleStyle = child<QPushButton>("pbtn_singlecolor")->styleSheet();
    const QString breathStyle = child<QPushButton>("pushButton")->styleSheet();

    setConnected(false);
    // Prepared in case the action is a swatch; a mode button never opens the picker, so it stays
    // unused then.
    m_pickerAnswers = {QColor(255, 0, 0)};
    click(action.toLatin1().constData());
    // Exactly one box, so the refusal is reported once per click.
    QCOMPARE(boxes().texts().size(), 1);
    QCOMPARE(boxes().titles().first(), QStringLiteral("Info"));
    QCOMPARE(boxes().texts().first(), QStringLiteral("device is not connected.."));
    QCOMPARE(received(), QStringList());
    // The mode the page held before disconnecting is still the one in force.
    QCOMPARE(int(m_page->m_ledMode), mode);
    // A pick that could not be sent leaves the swatch as it was.
    QCOMPARE(child<QPushButton>("pbtn_singlecolor")->styleSheet(), singleStyle);
    QCOMPARE(child<QPushButton>("pushButton")->styleSheet(), breathStyle);

    setConnected(true);
    boxes().clear();
    // Only the slider of the kept mode sends, which proves the page itself still acts in that
    // mode, not just the field.
    stepRight("bar_color", 1);
    stepRight("bar_color_2", 1);
    QCOMPARE(received(), afterReconnect);
    QVERIFY(boxes().texts().isEmpty());
}

void tst_AppLed::disconnectedSliderBoxEveryChange()
{
    setConnected(false);
    // Mode 1: neither slider would send, yet every change meets the gate first.
    stepRight("bar_color", 2);
    stepRight("bar_color_2", 1);
    // Two steps plus one step give three boxes, one per change, even though mode 1 would send
    // nothing.
    QCOMPARE(boxes().texts().size(), 3);
    QCOMPARE(received(), QStringList());
    QCOMPARE(int(m_page->m_ledMode), 1);
}

void tst_AppLed::modeButtonsAreRadioGroup()
{
    const char *const names[] = {"btn_led_single", "btn_led_breath", "btn_led_breath_2"};
    for (const char *clicked : names) {
        click(clicked);
        for (const char *name : names) {
            // After each click only the clicked button is checked.
            QCOMPARE(child<QPushButton>(name)->isChecked(), qstrcmp(name, clicked) == 0);
        }
    }
    // Each of the three clicks sent one message.
    QCOMPARE(received().size(), 3);
}

void tst_AppLed::pressedAndRetranslate()
{
    // Nothing is pressed on a new page.
    QVERIFY(!m_page->m_controlPressed);

    QTest::mousePress(child<QPushButton>("btn_led_breath"), Qt::LeftButton);
    // The flag rises on press, before any click completes.
    QVERIFY(m_page->m_controlPressed);
    QTest::mouseRelease(child<QPushButton>("btn_led_breath"), Qt::LeftButton);
    // The release completes the click, which sends the multi-breathing message.
    QCOMPARE(received().size(), 1);

    auto *single = child<QPushButton>("btn_led_single");
    auto *swatch = child<QPushButton>("pbtn_singlecolor");
    // Stale texts prove retranslate rewrites them rather than leaving what was there.
    single->setText(QStringLiteral("stale"));
    swatch->setText(QStringLiteral("stale"));
    // Retranslating also drops the pressed flag set by the earlier press.
    m_page->retranslate();
    QVERIFY(!m_page->m_controlPressed);
    QCOMPARE(single->text(), QStringLiteral("单颜色选择"));
    // The swatch carries no text; only its style sheet shows the colour.
    QCOMPARE(swatch->text(), QString());
    QCOMPARE(m_page->windowTitle(), QStringLiteral("Dialog"));

    // Pressing the slider's handle also holds the window still.
    auto *slider = child<QSlider>("bar_color");
    // The option mirrors the slider's current orientation, range and position so the style returns
    // the rectangle where the handle is drawn now.
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    const QRect handle = slider->style()->subControlRect(QStyle::CC_Slider, &option,
                                                         QStyle::SC_SliderHandle, slider);
    // The press lands on the handle's centre.
    QTest::mousePress(slider, Qt::LeftButton, Qt::NoModifier, handle.center());
    QVERIFY(m_page->m_controlPressed);
    // Releasing leaves no mouse grab behind for later tests.
    QTest::mouseRelease(slider, Qt::LeftButton, Qt::NoModifier, handle.center());
}

void tst_AppLed::swatchInsideStack()
{
    // As a page of the main window's stack the page sits under the stack's own sheet; the
    // swatches must still report their own colour.
    QStackedWidget stack;
    stack.setStyleSheet(QString::fromLatin1(AppStyle::TransparentStack));
    // A plain first page means app_led is shown only through setCurrentWidget, as in the main
    // window.
    stack.addWidget(new QWidget);
    auto *page = new app_led;
    stack.addWidget(page);
    stack.resize(1111, 522);
    stack.show();
    stack.setCurrentWidget(page);
    // Only once the stack is exposed has its sheet been applied to the page beneath it.
    QVERIFY(QTest::qWaitForWindowExposed(&stack));

    m_pickerAnswers = {QColor(10, 20, 30)};
    QTest::mouseClick(page->findChild<QPushButton *>("pushButton"), Qt::LeftButton);
    // 0A141E is the picked 10, 20, 30.
    QCOMPARE(received(), QStringList {wire("360503C30A141E")});
    QTest::mouseClick(page->findChild<QPushButton *>("btn_led_single"), Qt::LeftButton);
    QTest::mouseClick(page->findChild<QPushButton *>("btn_led_breath_2"), Qt::LeftButton);
    // Both mode buttons read their swatch's own colour: single still sends white, single breathing
    // resends 0A141E.
    QCOMPARE(received(), (QStringList {wire("350401FFFFFF"), wire("360503C30A141E")}));
}

void tst_AppLed::pageNeverShown()
{
    // Built but never shown, the widgets are not polished yet: the swatch colours must not
    // fall back to the style's default button colour.
    app_led page;
    m_pickerAnswers = {QColor(255, 0, 0)};
    // click() emits the button's signals without a mouse event, so the page works without ever
    // being shown.
    page.findChild<QPushButton *>("pushButton")->click();
    page.findChild<QPushButton *>("btn_led_single")->click();
    page.findChild<QPushButton *>("btn_led_breath_2")->click();
    // The second single-breathing message repeats the picked red, so the colour was read from the
    // swatch's own setting, not from a palette.
    QCOMPARE(received(),
             (QStringList {wire("360503C3FF0000"), wire("350401FFFFFF"), wire("360503C3FF0000")}));
}

// QTEST_MAIN builds a full application, since the tests create and show widgets.
QTEST_MAIN(tst_AppLed)
#include "tst_appled.moc"
