// SPDX-License-Identifier: GPL-3.0-or-later
// The equalizer page as a user meets it: sliders moved with keys and the mouse, buttons
// clicked, settings files written and read. What the page sends is checked on the wire of
// the virtual headset, frames and checksums included.

#include "equalizerwire.h"

#include "common/devicelink.h"
#include "common/pagehost.h"
#include "device/cmaincontrol.h"
#include "device/usermessage.h"
#include "pages/equlizerpage.h"
#include "settings/configfile.h"
#include "settings/configsave.h"
#include "ui/appstyle.h"
#include "virtual-headset/virtualheadset.h"

#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using EqualizerWire::frames;
using EqualizerWire::Gains;
using EqualizerWire::wireOf;

namespace {

// Text of the box the page shows when a change cannot reach the headset; the disconnected test
// expects it after the prefix "Info: ", once per message that was not sent.
const char *const NotConnected = "device is not connected..";

// Object names of the ten band sliders, indexed by band minus one, so band 1 is "verticalSlider1"
// and band 10 is "verticalSlider10".
const char *const SliderNames[10] = {
    "verticalSlider1", "verticalSlider2", "verticalSlider3", "verticalSlider4", "verticalSlider5",
    "verticalSlider6", "verticalSlider7", "verticalSlider8", "verticalSlider9", "verticalSlider10"};
// Value labels in the same band order as SliderNames, so index i names the label that shows slider
// i's gain.
const char *const ValueLabels[10] = {"lb_32",   "lb_64",   "lb_125",  "lb_250",  "lb_500",
                                     "lb_1000", "lb_2000", "lb_4000", "lb_8000", "lb_16000"};
// INI keys in the same band order as SliderNames; saveGroup checks the saved file by walking this
// table and the expected gains in step.
const char *const Keys[10]
    = {"slider32Hz",   "slider64Hz",   "slider125Hz",  "slider250Hz",  "slider500Hz",
       "slider1000Hz", "slider2000Hz", "slider4000Hz", "slider8000Hz", "slider16000Hz"};

// Replaces the whole file at path with text, truncating any old content. A failed check only
// records the failure and leaves this helper; the calling test keeps running.
void writeText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(text), qint64(text.size()));
}

} // namespace

// Drives a real equlizerPage inside a PageHost and compares the frames captured by wireOf with
// frames built from expected gains. Each test row gets a fresh temporary application directory and
// page from init(), and any boxes the page shows are collected in m_host->boxes.
class tst_EqulizerPage : public QObject
{
    Q_OBJECT

private slots:
    void cleanupTestCase();
    // Runs before every test function and every data row, so no slider value, checked button or
    // config.ini carries over between rows.
    void init();
    void cleanup();

    void form_data();
    void form();
    void startsQuiet();
    void workedExampleOnTheWire();
    void oneBand_data();
    void oneBand();
    void keyboardAndWheel();
    void pressedControls_data();
    void pressedControls();
    void reset_data();
    void reset();
    void presetLoad_data();
    void presetLoad();
    void presetReadsProgramFile();
    void disconnected_data();
    void disconnected();
    void saveGroup_data();
    void saveGroup();
    void roundTrip_data();
    void roundTrip();
    void garbageLoadsAsZero();
    void retranslateKeepsValues();

private:
    // Aborts the whole run with qFatal when the widget is missing, because QVERIFY returns without
    // a value and cannot be used in a function that returns a pointer.
    template<typename T> T *child(const char *name) const
    {
        T *w = m_page->findChild<T *>(QLatin1String(name));
        if (!w) {
            qFatal("no widget %s", name);
        }
        return w;
    }
    // Bands are numbered 1 to 10; band 0 or 11 would index past the SliderNames table.
    QSlider *slider(int band) const { return child<QSlider>(SliderNames[band - 1]); }
    QString label(int band) const { return child<QLabel>(ValueLabels[band - 1])->text(); }
    // Clicks at the button's centre, which is QTest::mouseClick's default position, so the press
    // and release both land inside the button.
    void click(const char *button)
    {
        QTest::mouseClick(child<QPushButton>(button), Qt::LeftButton);
    }
    // Reads the ten sliders back into a Gains in band order, for comparison with an expected
    // Gains.
    Gains sliderValues() const
    {
        Gains gains {};
        for (int band = 1; band <= 10; ++band) {
            gains[std::size_t(band - 1)] = slider(band)->value();
        }
        return gains;
    }
    // Moves sliders without anything reaching the wire or the box record.
    void setQuietly(const Gains &gains)
    {
        // Disconnecting first makes each setValue below fail to send. Each failed send may show a
        // "not connected" box, so the boxes are cleared only after reconnecting, leaving the next
        // step to start from an empty record.
        TestSupport::setHeadsetConnected(false);
        for (int band = 1; band <= 10; ++band) {
            slider(band)->setValue(gains[std::size_t(band - 1)]);
        }
        TestSupport::setHeadsetConnected(true);
        m_host->boxes.clear();
    }
    // config.ini inside the per-test application directory, which init() sets as the directory
    // ConfigFile uses; preset buttons read this file.
    QString programConfig() const { return m_appDir->filePath(QStringLiteral("config.ini")); }

    // Replaced in init(); resetting the unique_ptr deletes the previous row's directory and its
    // files.
    std::unique_ptr<QTemporaryDir> m_appDir;
    QStringList shownBoxes() const { return m_host->boxes.shown(); }

    // Owns the page under test. m_page is a borrowed pointer into it and becomes invalid once
    // m_host is reset in cleanup().
    std::unique_ptr<TestSupport::PageHost<equlizerPage>> m_host;
    equlizerPage *m_page = nullptr;
};

void tst_EqulizerPage::cleanupTestCase()
{
    // Runs once after every test function has finished, so the message task is stopped only after
    // the last page is gone.
    CMainControl::getInstance()->stopMsgTask();
    ConfigFile::setApplicationDirForTesting(QString());
}

void tst_EqulizerPage::init()
{
    // The directory must exist and be set as the application directory before the page is built.
    // Otherwise the page and its preset buttons would open a config.ini outside the test.
    m_appDir.reset(new QTemporaryDir);
    QVERIFY(m_appDir->isValid());
    ConfigFile::setApplicationDirForTesting(m_appDir->path());
    m_host = std::make_unique<TestSupport::PageHost<equlizerPage>>();
    m_page = m_host->page();
    // Waits until the host window is exposed, because mouse and key events sent to an unexposed
    // window are not delivered the way a user's would be.
    QVERIFY(m_host->exposed());
    // Boxes shown while building and showing the page are dropped, so each test counts only what
    // its own actions cause.
    m_host->boxes.clear();
}

void tst_EqulizerPage::cleanup()
{
    // The worker traces to the test's message handler, which must not meet the next data
    // row being set up on the main thread.
    m_host.reset(); // stops the worker
    m_page = nullptr;
    // Reconnects even when a test failed between setHeadsetConnected(false) and (true), so the
    // next row does not start disconnected.
    TestSupport::setHeadsetConnected(true);
}

// Builds one row per widget with its expected name, geometry and text. For band column i the x
// position is 320 + 70 * i, so band 1 sits at x 320 and band 10 at x 950. The band caption row
// uses width 91 only for the last column, which holds "16000(HZ)".
void tst_EqulizerPage::form_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");

    const char *const captions[10]
        = {"32", "64", "125", "250", "500", "1000", "2000", "4000", "8000", "16000(HZ)"};
    for (int i = 0; i < 10; ++i) {
        const int x = 320 + 70 * i;
        QTest::newRow(SliderNames[i]) << SliderNames[i] << QRect(x, 60, 21, 381) << QString();
        // 50 wide rather than 41: "-12db" must fit in the Linux fonts.
        QTest::newRow(ValueLabels[i]) << ValueLabels[i] << QRect(x, 30, 50, 16) << "0 db";
        const QString name
            = i == 0 ? QStringLiteral("label") : QStringLiteral("label_%1").arg(i + 1);
        QTest::newRow(qPrintable(name))
            << name << QRect(x, 450, i == 9 ? 91 : 41, 16) << QString::fromLatin1(captions[i]);
    }
    QTest::newRow("setting1Button")
        << "setting1Button" << QRect(10, 80, 251, 61) << QString::fromUtf8("设定1");
    QTest::newRow("setting2Button")
        << "setting2Button" << QRect(10, 180, 251, 61) << QString::fromUtf8("设定2");
    QTest::newRow("resetButton") << "resetButton" << QRect(10, 270, 251, 61)
                                 << QString::fromUtf8("重置");
    // The five horizontal lines all sit at x 360 and differ only in y.
    const int lineY[5] = {60, 140, 240, 330, 420};
    for (int i = 0; i < 5; ++i) {
        const QString name = QStringLiteral("line%1").arg(i + 1);
        QTest::newRow(qPrintable(name)) << name << QRect(360, lineY[i], 21, 16) << QString();
    }
}

void tst_EqulizerPage::form()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);

    // The page's own name and size are checked in every row, whichever widget that row names.
    QCOMPARE(m_page->objectName(), QStringLiteral("equlizerPage"));
    QCOMPARE(m_page->size(), QSize(1111, 522));
    QWidget *widget = m_page->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->geometry(), geometry);

    // QLabel derives from QFrame, so the label branch must come before the final QFrame branch;
    // otherwise a label would be checked as a line.
    if (auto *slider = qobject_cast<QSlider *>(widget)) {
        QCOMPARE(slider->orientation(), Qt::Vertical);
        QCOMPARE(slider->minimum(), -12);
        QCOMPARE(slider->maximum(), 12);
        QCOMPARE(slider->singleStep(), 1);
        QCOMPARE(slider->pageStep(), 2);
        QCOMPARE(slider->value(), 0);
        QVERIFY(slider->hasTracking());
        QCOMPARE(slider->tickPosition(), QSlider::TicksBothSides);
        QCOMPARE(slider->tickInterval(), 25);
        QVERIFY(!slider->invertedAppearance());
        QVERIFY(!slider->invertedControls());
        QVERIFY(!slider->autoFillBackground());
        // Only the first slider uses AppStyle::VerticalSlider; the other nine use the flat style.
        const bool first = name == QLatin1String("verticalSlider1");
        QCOMPARE(
            slider->styleSheet(),
            QString::fromLatin1(first ? AppStyle::VerticalSlider : AppStyle::FlatVerticalSlider));
    } else if (auto *label = qobject_cast<QLabel *>(widget)) {
        QCOMPARE(label->text(), caption);
        QCOMPARE(label->styleSheet(), QString::fromLatin1(AppStyle::WhiteText));
        // Value labels (names starting "lb_") use 11 points and band captions use 10, so the
        // prefix picks the expected size.
        QCOMPARE(label->font().pointSize(), name.startsWith(QLatin1String("lb_")) ? 11 : 10);
    } else if (auto *button = qobject_cast<QPushButton *>(widget)) {
        QCOMPARE(button->text(), caption);
        // The three buttons are checkable and auto-exclusive, so checking one unchecks the other
        // two; reset and presetLoad rely on this.
        QVERIFY(button->isCheckable());
        QVERIFY(button->autoExclusive());
        QVERIFY(button->isFlat());
        QVERIFY(!button->isChecked());
        QCOMPARE(button->font().family(), QStringLiteral("SimSun-ExtB"));
        QCOMPARE(button->font().pointSize(), 16);
        QCOMPARE(button->styleSheet(), QString::fromLatin1(AppStyle::ActionButton));
    } else {
        auto *line = qobject_cast<QFrame *>(widget);
        QVERIFY(line);
        QCOMPARE(line->frameShape(), QFrame::HLine);
        QCOMPARE(line->frameShadow(), QFrame::Sunken);
    }
}

void tst_EqulizerPage::startsQuiet()
{
    // Building and showing the page sends nothing and reads nothing.
    writeText(programConfig(), "[Equalizer]\nslider32Hz=5\n");
    // A second page is built inside the capture, so even its construction would appear on the wire
    // if it sent anything.
    QStringList wire = wireOf([this] {
        equlizerPage page;
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        QCOMPARE(page.findChild<QSlider *>(QStringLiteral("verticalSlider1"))->value(), 0);
    });
    QCOMPARE(wire, QStringList());
    QCOMPARE(shownBoxes(), QStringList());
}

void tst_EqulizerPage::workedExampleOnTheWire()
{
    // Starting band 1 at 3 makes the move back to 0 a real change, so exactly one message is sent
    // with every band at 0.
    setQuietly({3, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    // Back to 0: the message is the documented all-zero example, checksums as written there.
    const QStringList wire = wireOf([this] { slider(1)->setValue(0); });
    QCOMPARE(
        wire,
        (QStringList {
            "4F 30 80 18 21 26 02 00 04 00 00 20 07 D0 00 00 40 07 D0 00 00 7D 07 D0 00 00 FA 07 "
            "D0 00 01 F4 07 D0 00 00 00 00 00 00 00 00 00 00 63",
            "4F 30 80 18 21 26 02 05 09 00 03 E8 07 D0 00 07 D0 07 D0 00 0F A0 07 D0 00 1F 40 07 "
            "D0 00 3E 80 07 D0 00 00 00 00 00 00 00 00 00 00 2F",
            "4F 30 80 18 31 06 02 01 01 02 02 01 57"}));
    // After a move the label reads "0db" with no space, unlike the "0 db" it shows before any
    // move.
    QCOMPARE(label(1), QStringLiteral("0db"));
}

void tst_EqulizerPage::oneBand_data()
{
    QTest::addColumn<Gains>("before");
    QTest::addColumn<int>("band");
    QTest::addColumn<int>("value");
    QTest::addColumn<Gains>("sent");
    QTest::addColumn<QString>("labelText");

    // Every row except "band 7 among others" starts flat. There, only band 7 changes, from 7 to
    // -3, and the other nine bands are sent at their earlier values.
    const Gains flat {};
    QTest::newRow("band 1 to +5") << flat << 1 << 5 << Gains {5, 0, 0, 0, 0, 0, 0, 0, 0, 0}
                                  << "5db";
    QTest::newRow("band 10 to -12")
        << flat << 10 << -12 << Gains {0, 0, 0, 0, 0, 0, 0, 0, 0, -12} << "-12db";
    QTest::newRow("band 4 to +12")
        << flat << 4 << 12 << Gains {0, 0, 0, 12, 0, 0, 0, 0, 0, 0} << "12db";
    QTest::newRow("band 6 to -1") << flat << 6 << -1 << Gains {0, 0, 0, 0, 0, -1, 0, 0, 0, 0}
                                  << "-1db";
    // The message carries every band as it stands, not only the one that moved.
    QTest::newRow("band 7 among others") << Gains {1, -2, 3, -4, 5, -6, 7, -8, 9, -10} << 7 << -3
                                         << Gains {1, -2, 3, -4, 5, -6, -3, -8, 9, -10} << "-3db";
    // 40 is outside the slider's -12..12 range, so QSlider stores 12; the message and the label
    // both carry the clamped 12.
    QTest::newRow("beyond the range clamps")
        << flat << 2 << 40 << Gains {0, 12, 0, 0, 0, 0, 0, 0, 0, 0} << "12db";
}

void tst_EqulizerPage::oneBand()
{
    QFETCH(Gains, before);
    QFETCH(int, band);
    QFETCH(int, value);
    QFETCH(Gains, sent);
    QFETCH(QString, labelText);

    setQuietly(before);
    // Each row makes exactly one value change, so the wire holds one message's frames and no box
    // is shown.
    const QStringList wire = wireOf([&] { slider(band)->setValue(value); });
    QCOMPARE(wire, frames(sent));
    QCOMPARE(label(band), labelText);
    QCOMPARE(shownBoxes(), QStringList());
}

void tst_EqulizerPage::keyboardAndWheel()
{
    // A user's own moves: arrow keys step by 1, Page Up by 2, and every step is a message.
    QStringList wire = wireOf([this] {
        slider(3)->setFocus();
        // Up adds the single step of 1 (0 to 1) and Page Up adds the page step of 2 (1 to 3). Each
        // is a separate value change, so two messages follow each other on the wire.
        QTest::keyClick(slider(3), Qt::Key_Up);
        QTest::keyClick(slider(3), Qt::Key_PageUp);
    });
    QStringList expected = frames(Gains {0, 0, 1, 0, 0, 0, 0, 0, 0, 0});
    expected += frames(Gains {0, 0, 3, 0, 0, 0, 0, 0, 0, 0});
    QCOMPARE(wire, expected);
    QCOMPARE(label(3), QStringLiteral("3db"));

    wire = wireOf([this] {
        // A downward wheel notch on band 9. The size of the step depends on the platform's wheel
        // settings, so the test reads the resulting value back instead of assuming it.
        QWheelEvent wheel(QPointF(10, 100), slider(9)->mapToGlobal(QPoint(10, 100)), QPoint(),
                          QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(slider(9), &wheel);
    });
    // Three frames make one message, so the whole notch produced a single value change.
    QCOMPARE(wire.size(), 3);
    QVERIFY(slider(9)->value() < 0);
    // Band 3 is still at 3 from the keys above, so the wheel message carries it along with band
    // 9's new value.
    QCOMPARE(wire, frames(Gains {0, 0, 3, 0, 0, 0, 0, 0, slider(9)->value(), 0}));
}

void tst_EqulizerPage::pressedControls_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : SliderNames) {
        QTest::newRow(name) << name;
    }
    QTest::newRow("setting1Button") << "setting1Button";
    QTest::newRow("setting2Button") << "setting2Button";
    QTest::newRow("resetButton") << "resetButton";
}

void tst_EqulizerPage::pressedControls()
{
    QFETCH(QString, name);
    QWidget *widget = m_page->findChild<QWidget *>(name);
    QVERIFY(widget);
    // Buttons are pressed at their centre; sliders replace this point below.
    QPoint at = widget->rect().center();
    if (auto *slider = qobject_cast<QSlider *>(widget)) {
        // Press on the handle itself, where a drag starts.
        QStyleOptionSlider option;
        option.initFrom(slider);
        option.orientation = slider->orientation();
        option.minimum = slider->minimum();
        option.maximum = slider->maximum();
        option.sliderPosition = slider->sliderPosition();
        option.sliderValue = slider->value();
        option.tickPosition = slider->tickPosition();
        at = slider->style()
                 ->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider)
                 .center();
    }
    // The page has just been built, so no control has been pressed yet.
    QVERIFY(!m_page->m_controlPressed);
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, at);
    QVERIFY(m_page->m_controlPressed);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, at);
    // Only the main window clears it.
    QVERIFY(m_page->m_controlPressed);
}

void tst_EqulizerPage::reset_data()
{
    // before is the state set quietly; sent lists the gains of each message the reset is expected
    // to produce, in order.
    QTest::addColumn<Gains>("before");
    QTest::addColumn<QList<Gains>>("sent");

    QTest::newRow("one band raised: one message, all zero")
        << Gains {3, 0, 0, 0, 0, 0, 0, 0, 0, 0} << QList<Gains> {Gains {}};
    // Bands return to 0 in order, and each message shows the bands reset so far.
    QTest::newRow("three bands") << Gains {4, 0, -7, 0, 0, 0, 0, 0, 0, 12}
                                 << QList<Gains> {{0, 0, -7, 0, 0, 0, 0, 0, 0, 12},
                                                  {0, 0, 0, 0, 0, 0, 0, 0, 0, 12},
                                                  Gains {}};
    QTest::newRow("already flat: nothing") << Gains {} << QList<Gains> {};
}

void tst_EqulizerPage::reset()
{
    QFETCH(Gains, before);
    QFETCH(QList<Gains>, sent);

    // Checking setting2 first makes the later check of resetButton, and the unchecking of
    // setting2, observable. Its click sends nothing here because every slider is still 0.
    click("setting2Button"); // a preset checked beforehand (its group is absent: all 0)
    setQuietly(before);
    const QStringList wire = wireOf([this] { click("resetButton"); });

    QStringList expected;
    // Each expected message expands to its frames, and the messages are joined in order.
    for (const Gains &gains : sent) {
        expected += frames(gains);
    }
    QCOMPARE(wire, expected);
    QCOMPARE(sliderValues(), Gains {});
    // After the reset, resetButton is the only checked button in its exclusive group.
    QVERIFY(child<QPushButton>("resetButton")->isChecked());
    QVERIFY(!child<QPushButton>("setting1Button")->isChecked());
    QVERIFY(!child<QPushButton>("setting2Button")->isChecked());
}

void tst_EqulizerPage::presetLoad_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Gains>("before");
    QTest::addColumn<QList<Gains>>("sent");
    QTest::addColumn<Gains>("after");

    // 20 is clamped to 12, "abc" reads 0, a missing key reads 0; only changed bands send.
    QTest::newRow("preset 1, bands restored one by one")
        << "setting1Button"
        << QByteArray("[EqualizerSetting1]\nslider32Hz=4\nslider64Hz=20\nslider125Hz=abc\n"
                      "slider250Hz=-3\n[EqualizerSetting2]\nslider32Hz=9\n")
        << Gains {0, 0, 5, 0, 2, 0, 0, 0, 0, 0}
        << QList<Gains> {{4, 0, 5, 0, 2, 0, 0, 0, 0, 0},
                         {4, 12, 5, 0, 2, 0, 0, 0, 0, 0},
                         {4, 12, 0, 0, 2, 0, 0, 0, 0, 0},
                         {4, 12, 0, -3, 2, 0, 0, 0, 0, 0},
                         {4, 12, 0, -3, 0, 0, 0, 0, 0, 0}}
        << Gains {4, 12, 0, -3, 0, 0, 0, 0, 0, 0};
    // -99 is below the range and lands on -12; it is the only changed band, so one message is
    // sent.
    QTest::newRow("preset 2, beyond the low end")
        << "setting2Button"
        << QByteArray("[EqualizerSetting1]\nslider32Hz=4\n[EqualizerSetting2]\nslider16000Hz=-99\n")
        << Gains {} << QList<Gains> {{0, 0, 0, 0, 0, 0, 0, 0, 0, -12}}
        << Gains {0, 0, 0, 0, 0, 0, 0, 0, 0, -12};
    QTest::newRow("same values: nothing sent")
        << "setting1Button" << QByteArray("[EqualizerSetting1]\nslider32Hz=2\nslider8000Hz=-5\n")
        << Gains {2, 0, 0, 0, 0, 0, 0, 0, -5, 0} << QList<Gains> {}
        << Gains {2, 0, 0, 0, 0, 0, 0, 0, -5, 0};
    // config.ini has no EqualizerSetting2 group, so every band reads 0. Only bands 2 and 10 were
    // non-zero, giving two messages.
    QTest::newRow("preset never saved: every band to 0")
        << "setting2Button" << QByteArray("[Equalizer]\nslider32Hz=6\n")
        << Gains {0, 3, 0, 0, 0, 0, 0, 0, 0, -1}
        << QList<Gains> {{0, 0, 0, 0, 0, 0, 0, 0, 0, -1}, Gains {}} << Gains {};
    // A null array means no file is written at all, so the preset reads 0 for each band and only
    // band 8 changes.
    QTest::newRow("no config.ini at all")
        << "setting1Button" << QByteArray() << Gains {0, 0, 0, 0, 0, 0, 0, 7, 0, 0}
        << QList<Gains> {Gains {}} << Gains {};
    // Written on Windows, whose INI store ignores letter case.
    QTest::newRow("other letter case, CRLF")
        << "setting1Button" << QByteArray("[EQUALIZERSETTING1]\r\nSLIDER32HZ=1\r\nSlider64hz=2\r\n")
        << Gains {} << QList<Gains> {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {1, 2, 0, 0, 0, 0, 0, 0, 0, 0}}
        << Gains {1, 2, 0, 0, 0, 0, 0, 0, 0, 0};
}

void tst_EqulizerPage::presetLoad()
{
    QFETCH(QString, button);
    QFETCH(QByteArray, file);
    QFETCH(Gains, before);
    QFETCH(QList<Gains>, sent);
    QFETCH(Gains, after);

    // Only the null array of the "no config.ini at all" row skips writing; every other row writes
    // its text into config.ini.
    if (!file.isNull()) {
        writeText(programConfig(), file);
    }
    setQuietly(before);
    const QStringList wire = wireOf([&] { click(qPrintable(button)); });

    QStringList expected;
    for (const Gains &gains : sent) {
        expected += frames(gains);
    }
    QCOMPARE(wire, expected);
    QCOMPARE(sliderValues(), after);
    // The clicked preset button ends up checked whether or not any band changed.
    QVERIFY(child<QPushButton>(qPrintable(button))->isChecked());
    QCOMPARE(shownBoxes(), QStringList());
}

void tst_EqulizerPage::presetReadsProgramFile()
{
    // The user selected another file last; the preset button still reads config.ini.
    QTemporaryDir elsewhere;
    const QString selected = elsewhere.filePath(QStringLiteral("mine.ini"));
    // The selected file holds 9 under EqualizerSetting2 while config.ini holds 6, so the value
    // band 1 ends at shows which file the preset read.
    writeText(selected, "[Equalizer]\nslider32Hz=-4\n[EqualizerSetting2]\nslider32Hz=9\n");
    writeText(programConfig(), "[EqualizerSetting2]\nslider32Hz=6\n");

    const std::unique_ptr<QSettings> settings(ConfigFile::open(selected));
    m_page->loadSettings(settings.get());
    // loadSettings reads the [Equalizer] group of the file it is given, here -4 for band 1.
    QCOMPARE(slider(1)->value(), -4);

    click("setting2Button");
    QCOMPARE(slider(1)->value(), 6);
}

void tst_EqulizerPage::disconnected_data()
{
    QTest::addColumn<Gains>("before");
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("boxes");
    QTest::addColumn<Gains>("after");

    // The last column is the expected slider state. Boxes is the number of messages that would
    // have been sent, one per changed band.
    QTest::newRow("one step") << Gains {} << "key up on band 5" << 1
                              << Gains {0, 0, 0, 0, 1, 0, 0, 0, 0, 0};
    QTest::newRow("reset of two bands")
        << Gains {2, 0, 0, 0, 0, 0, 0, 0, -2, 0} << "reset" << 2 << Gains {};
    // The preset file written by the test sets bands 1, 9 and 10, each different from the flat
    // start, so three boxes appear.
    QTest::newRow("preset changing three bands")
        << Gains {} << "preset 1" << 3 << Gains {1, 0, 0, 0, 0, 0, 0, 0, 12, -12};
    QTest::newRow("reset with nothing to do") << Gains {} << "reset" << 0 << Gains {};
}

void tst_EqulizerPage::disconnected()
{
    QFETCH(Gains, before);
    QFETCH(QString, action);
    QFETCH(int, boxes);
    QFETCH(Gains, after);

    // Only EqualizerSetting1 is written; the "preset 1" row reads it, and the other rows leave it
    // unread.
    writeText(programConfig(),
              "[EqualizerSetting1]\nslider32Hz=1\nslider8000Hz=12\nslider16000Hz=-12\n");
    setQuietly(before);
    const QStringList wire = wireOf([&] {
        // The headset is disconnected only inside the capture, so setQuietly above could send and
        // clear as usual.
        TestSupport::setHeadsetConnected(false);
        if (action == QLatin1String("reset")) {
            click("resetButton");
        } else if (action == QLatin1String("preset 1")) {
            click("setting1Button");
        } else {
            slider(5)->setFocus();
            QTest::keyClick(slider(5), Qt::Key_Up);
        }
        TestSupport::setHeadsetConnected(true);
    });

    // Nothing reaches the wire while disconnected.
    QCOMPARE(wire, QStringList());
    QStringList expectedBoxes;
    for (int i = 0; i < boxes; ++i) {
        expectedBoxes << QStringLiteral("Info: ") + QLatin1String(NotConnected);
    }
    QCOMPARE(shownBoxes(), expectedBoxes);
    // Sliders and labels keep the new values all the same.
    QCOMPARE(sliderValues(), after);
    // Only changed bands are checked, because a band never moved still shows the initial "0 db"
    // rather than the "<n>db" form.
    for (int band = 1; band <= 10; ++band) {
        if (after[std::size_t(band - 1)] != before[std::size_t(band - 1)]) {
            QCOMPARE(label(band), QString::number(after[std::size_t(band - 1)]) + "db");
        }
    }
}

void tst_EqulizerPage::saveGroup_data()
{
    QTest::addColumn<QStringList>("clicks");
    QTest::addColumn<QString>("group");

    // The group written depends on the last checked button: neither preset, or reset after one,
    // gives "Equalizer"; setting1 and setting2 give their own groups.
    QTest::newRow("nothing clicked yet") << QStringList() << "Equalizer";
    QTest::newRow("preset 1") << QStringList {"setting1Button"} << "EqualizerSetting1";
    QTest::newRow("preset 2") << QStringList {"setting2Button"} << "EqualizerSetting2";
    QTest::newRow("preset 2 then reset")
        << QStringList {"setting2Button", "resetButton"} << "Equalizer";
    QTest::newRow("preset 1 then preset 2")
        << QStringList {"setting1Button", "setting2Button"} << "EqualizerSetting2";
}

void tst_EqulizerPage::saveGroup()
{
    QFETCH(QStringList, clicks);
    QFETCH(QString, group);

    for (const QString &button : clicks) {
        click(qPrintable(button));
    }
    // The gains cover both ends of the range, zero, and values on either side of it, so signs and
    // both limits reach the file.
    setQuietly({-12, -9, -6, -3, 0, 1, 4, 7, 10, 12});
    const QString path = m_appDir->filePath(QStringLiteral("saved.ini"));
    {
        const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
        m_page->saveSettings(settings.get());
        QVERIFY(ConfigFile::commit(settings.get()));
    }
    // Read back as plain INI: exactly one group, the ten keys in decimal.
    QSettings plain(path, QSettings::IniFormat);
    // Exactly one group proves saveSettings writes the ten keys under the current group and no
    // other.
    QCOMPARE(plain.childGroups(), QStringList {group});
    plain.beginGroup(group);
    QCOMPARE(plain.childKeys().size(), 10);
    const int expected[10] = {-12, -9, -6, -3, 0, 1, 4, 7, 10, 12};
    for (int band = 0; band < 10; ++band) {
        QCOMPARE(plain.value(QLatin1String(Keys[band])).toString(),
                 QString::number(expected[band]));
    }
}

void tst_EqulizerPage::roundTrip_data()
{
    QTest::addColumn<QString>("button");
    QTest::newRow("Equalizer") << QString();
    QTest::newRow("EqualizerSetting1") << "setting1Button";
    QTest::newRow("EqualizerSetting2") << "setting2Button";
    QTest::newRow("Equalizer after reset") << "resetButton";
}

void tst_EqulizerPage::roundTrip()
{
    QFETCH(QString, button);
    if (!button.isEmpty()) {
        click(qPrintable(button));
    }
    // The saved gains include both limits, 0 and negative values. The ones set afterwards differ
    // from them in every band except band 8, which is 1 in both.
    const Gains saved {5, -5, 12, -12, 0, 3, -3, 1, -1, 7};
    setQuietly(saved);
    const QString path = m_appDir->filePath(QStringLiteral("roundtrip.ini"));
    {
        const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
        // Saving and loading happen with the same button checked, so loadSettings reads back the
        // group saveSettings wrote.
        m_page->saveSettings(settings.get());
        QVERIFY(ConfigFile::commit(settings.get()));
    }
    setQuietly({1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
    // A copy, so that the file is parsed afresh rather than served from memory.
    const QString copy = m_appDir->filePath(QStringLiteral("copy.ini"));
    QVERIFY(QFile::copy(path, copy));
    const std::unique_ptr<QSettings> settings(ConfigFile::open(copy));
    m_page->loadSettings(settings.get());
    QCOMPARE(sliderValues(), saved);
}

void tst_EqulizerPage::garbageLoadsAsZero()
{
    // A fixed seed makes the 8192 bytes the same on every run. Each byte is taken from bits 16 to
    // 23 of the seed after it is stepped.
    QByteArray garbage;
    quint32 seed = 12345;
    for (int i = 0; i < 8192; ++i) {
        seed = seed * 1103515245u + 12345u;
        garbage.append(char(seed >> 16));
    }
    writeText(programConfig(), garbage);
    // config.ini is unreadable as settings, so the preset reads 0 for every band. Only band 2 was
    // non-zero, so one message is sent.
    setQuietly({0, 4, 0, 0, 0, 0, 0, 0, 0, 0});
    const QStringList wire = wireOf([this] { click("setting1Button"); });
    QCOMPARE(wire, frames(Gains {}));
    QCOMPARE(sliderValues(), Gains {});
}

void tst_EqulizerPage::retranslateKeepsValues()
{
    // A quiet move of band 3 gives its label the moved form "-7db", which retranslate() must not
    // reset.
    setQuietly({0, 0, -7, 0, 0, 0, 0, 0, 0, 0});
    QCOMPARE(label(3), QStringLiteral("-7db"));
    m_page->retranslate();
    QCOMPARE(label(3), QStringLiteral("-7db"));
    // Label 1 was never moved, so it keeps the "0 db" text from the form rather than being
    // rewritten into the moved form.
    QCOMPARE(label(1), QStringLiteral("0 db")); // never moved
    QCOMPARE(child<QLabel>("label_10")->text(), QStringLiteral("16000(HZ)"));
    QCOMPARE(child<QPushButton>("resetButton")->text(), QString::fromUtf8("重置"));
}

QTEST_MAIN(tst_EqulizerPage)
#include "tst_equlizerpage.moc"
