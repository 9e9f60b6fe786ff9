// SPDX-License-Identifier: GPL-3.0-or-later
// The microphone and speaker page on an endpoint stand-in: what the dials and buttons write,
// that opening the page writes nothing, and that it shows what the endpoints report.
#include "fakeaudioendpoints.h"
#include "messagelog.h"
#include "pages/microphonespeakerpage.h"

#include <QDial>
#include <QLCDNumber>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <QtTest>

#include <climits>
#include <cmath>
#include <memory>

namespace {

// Object names of the four mute and unmute buttons; the tests loop over them to check each
// button's look, that none is checked on opening, and that exactly one is checked after clicks,
// and pressingAButtonHoldsTheWindow_data makes one row per name.
const QStringList Buttons = {"microphoneDisableButton", "microphoneEnableButton",
                             "speakerDisableButton", "speakerEnableButton"};

// The widgets of one endpoint, found by the form's object names.
struct EndpointWidgets
{
    // Each pointer comes from findChild, which returns null when no child of the page has the
    // object name, and the tests dereference these directly.
    QDial *dial;
    QLCDNumber *lcd;
    QLabel *picture;
    QPushButton *enable;
    QPushButton *disable;
    // Used to build expected write strings, e.g. "volume " + "mic" + " 40" gives "volume mic 40".
    QString name; // as FakeAudioEndpoints writes it
};

// Marks every caption so a test sees that it went through the translator.
class MarkingTranslator : public QTranslator
{
public:
    // A QTranslator with no loaded file reports itself empty; this one loads nothing, so it
    // reports non-empty instead.
    bool isEmpty() const override { return false; }
    // Only texts in the page's context are wrapped, e.g. "Dialog" becomes "<Dialog>"; for any
    // other context it returns a null QString, which QCoreApplication takes as no translation, so
    // those texts stay as written.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        if (QByteArray(context) != "microphoneSpeakerPage") {
            return QString();
        }
        return "<" + QString::fromUtf8(sourceText) + ">";
    }
};

// True only when the label's own hidden flag is clear and it holds a non-null pixmap; a hidden
// label that still keeps its pixmap, or a visible one with no pixmap, counts as not showing.
bool showsMutePicture(const QLabel *picture)
{
    return !picture->isHidden() && !picture->pixmap(Qt::ReturnByValue).isNull();
}

} // namespace

// Each test function and data row gets a fresh fake from init() and a page from openPage();
// cleanup() destroys the page before the next init() replaces the fake, so a page never outlives
// the endpoints it was built on.
class tst_MicrophoneSpeakerPage : public QObject
{
    Q_OBJECT

private:
    // Replaced in init() for every test and row, so counters such as reads and the writes list
    // start empty each time.
    std::unique_ptr<FakeAudioEndpoints> m_fake;
    // Declared after m_fake, so when the test object itself is destroyed the page goes first,
    // before its endpoints.
    std::unique_ptr<microphoneSpeakerPage> m_page;

    // Builds the page with no parent and the fake as its endpoints, shows it, and processes
    // pending events so the first readings reach the widgets before any assertion; a second call
    // replaces the earlier page, and ownership stays in m_page.
    microphoneSpeakerPage *openPage()
    {
        m_page = std::make_unique<microphoneSpeakerPage>(nullptr, m_fake.get());
        m_page->show();
        settle();
        return m_page.get();
    }

    // Delivers what the endpoints have reported so far.
    static void settle() { QCoreApplication::processEvents(); }

    // Looks the widgets up again on every call, so the result always follows the current m_page;
    // true selects the microphone's object names and the short name "mic", false the speaker's and
    // "speaker".
    EndpointWidgets widgets(bool microphone) const
    {
        auto *p = m_page.get();
        if (microphone) {
            return {p->findChild<QDial *>("microphoneAdjust"),
                    p->findChild<QLCDNumber *>("microphoneLcdNumber"),
                    p->findChild<QLabel *>("micPhoneMutePicture"),
                    p->findChild<QPushButton *>("microphoneEnableButton"),
                    p->findChild<QPushButton *>("microphoneDisableButton"),
                    "mic"};
        }
        return {p->findChild<QDial *>("speakerAdjust"),
                p->findChild<QLCDNumber *>("speakerLcdNumber"),
                p->findChild<QLabel *>("speakerMutePicture"),
                p->findChild<QPushButton *>("speakerEnableButton"),
                p->findChild<QPushButton *>("speakerDisableButton"),
                "speaker"};
    }

    // Returns null if the page has no button with that object name.
    QPushButton *button(const QString &name) const
    {
        return m_page->findChild<QPushButton *>(name);
    }

    // A drag step as the dial's mouse handling makes it.
    static void dragTo(QDial *dial, int position)
    {
        // Pressing first makes the next position change count as a drag: QAbstractSlider then
        // emits sliderMoved, and with tracking on also changes the value, which is why
        // dragStopsAtTheEnds sees two writes per step until tracking goes off.
        dial->setSliderDown(true);
        dial->setSliderPosition(position);
    }

private slots:
    // Registers the resource collection built into the test so the ":/resources/..." pictures used
    // by the page and by mutePicturesAreTheResourcePictures can be loaded.
    void initTestCase() { Q_INIT_RESOURCE(resources); }

    // Runs before each test function and each data row.
    void init() { m_fake = std::make_unique<FakeAudioEndpoints>(); }

    // Runs after each test; dropping the page here keeps the order page first, fake second.
    void cleanup() { m_page.reset(); }

    void formMatchesItsTable()
    {
        openPage();
        QCOMPARE(m_page->objectName(), QString("microphoneSpeakerPage"));
        // The form's exact size in pixels; any layout change in the form shows up here.
        QCOMPARE(m_page->size(), QSize(1111, 522));
        const auto mic = widgets(true);
        const auto speaker = widgets(false);
        QCOMPARE(mic.dial->maximum(), 100);
        // notchTarget is the wanted number of pixels between notches.
        QCOMPARE(mic.dial->notchTarget(), 3.7);
        // Up raises the volume from the keyboard and the wheel, on both dials.
        QVERIFY(!mic.dial->invertedControls());
        QVERIFY(!mic.dial->wrapping());
        QVERIFY(mic.dial->notchesVisible());
        QCOMPARE(speaker.dial->maximum(), 100);
        QVERIFY(!speaker.dial->invertedControls());
        QCOMPARE(mic.lcd->segmentStyle(), QLCDNumber::Filled);
        // Checkable, auto-exclusive and flat on all four; muteButtons relies on the exclusivity,
        // where checking any one button unchecks the other three, even across microphone and
        // speaker.
        for (const QString &name : Buttons) {
            QPushButton *b = button(name);
            QVERIFY2(b->isCheckable() && b->autoExclusive() && b->isFlat(), qPrintable(name));
            QCOMPARE(b->iconSize(), QSize(32, 32));
            QCOMPARE(b->font().family(), QString("SimSun-ExtB"));
            QCOMPARE(b->font().pointSize(), 16);
            QVERIFY(b->styleSheet().contains("background-color:#58BBB9"));
        }
        // The two captions; retranslateAppliesTheCaptionsAgain shows "label" is the microphone's
        // and "label_2" the speaker's.
        for (const char *name : {"label", "label_2"}) {
            auto *caption = m_page->findChild<QLabel *>(name);
            QCOMPARE(caption->font().family(), QString("Bahnschrift Condensed"));
            QCOMPARE(caption->font().pointSize(), 14);
            // Captions are white while active and grey when disabled.
            QCOMPARE(caption->palette().color(QPalette::Active, QPalette::WindowText),
                     QColor(Qt::white));
            QCOMPARE(caption->palette().color(QPalette::Disabled, QPalette::WindowText),
                     QColor(120, 120, 120));
        }
    }

    // Opening the program never changes the system's sound: the dial and read-out show the
    // reading rounded to a whole percentage, nothing is written back, nothing unmuted.
    void openingShowsTheReadingAndWritesNothing_data()
    {
        // Levels are floats from 0 to 1 as the fake holds them; the shown values are whole
        // percentages.
        QTest::addColumn<float>("micLevel");
        QTest::addColumn<float>("speakerLevel");
        QTest::addColumn<bool>("muted");
        QTest::addColumn<int>("micShown");
        QTest::addColumn<int>("speakerShown");

        // 0.57 × 100 = 57 and 0.6 × 100 = 60.
        QTest::newRow("0.57 shows 57") << 0.57f << 0.6f << false << 57 << 60;
        // What a server holding 56 % reads as: 36700 / 65536.
        QTest::newRow("a hair below 56") << 36700.0f / 65536.0f << 0.3f << false << 56 << 30;
        // Both endpoints muted; opening must leave them muted and show both mute pictures.
        QTest::newRow("muted endpoints stay muted") << 0.57f << 0.8f << true << 57 << 80;
        QTest::newRow("silent") << 0.0f << 0.0f << false << 0 << 0;
        // Both ends of the range, muted at full volume.
        QTest::newRow("full") << 1.0f << 1.0f << true << 100 << 100;
        // 0.996 gives 99.6, which rounds up to 100; 0.994 gives 99.4, which rounds down to 99.
        QTest::newRow("just under full") << 0.996f << 0.994f << false << 100 << 99;
    }

    void openingShowsTheReadingAndWritesNothing()
    {
        QFETCH(float, micLevel);
        QFETCH(float, speakerLevel);
        QFETCH(bool, muted);
        QFETCH(int, micShown);
        QFETCH(int, speakerShown);
        // Both endpoints get the same muted flag; the names are what the dial tooltips must show.
        m_fake->microphone = {micLevel, muted, "Fake Microphone"};
        m_fake->speaker = {speakerLevel, muted, "Fake Speaker"};

        openPage();

        // Opening reads exactly twice and writes nothing; the mute flags checked next are the
        // fake's, i.e. the system's, not the page's.
        QCOMPARE(m_fake->reads, 2);
        QCOMPARE(m_fake->writes, QStringList());
        QCOMPARE(m_fake->microphone.muted, muted);
        QCOMPARE(m_fake->speaker.muted, muted);
        const auto mic = widgets(true);
        const auto speaker = widgets(false);
        QCOMPARE(mic.dial->value(), micShown);
        QCOMPARE(mic.lcd->intValue(), micShown);
        QCOMPARE(speaker.dial->value(), speakerShown);
        QCOMPARE(speaker.lcd->intValue(), speakerShown);
        QCOMPARE(showsMutePicture(mic.picture), muted);
        QCOMPARE(showsMutePicture(speaker.picture), muted);
        QCOMPARE(mic.dial->toolTip(), QString("Fake Microphone"));
        QCOMPARE(speaker.dial->toolTip(), QString("Fake Speaker"));
        // No button is checked after opening, muted or not: the mute state is shown only by the
        // pictures.
        for (const QString &name : Buttons) {
            QVERIFY2(!button(name)->isChecked(), qPrintable(name));
        }
        // Still live afterwards: the first user action writes.
        mic.dial->setValue(micShown == 40 ? 41 : 40);
        QVERIFY(!m_fake->writes.isEmpty());
    }

    void failedReadingStillBringsThePageUp()
    {
        MessageLog log;
        // The fake fails every read at the default-endpoint step.
        m_fake->failRead = AudioEndpoints::StepDefaultEndpoint;
        openPage();

        // One warning per device: device type 1 is the microphone and 0 the speaker, the same
        // codes adjustVolume takes.
        QCOMPARE(log.warnings().filter("GetDefaultAudioEndpoint").size(), 2);
        QVERIFY(log.hasWarning("getVolume(1)"));
        QVERIFY(log.hasWarning("getVolume(0)"));
        QCOMPARE(m_fake->writes, QStringList());
        // With no reading, both sides fall back to 0.
        QCOMPARE(widgets(true).lcd->intValue(), 0);
        QCOMPARE(widgets(false).dial->value(), 0);

        // Writes still go out after a failed read: one click gives exactly one "mute speaker".
        QTest::mouseClick(button("speakerDisableButton"), Qt::LeftButton);
        QCOMPARE(m_fake->writes, QStringList {"mute speaker"});
    }

    // A value the dial takes (wheel, keys, release after a drag) sets that volume, shows it and
    // unmutes: enable button checked, mute picture gone.
    void dialValueSetsVolumeAndUnmutes_data()
    {
        QTest::addColumn<bool>("microphone");
        QTest::newRow("microphone") << true;
        QTest::newRow("speaker") << false;
    }

    void dialValueSetsVolumeAndUnmutes()
    {
        QFETCH(bool, microphone);
        openPage();
        const auto w = widgets(microphone);
        // Muting first makes the unmute that follows the dial visible; the writes are then cleared
        // so only the dial's own writes are compared.
        QTest::mouseClick(w.disable, Qt::LeftButton);
        QVERIFY(showsMutePicture(w.picture));
        m_fake->writes.clear();

        w.dial->setValue(40);

        // Volume first, then unmute, for a single value change; 40 is stored in the fake as 0.4.
        QCOMPARE(m_fake->writes, (QStringList {"volume " + w.name + " 40", "unmute " + w.name}));
        QCOMPARE(m_fake->device(microphone).volume, 0.4f);
        QVERIFY(!m_fake->device(microphone).muted);
        QCOMPARE(w.lcd->intValue(), 40);
        QVERIFY(w.enable->isChecked());
        QVERIFY(!w.disable->isChecked());
        QVERIFY(w.picture->isHidden());
    }

    // A drag that reaches an end stops there: volume set to the end value, dial left at it,
    // tracking off for good. Before that, each step writes twice (moved, then value changed).
    void dragStopsAtTheEnds_data()
    {
        QTest::addColumn<bool>("microphone");
        QTest::addColumn<int>("end");
        QTest::newRow("microphone to 100") << true << 100;
        QTest::newRow("microphone to 0") << true << 0;
        QTest::newRow("speaker to 100") << false << 100;
        QTest::newRow("speaker to 0") << false << 0;
    }

    void dragStopsAtTheEnds()
    {
        QFETCH(bool, microphone);
        QFETCH(int, end);
        openPage();
        const auto w = widgets(microphone);
        const QString volume = "volume " + w.name + " %1";

        // +1 walks towards 100, -1 towards 0, starting from 50, the level the page opens at here
        // as in the other tests.
        const int step = end == 100 ? 1 : -1;
        dragTo(w.dial, 50 + step);
        // While tracking is on, one drag step writes the volume twice: once for sliderMoved and
        // once for the value change.
        QCOMPARE(m_fake->writes.count(volume.arg(50 + step)), 2);
        QVERIFY(w.dial->hasTracking());

        // Steps on up to and including the end: for end 100, p runs 52..100 and stops at 101; for
        // end 0, p runs 48..0 and stops at -1.
        for (int p = 50 + 2 * step; p != end + step; p += step) {
            dragTo(w.dial, p);
        }
        QCOMPARE(m_fake->writes.last(), "unmute " + w.name);
        QCOMPARE(m_fake->writes.count(volume.arg(end)), 1); // moved; no value change after it
        // end / 100 gives 1.0 for 100 and 0.0 for 0.
        QCOMPARE(m_fake->device(microphone).volume, end / 100.0f);
        QCOMPARE(w.lcd->intValue(), end);
        QCOMPARE(w.dial->sliderPosition(), end);
        // Both kinds of tracking are off once an end is reached, and the dial stays visible and at
        // the end.
        QVERIFY(!w.dial->hasTracking());
        QVERIFY(!w.dial->hasMouseTracking());
        QVERIFY(w.dial->isVisible());
        QVERIFY(w.enable->isChecked());

        // A later drag still applies the volume while moving, now once per step, and once
        // more on release.
        m_fake->writes.clear();
        // With tracking now off, a drag step only emits sliderMoved, so each step writes one
        // volume and one unmute.
        dragTo(w.dial, 30);
        QCOMPARE(m_fake->writes, (QStringList {volume.arg(30), "unmute " + w.name}));
        dragTo(w.dial, 31);
        // Releasing with tracking off commits the position as the value, which emits valueChanged
        // and writes a third pair for 31.
        w.dial->setSliderDown(false);
        QCOMPARE(m_fake->writes,
                 (QStringList {volume.arg(30), "unmute " + w.name, volume.arg(31),
                               "unmute " + w.name, volume.arg(31), "unmute " + w.name}));
        QCOMPARE(w.dial->value(), 31);
        QVERIFY(!w.dial->hasTracking());
    }

    void dragInsideTheRangeKeepsTracking()
    {
        openPage();
        const auto w = widgets(true);
        // The first step to 50 is no move at all, since the dial is already there; the drag stops
        // at 1 and never reaches 0, so tracking must stay on.
        for (int p = 50; p >= 1; --p) {
            dragTo(w.dial, p);
        }
        w.dial->setSliderDown(false);
        QVERIFY(w.dial->hasTracking());
        QCOMPARE(w.dial->value(), 1);
        // 1 % is stored as 0.01.
        QCOMPARE(m_fake->microphone.volume, 0.01f);
    }

    // The same with the mouse: press on the dial, drag clockwise past the top to the right
    // end. The dial ends at 100 and the drag is over.
    void mouseDragToTheRightEnd()
    {
        openPage();
        const auto w = widgets(false);
        // Waits until the window is on screen so the mouse events land on a mapped widget.
        QVERIFY(QTest::qWaitForWindowExposed(m_page.get()));
        const QPointF centre = QRectF(w.dial->rect()).center();
        // A third of the width keeps every point inside the dial's face.
        const double radius = w.dial->width() / 3.0;
        // QDial without wrapping: 0 at 240 degrees, 100 at -60 degrees, counter-clockwise angles.
        auto at = [&](int value) {
            // Worked values: value 0 gives 240°, 50 gives 90°, straight above the centre, and 100
            // gives -60°; y is subtracted because widget y grows downwards.
            const double a = (240.0 - 3.0 * value) * M_PI / 180.0;
            return QPoint(qRound(centre.x() + radius * std::cos(a)),
                          qRound(centre.y() - radius * std::sin(a)));
        };
        // Press at the top (50), then move clockwise in steps of 5 up to 100.
        QTest::mousePress(w.dial, Qt::LeftButton, Qt::NoModifier, at(50));
        for (int v = 55; v <= 100; v += 5) {
            // Built by hand so each move carries the held left button in its buttons state, which
            // is what QDial takes as a drag.
            QMouseEvent move(QEvent::MouseMove, at(v), w.dial->mapToGlobal(at(v)), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w.dial, &move);
        }
        QCOMPARE(w.dial->sliderPosition(), 100);
        QCOMPARE(m_fake->speaker.volume, 1.0f);
        QVERIFY(!w.dial->hasTracking());
        QCOMPARE(w.lcd->intValue(), 100);
    }

    // The four buttons are one exclusive group; a mute shows its picture, an unmute hides it.
    void muteButtons_data()
    {
        // clicks in order, the one button expected checked afterwards, the exact writes, and
        // whether each side's mute picture shows.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QString>("checked");
        QTest::addColumn<QStringList>("writes");
        QTest::addColumn<bool>("micPicture");
        QTest::addColumn<bool>("speakerPicture");

        QTest::newRow("mute microphone")
            << QStringList {"microphoneDisableButton"} << "microphoneDisableButton"
            << QStringList {"mute mic"} << true << false;
        // Muting the speaker unchecks the microphone's mute button, but the microphone picture
        // stays: pictures follow the mute state, not the button check.
        QTest::newRow("mute microphone, then speaker")
            << QStringList {"microphoneDisableButton", "speakerDisableButton"}
            << "speakerDisableButton" << QStringList {"mute mic", "mute speaker"} << true << true;
        QTest::newRow("mute and unmute microphone")
            << QStringList {"microphoneDisableButton", "microphoneEnableButton"}
            << "microphoneEnableButton" << QStringList {"mute mic", "unmute mic"} << false << false;
        // The speaker stays muted and shows its picture although its mute button was unchecked by
        // the microphone's unmute.
        QTest::newRow("mute speaker, unmute microphone")
            << QStringList {"speakerDisableButton", "microphoneEnableButton"}
            << "microphoneEnableButton" << QStringList {"mute speaker", "unmute mic"} << false
            << true;
        // Unmuting an endpoint that is already unmuted still writes.
        QTest::newRow("unmute speaker")
            << QStringList {"speakerEnableButton"} << "speakerEnableButton"
            << QStringList {"unmute speaker"} << false << false;
    }

    void muteButtons()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QString, checked);
        QFETCH(QStringList, writes);
        QFETCH(bool, micPicture);
        QFETCH(bool, speakerPicture);
        openPage();

        for (const QString &name : clicks) {
            QTest::mouseClick(button(name), Qt::LeftButton);
        }

        // Exactly one of the four is checked: the one named in the row.
        for (const QString &name : Buttons) {
            QCOMPARE(button(name)->isChecked(), name == checked);
        }
        QCOMPARE(m_fake->writes, writes);
        QCOMPARE(showsMutePicture(widgets(true).picture), micPicture);
        QCOMPARE(showsMutePicture(widgets(false).picture), speakerPicture);
    }

    void mutePicturesAreTheResourcePictures()
    {
        openPage();
        QTest::mouseClick(button("microphoneDisableButton"), Qt::LeftButton);
        QTest::mouseClick(button("speakerDisableButton"), Qt::LeftButton);
        const QLabel *mic = widgets(true).picture;
        // Compared as images, so pixel content counts, not pixmap identity.
        QVERIFY(mic->hasScaledContents());
        QCOMPARE(mic->pixmap(Qt::ReturnByValue).toImage(),
                 QPixmap(":/resources/micPhoneMute.png").toImage());
        QCOMPARE(widgets(false).picture->pixmap(Qt::ReturnByValue).toImage(),
                 QPixmap(":/resources/speakerMute.png").toImage());
    }

    // Positions 0..100 set a volume, -1 mutes and -2 unmutes; anything else fails with "Invalid
    // Arg" and writes nothing; device type 0 is the speaker and any other type the microphone.
    void adjustVolumeArguments_data()
    {
        QTest::addColumn<int>("deviceType");
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("failedStep");
        QTest::addColumn<QStringList>("writes");

        // Just above the range, and just below the two command codes.
        QTest::newRow("101") << 1 << 101 << "Invalid Arg" << QStringList();
        QTest::newRow("-3") << 0 << -3 << "Invalid Arg" << QStringList();
        // The int extremes must be rejected the same way, with no write.
        QTest::newRow("INT_MIN") << 1 << INT_MIN << "Invalid Arg" << QStringList();
        QTest::newRow("INT_MAX") << 0 << INT_MAX << "Invalid Arg" << QStringList();
        QTest::newRow("0") << 1 << 0 << "" << QStringList {"volume mic 0"};
        QTest::newRow("100") << 0 << 100 << "" << QStringList {"volume speaker 100"};
        QTest::newRow("-1 mutes") << 1 << -1 << "" << QStringList {"mute mic"};
        QTest::newRow("-2 unmutes") << 0 << -2 << "" << QStringList {"unmute speaker"};
        QTest::newRow("any non-zero type is the microphone")
            << 7 << 33 << "" << QStringList {"volume mic 33"};
    }

    void adjustVolumeArguments()
    {
        QFETCH(int, deviceType);
        QFETCH(int, position);
        QFETCH(QString, failedStep);
        QFETCH(QStringList, writes);
        openPage();
        // Made after openPage, unlike in failedReadingStillBringsThePageUp, where the log is made
        // first to catch the read warnings.
        MessageLog log;

        const AudioStatus status = m_page->adjustVolume(deviceType, position);

        QCOMPARE(status.failedStep, failedStep);
        QCOMPARE(m_fake->writes, writes);
        // The warning appears exactly when the returned status names a failed step.
        QCOMPARE(log.hasWarning("Invalid Arg"), !failedStep.isEmpty());
    }

    // A refused write is traced with its step; the page shows what the user did and takes the
    // next action as usual.
    void failedWriteKeepsThePageUsable_data()
    {
        // failVolume and failMute name the step at which the fake refuses a volume or a mute
        // write; steps lists the failures that must be traced.
        QTest::addColumn<QString>("failVolume");
        QTest::addColumn<QString>("failMute");
        QTest::addColumn<QStringList>("steps");

        // What the dial and read-out show once the answer arrives, and whether the mute picture
        // shows then.
        QTest::addColumn<int>("shown");
        QTest::addColumn<bool>("mutePicture");

        // Before the dial moves the microphone is muted at 50 %.
        QTest::newRow("volume refused")
            << "SetMasterVolumeLevelScalar"
            << "" << QStringList {"SetMasterVolumeLevelScalar"} << 50 << false;
        // Both writes fail, so two warnings; the microphone stays at 50 and muted.
        QTest::newRow("no sound server")
            << "ConnectSoundServer"
            << "ConnectSoundServer" << QStringList {"ConnectSoundServer", "ConnectSoundServer"}
            << 50 << true;
        // The volume goes through but the unmute is refused: 70 shown, still muted.
        QTest::newRow("unmute refused") << ""
                                        << "SetUnMute" << QStringList {"SetUnMute"} << 70 << true;
    }

    void failedWriteKeepsThePageUsable()
    {
        QFETCH(QString, failVolume);
        QFETCH(QString, failMute);
        QFETCH(QStringList, steps);
        QFETCH(int, shown);
        QFETCH(bool, mutePicture);
        // Muted before opening, so the unmute after the dial moves is a write that can fail.
        m_fake->microphone.muted = true;
        openPage();
        const auto w = widgets(true);
        MessageLog log;
        // Failures are armed after opening so the first reads succeed.
        m_fake->failVolume = failVolume;
        m_fake->failMute = failMute;

        w.dial->setValue(70);
        QCOMPARE(w.lcd->intValue(), 70); // what the user did, until the answer comes
        // Delivers the endpoints' answer after the failed write.
        settle();

        for (const QString &step : steps) {
            QVERIFY2(log.hasWarning("failed at " + step), qPrintable(log.warnings().join('\n')));
        }
        // The trace names the call that failed: the volume call (1, 70) or the unmute (1, -2),
        // depending on the row.
        QVERIFY(log.hasWarning("adjustVolume(1, 70)") || log.hasWarning("adjustVolume(1, -2)"));
        // Then what the system really holds.
        QCOMPARE(w.lcd->intValue(), shown);
        QCOMPARE(w.dial->value(), shown);
        QCOMPARE(showsMutePicture(w.picture), mutePicture);
        // A checked "enable" would claim an unmuted microphone.
        QCOMPARE(w.enable->isChecked(), !mutePicture);

        // With the failures cleared, the next value writes volume and unmute as usual.
        m_fake->failVolume.clear();
        m_fake->failMute.clear();
        m_fake->writes.clear();
        w.dial->setValue(71);
        QCOMPARE(m_fake->writes, (QStringList {"volume mic 71", "unmute mic"}));
    }

    void pressingAButtonHoldsTheWindow_data()
    {
        QTest::addColumn<QString>("name");
        for (const QString &name : Buttons) {
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    void pressingAButtonHoldsTheWindow()
    {
        QFETCH(QString, name);
        openPage();
        // The page's press flag is read directly; it is set by the press alone, before any
        // release.
        QVERIFY(!m_page->m_controlPressed);
        QTest::mousePress(button(name), Qt::LeftButton);
        QVERIFY(m_page->m_controlPressed);
        QCOMPARE(m_fake->writes, QStringList()); // pressing alone changes nothing
        QTest::mouseRelease(button(name), Qt::LeftButton);
    }

    void resetMicrophoneDialTakesTheMouseAgain()
    {
        openPage();
        QDial *dial = widgets(true).dial;
        // Makes the dial ignore the mouse so the reset has something to undo.
        dial->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_page->resetMicrophoneDial();
        QVERIFY(!dial->testAttribute(Qt::WA_TransparentForMouseEvents));
        QVERIFY(dial->isVisible());
        QCOMPARE(m_fake->writes, QStringList());
    }

    void traces_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("trace");
        // Action values are stored as int in the data column and cast back before triggerAction.
        QTest::newRow("to max") << int(QAbstractSlider::SliderToMaximum) << "to max";
        QTest::newRow("page step") << int(QAbstractSlider::SliderPageStepAdd) << "3";
    }

    void traces()
    {
        QFETCH(int, action);
        QFETCH(QString, trace);
        openPage();
        MessageLog log;
        QDial *dial = widgets(true).dial;
        // Runs the action as a key or wheel would, without any mouse events.
        dial->triggerAction(QAbstractSlider::SliderAction(action));
        QVERIFY2(log.debug().contains(trace), qPrintable(log.debug().join('|')));
        // The microphone's value change traces the value.
        QVERIFY2(log.debug().contains(QString::number(dial->value())),
                 qPrintable(log.debug().join('|')));
        // A press and release with no move still traces the release.
        dial->setSliderDown(true);
        dial->setSliderDown(false);
        QVERIFY(log.debug().contains("sliderReleased"));
    }

    // Another mixer changes the volume or the mute: the page follows, and writes nothing.
    void followsChangesMadeElsewhere_data()
    {
        QTest::addColumn<bool>("microphone");
        QTest::newRow("microphone") << true;
        QTest::newRow("speaker") << false;
    }

    void followsChangesMadeElsewhere()
    {
        QFETCH(bool, microphone);
        openPage();
        const auto w = widgets(microphone);
        // Checking enable first lets the test see the outside mute uncheck it; the writes from
        // that click are then cleared.
        QTest::mouseClick(w.enable, Qt::LeftButton);
        settle();
        m_fake->writes.clear();

        // The first argument picks the side as in widgets(): true or 1 is the microphone, false or
        // 0 the speaker.
        m_fake->changeElsewhere(microphone, 0.4f, true);
        settle();
        QCOMPARE(w.dial->value(), 40);
        QCOMPARE(w.lcd->intValue(), 40);
        QVERIFY(showsMutePicture(w.picture));
        QVERIFY(!w.enable->isChecked());

        m_fake->changeElsewhere(microphone, 0.83f, false);
        settle();
        QCOMPARE(w.lcd->intValue(), 83);
        QVERIFY(!showsMutePicture(w.picture));
        QCOMPARE(m_fake->writes, QStringList());
        // The other endpoint is untouched.
        QCOMPARE(widgets(!microphone).lcd->intValue(), 50);
    }

    // Each side's controls name the device they act on, in their tips and to screen readers,
    // from the first answer on; a new default device renames them, a lost one says so.
    void controlsNameTheirDevice_data()
    {
        QTest::addColumn<bool>("microphone");
        QTest::addColumn<QString>("noDevice");
        QTest::newRow("microphone") << true << "No default microphone found";
        QTest::newRow("speaker") << false << "No default speaker found";
    }

    void controlsNameTheirDevice()
    {
        QFETCH(bool, microphone);
        QFETCH(QString, noDevice);
        // Gathers each control's tooltip and screen-reader description and drops duplicates, so a
        // one-element list means all eight texts agree; {QString()} means all are empty.
        const auto named = [this](bool mic) {
            const auto w = widgets(mic);
            QStringList texts;
            for (QWidget *control :
                 {static_cast<QWidget *>(w.dial), static_cast<QWidget *>(w.disable),
                  static_cast<QWidget *>(w.enable), static_cast<QWidget *>(w.lcd)}) {
                texts << control->toolTip() << control->accessibleDescription();
            }
            texts.removeDuplicates();
            return texts;
        };
        const QString other = microphone ? "Fake Speaker" : "Fake Microphone";

        // No answer yet: nothing is claimed.
        m_fake->holding = true;
        openPage();
        QCOMPARE(named(microphone), QStringList {QString()});
        m_fake->release();
        settle();
        QCOMPARE(named(microphone), QStringList {microphone ? "Fake Microphone" : "Fake Speaker"});
        QCOMPARE(named(!microphone), QStringList {other});

        // A new default on one side renames only that side and shows its level: 0.3 becomes 30.
        m_fake->replaceDefault(microphone, {0.3f, false, "Built-in Audio Analog Stereo"});
        settle();
        QCOMPARE(named(microphone), QStringList {"Built-in Audio Analog Stereo"});
        QCOMPARE(widgets(microphone).lcd->intValue(), 30);
        QCOMPARE(named(!microphone), QStringList {other});

        // The default device is gone (or the server): no name stays behind.
        m_fake->failRead = AudioEndpoints::StepDefaultEndpoint;
        m_fake->refresh();
        settle();
        QCOMPARE(named(microphone), QStringList {noDevice});
        // The no-device text goes through the translator and comes back marked, while a device
        // name below stays as the server gives it.
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        m_page->retranslate();
        QCoreApplication::removeTranslator(&translator);
        QCOMPARE(named(microphone), QStringList {"<" + noDevice + ">"});

        m_fake->failRead.clear();
        m_fake->replaceDefault(microphone, {0.6f, false, "USB Headset Analog Stereo"});
        settle();
        QCOMPARE(named(microphone), QStringList {"USB Headset Analog Stereo"});
        // A language switch keeps the name, which is the server's, not ours.
        m_page->retranslate();
        QCOMPARE(named(microphone), QStringList {"USB Headset Analog Stereo"});
    }

    // Requests wait on a server that does not answer without holding the page; a reading
    // taken before the user's latest request never moves the dial back; once the server
    // answers, the requests are carried out in order and the page shows the outcome.
    void requestsWaitingOnTheServer()
    {
        openPage();
        const auto w = widgets(false);
        // Holding starts after opening, so the first reads have already been answered.
        m_fake->holding = true;

        QTest::mouseClick(w.disable, Qt::LeftButton);
        w.dial->setValue(30);
        w.dial->setValue(35);
        // Nothing reaches the server while it holds, yet the read-out already shows the user's
        // last value.
        QCOMPARE(m_fake->writes, QStringList());
        QCOMPARE(w.lcd->intValue(), 35);

        // Another mixer's change, read before our requests were carried out.
        m_fake->holding = false;
        m_fake->changeElsewhere(0, 0.9f, false);
        m_fake->holding = true;
        settle();
        QCOMPARE(w.dial->value(), 35);
        QCOMPARE(w.lcd->intValue(), 35);

        m_fake->release();
        settle();
        // Carried out in the order made, each dial value writing its volume and then an unmute.
        QCOMPARE(m_fake->writes,
                 (QStringList {"mute speaker", "volume speaker 30", "unmute speaker",
                               "volume speaker 35", "unmute speaker"}));
        QCOMPARE(w.dial->value(), 35);
        QVERIFY(!showsMutePicture(w.picture));
    }

    // A dial in the user's hand is not moved under the pointer by a reading.
    void heldDialIsLeftAlone()
    {
        openPage();
        const auto w = widgets(true);
        // Pressed but not moved; the outside change is to 10 % and muted.
        w.dial->setSliderDown(true);
        m_fake->changeElsewhere(1, 0.1f, true);
        settle();
        QCOMPARE(w.dial->value(), 50);
        // The mute state is still followed while the dial is held; only the value is left alone.
        QVERIFY(showsMutePicture(w.picture));
        // Releasing with the position equal to the value makes no further value change.
        w.dial->setSliderDown(false);
    }

    void retranslateAppliesTheCaptionsAgain()
    {
        openPage();
        // Muting the speaker first gives the language switch a mute picture it must keep.
        QTest::mouseClick(button("speakerDisableButton"), Qt::LeftButton);
        MarkingTranslator translator;
        QCoreApplication::installTranslator(&translator);
        m_page->retranslate();
        QCoreApplication::removeTranslator(&translator);

        // Every caption comes back wrapped, so each went through the translator under the page's
        // context.
        QCOMPARE(m_page->windowTitle(), QString("<Dialog>"));
        QCOMPARE(m_page->findChild<QLabel *>("label")->text(), QString("<麦克风>"));
        QCOMPARE(m_page->findChild<QLabel *>("label_2")->text(), QString("<扬声器>"));
        QCOMPARE(button("microphoneDisableButton")->text(), QString("<麦克风静音>"));
        QCOMPARE(button("microphoneEnableButton")->text(), QString("<麦克风启用>"));
        QCOMPARE(button("speakerDisableButton")->text(), QString("<扬声器静音>"));
        QCOMPARE(button("speakerEnableButton")->text(), QString("<扬声器启用>"));
        // The picture labels carry no caption text; a QLabel shows either text or a pixmap, so the
        // lines below check that the pixmap stayed.
        QCOMPARE(widgets(true).picture->text(), QString());
        QCOMPARE(widgets(false).picture->text(), QString());
        // A language switch does not make a muted speaker look unmuted.
        QVERIFY(showsMutePicture(widgets(false).picture));
        QVERIFY(!showsMutePicture(widgets(true).picture));

        // With the translator removed, a second retranslate brings back the plain source texts.
        m_page->retranslate();
        QCOMPARE(m_page->findChild<QLabel *>("label")->text(), QString("麦克风"));
    }
};

// Creates the application object and runs each private slot as a test, with init() and cleanup()
// around every test function and data row.
QTEST_MAIN(tst_MicrophoneSpeakerPage)
#include "tst_microphonespeakerpage.moc"
