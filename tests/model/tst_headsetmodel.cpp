// SPDX-License-Identifier: GPL-3.0-or-later
// The model's contract: its state is what is in force. Each row is an action, the bytes it
// puts on the wire, and what the model (and so the bus, headsetctl's status and the tray)
// reports after it.
#include "device/headsetmessages.h"
#include "device/headsetprotocol.h"
#include "device/usermessage.h"
#include "model/headsetlimits.h"
#include "model/headsetlink.h"
#include "model/headsetmodel.h"
#include "pages/effectpage.h"
#include "pages/equlizerpage.h"

#include <QFile>
#include <QSignalSpy>
#include <QSlider>
#include <QXmlStreamReader>
#include <QtTest>

// Needed so OperationResult can be a QTest column and be fetched with QFETCH.
Q_DECLARE_METATYPE(OperationResult)

namespace Msg = HeadsetMessages;
using Env = HeadsetProtocol::Environment;

namespace {

// The link of a test: every message recorded, the connection and the open as the test says.
class RecordingLink final : public HeadsetLink
{
public:
    bool isConnected() const override { return connected; }
    // Counts every open and returns whatever the test set; the Feedback argument is ignored.
    OperationResult open(Feedback) override
    {
        ++opens;
        return openResult;
    }
    // The two lists grow together, so sentQuietly[i] tells whether sent[i] went out inside a quiet
    // section.
    void send(const QByteArray &message) override
    {
        sent << message;
        sentQuietly << (quietDepth > 0);
    }
    bool lastOpenWorked() const override { return lastWorked; }
    bool lastOpenRefused() const override { return refused; }
    // A counter rather than a flag, so nested quiet sections stay quiet until the outermost one
    // ends; a test reading 0 afterwards shows the calls were balanced.
    void beginQuiet() override { ++quietDepth; }
    void endQuiet() override { --quietDepth; }

    // Rows start connected with a successful open unless a step or row changes it.
    bool connected = true;
    OperationResult openResult = OperationResult::Sent;
    QList<QByteArray> sent;
    QList<bool> sentQuietly;
    // What the link reports about the previous open; the test sets it and nothing here changes it.
    bool lastWorked = true;
    bool refused = false;
    int quietDepth = 0;
    int opens = 0;
};

// Every band set to the same gain; flat(0) is the curve of a model told nothing yet.
Msg::Gains flat(int gain)
{
    Msg::Gains gains {};
    gains.fill(gain);
    return gains;
}

// Takes the gains by value, so the caller's array is left as it was; bands count from 0.
Msg::Gains with(Msg::Gains gains, int band, int gain)
{
    gains[size_t(band)] = gain;
    return gains;
}

QList<int> list(const Msg::Gains &gains)
{
    // The model reports its curve as a QList<int>, so expected gains are turned into one for
    // comparison.
    return QList<int>(gains.cbegin(), gains.cend());
}

// One step of a row: "env:bathroom", "band:3:5", "bands:<env>" (that environment's curve from
// the equalizer), "surround:on", "nc:off", "rotate:cw", "reset", "unplug", "refuse-open".
OperationResult act(HeadsetModel &model, RecordingLink &link, const QString &step)
{
    // "band:3:5" splits into band, 3 and 5; a bare "reset" gives one part.
    const QStringList part = step.split(QLatin1Char(':'));
    const QString verb = part.at(0);
    if (verb == QLatin1String("env")) {
        // Quiet feedback throughout, so any box raised would be an error the inForce test catches.
        return model.chooseEnvironment(*HeadsetProtocol::fromCommandName(part.at(1)),
                                       Feedback::Quiet);
    }
    if (verb == QLatin1String("band")) {
        return model.setBand(part.at(1).toInt(), part.at(2).toInt(), Feedback::Quiet);
    }
    if (verb == QLatin1String("bands")) {
        // The equalizer's path with an environment's curve, kept apart from env to test whether an
        // identical curve alone names an environment.
        return model.setBands(Msg::environmentGains(*HeadsetProtocol::fromCommandName(part.at(1))),
                              Feedback::Quiet);
    }
    if (verb == QLatin1String("surround")) {
        return model.setSurround(part.at(1) == QLatin1String("on"), Feedback::Quiet);
    }
    if (verb == QLatin1String("nc")) {
        return model.setNoiseCancelling(part.at(1) == QLatin1String("on"), Feedback::Quiet);
    }
    if (verb == QLatin1String("rotate")) {
        return model.rotate(part.at(1) == QLatin1String("cw")
                                ? HeadsetModel::Rotation::Clockwise
                                : HeadsetModel::Rotation::CounterClockwise,
                            Feedback::Quiet);
    }
    if (verb == QLatin1String("reset")) {
        return model.resetStage(Feedback::Quiet);
    }
    // Only the link changes; the step reports Sent so the row's last result comes from a later
    // step.
    if (verb == QLatin1String("unplug")) {
        link.connected = false;
        link.openResult = OperationResult::NotConnected;
        return OperationResult::Sent;
    }
    if (verb == QLatin1String("refuse-open")) {
        // The link still says connected, so the next step reaches open and gets OpenFailed.
        link.openResult = OperationResult::OpenFailed;
        return OperationResult::Sent;
    }
    // A misspelt step stops the run instead of passing silently.
    qFatal("unknown step %s", qPrintable(step));
    return OperationResult::Invalid;
}

// The range a form gives a widget: {minimum, maximum}, Qt's 0 and 99 where it says nothing.
QPair<int, int> formRange(const QString &form, const QString &widget)
{
    // The form is read from the source tree named by HC_SOURCE_DIR.
    QFile file(qEnvironmentVariable("HC_SOURCE_DIR") + QStringLiteral("/forms/") + form);
    if (!file.open(QIODevice::ReadOnly)) {
        // {-1, -1} marks a form that could not be read, or a widget not found in it.
        return {-1, -1};
    }
    QXmlStreamReader xml(&file);
    // Starts at the values Qt's slider gets when the form sets none, so a widget without minimum
    // or maximum compares against those.
    QPair<int, int> range {0, 99};
    bool inWidget = false;
    QString property;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement() && xml.name() == QLatin1String("widget")) {
            if (inWidget) {
                break; // a child widget: the range was before it
            }
            // A widget of another name clears inWidget, so properties inside it are skipped.
            inWidget = xml.attributes().value(QLatin1String("name")) == widget;
        } else if (inWidget && xml.isStartElement() && xml.name() == QLatin1String("property")) {
            // Remembers which property the next number element belongs to.
            property = xml.attributes().value(QLatin1String("name")).toString();
        } else if (inWidget && xml.isStartElement() && xml.name() == QLatin1String("number")) {
            // readElementText moves past the number's end, so the loop continues after it.
            const int value = xml.readElementText().toInt();
            if (property == QLatin1String("minimum")) {
                range.first = value;
            } else if (property == QLatin1String("maximum")) {
                range.second = value;
            }
        } else if (inWidget && xml.isEndElement() && xml.name() == QLatin1String("widget")) {
            // The matching widget's end returns what was gathered.
            return range;
        }
    }
    return inWidget ? range : QPair<int, int>(-1, -1);
}

} // namespace

class tst_HeadsetModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void inForce_data();
    void inForce();
    void windowKeepsItsLook();
    void quietCallersLearnWhy_data();
    void quietCallersLearnWhy();
    void formsAgreeWithLimits_data();
    void formsAgreeWithLimits();

private:
    // Each box as "title: text", filled by the hook so a test can print what was raised.
    QStringList m_boxes;
};

void tst_HeadsetModel::init()
{
    m_boxes.clear();
    // The hook is set per test, so boxes from one test never count in another.
    UserMessage::setHook(
        [this](const QString &title, const QString &text) { m_boxes << title + ": " + text; });
}

void tst_HeadsetModel::cleanup()
{
    UserMessage::setHook(nullptr);
}

void tst_HeadsetModel::inForce_data()
{
    QTest::addColumn<QStringList>("steps");
    // The result of the last step, earlier steps' results being discarded.
    QTest::addColumn<OperationResult>("lastResult");
    QTest::addColumn<QList<QByteArray>>("wire");
    QTest::addColumn<QString>("environment");
    QTest::addColumn<QList<int>>("curve");
    QTest::addColumn<bool>("surround");
    // Environment "custom" means none is in force; noiseCancelling is -1 until first told, then 1
    // or 0.
    QTest::addColumn<QString>("rotation");
    QTest::addColumn<int>("noiseCancelling");

    const auto eq = [](const Msg::Gains &g) { return Msg::equalizer(g); };
    const Msg::Gains bath = Msg::environmentGains(Env::Bathroom);
    const Msg::Gains living = Msg::environmentGains(Env::LivingRoom);

    QTest::newRow("nothing told yet")
        << QStringList {} << OperationResult::Sent << QList<QByteArray> {} << "custom"
        << list(flat(0)) << false << "off" << -1;
    QTest::newRow("an environment: its curve is in force")
        << QStringList {"env:bathroom"} << OperationResult::Sent << QList<QByteArray> {eq(bath)}
        << "bathroom" << list(bath) << false << "off" << -1;
    QTest::newRow("a band departs from it: custom")
        << QStringList {"env:bathroom", "band:3:5"} << OperationResult::Sent
        << QList<QByteArray> {eq(bath), eq(with(bath, 3, 5))} << "custom" << list(with(bath, 3, 5))
        << false << "off" << -1;
    // Sending exactly the environment's own curve keeps that environment named.
    QTest::newRow("the equalizer sends the environment's own curve: still in force")
        << QStringList {"env:livingroom", "bands:livingroom"} << OperationResult::Sent
        << QList<QByteArray> {eq(living), eq(living)} << "livingroom" << list(living) << false
        << "off" << -1;
    // Without a chosen environment the same curve stays "custom".
    QTest::newRow("the same curve from the equalizer alone is no environment")
        << QStringList {"bands:bathroom"} << OperationResult::Sent << QList<QByteArray> {eq(bath)}
        << "custom" << list(bath) << false << "off" << -1;
    QTest::newRow("a second environment replaces the first")
        << QStringList {"env:livingroom", "env:bathroom"} << OperationResult::Sent
        << QList<QByteArray> {eq(living), eq(bath)} << "bathroom" << list(bath) << false << "off"
        << -1;
    // The surround row's curve stays flat, so these switches leave the equalizer alone.
    QTest::newRow("surround and noise cancelling are separate states")
        << QStringList {"surround:on", "nc:on"} << OperationResult::Sent
        << QList<QByteArray> {Msg::surroundSwitch(true), Msg::noiseCancellation(true)} << "custom"
        << list(flat(0)) << true << "off" << 1;
    QTest::newRow("noise cancelling off leaves the surround on")
        << QStringList {"surround:on", "nc:on", "nc:off"} << OperationResult::Sent
        << QList<QByteArray> {Msg::surroundSwitch(true), Msg::noiseCancellation(true),
                              Msg::noiseCancellation(false)}
        << "custom" << list(flat(0)) << true << "off" << 0;
    // Rotation counter-clockwise, then reset: the reported rotation is off again.
    QTest::newRow("rotation, then the stage reset stops it")
        << QStringList {"rotate:ccw", "reset"} << OperationResult::Sent
        << QList<QByteArray> {Msg::surroundRotate(), Msg::surroundReset()} << "custom"
        << list(flat(0)) << false << "off" << -1;
    // After unplugging, the band is not sent and the model keeps bathroom and its curve.
    QTest::newRow("headset away: nothing sent, nothing changes")
        << QStringList {"env:bathroom", "unplug", "band:0:4"} << OperationResult::NotConnected
        << QList<QByteArray> {eq(bath)} << "bathroom" << list(bath) << false << "off" << -1;
    // The refused open leaves theater in force and nothing of outdoor on the wire.
    QTest::newRow("open refused: the environment stays the one in force")
        << QStringList {"env:theater", "refuse-open", "env:outdoor"} << OperationResult::OpenFailed
        << QList<QByteArray> {eq(Msg::environmentGains(Env::Theater))} << "theater"
        << list(Msg::environmentGains(Env::Theater)) << false << "off" << -1;
    // A gain of 13 lies outside the limits, so the model returns Invalid without sending.
    QTest::newRow("a gain out of range is refused before anything is sent")
        << QStringList {"band:2:13"} << OperationResult::Invalid << QList<QByteArray> {} << "custom"
        << list(flat(0)) << false << "off" << -1;
}

void tst_HeadsetModel::inForce()
{
    QFETCH(QStringList, steps);
    QFETCH(OperationResult, lastResult);
    QFETCH(QList<QByteArray>, wire);
    QFETCH(QString, environment);
    QFETCH(QList<int>, curve);
    QFETCH(bool, surround);
    QFETCH(QString, rotation);
    QFETCH(int, noiseCancelling);

    RecordingLink link;
    HeadsetModel model(&link);
    // Counts changed signals over all steps.
    QSignalSpy changed(&model, &HeadsetModel::changed);
    OperationResult result = OperationResult::Sent;
    for (const QString &step : steps) {
        // Only the last step's result is kept for comparison.
        result = act(model, link, step);
    }
    QCOMPARE(result, lastResult);
    QCOMPARE(link.sent, wire);
    // What every face reads: the bus properties and status are these very values.
    QCOMPARE(model.environmentName(), environment);
    // Read through Qt's property system, the path the bus uses, and it must agree with the getter.
    QCOMPARE(model.property("environment").toString(), environment);
    QCOMPARE(model.curve(), curve);
    QCOMPARE(model.surround(), surround);
    QCOMPARE(model.rotationName(), rotation);
    QCOMPARE(model.noiseCancellingState(), noiseCancelling);
    // Whatever moved was announced.
    QCOMPARE(changed.isEmpty(), wire.isEmpty());
    // Quiet callers never get a box.
    QVERIFY2(m_boxes.isEmpty(), qPrintable(m_boxes.join(QLatin1String("; "))));
}

// Through the window's pages: the effect page's choice puts its curve in force, and the
// equalizer's sliders stay where they were; a slider then sends the sliders' curve, which
// ends the environment.
void tst_HeadsetModel::windowKeepsItsLook()
{
    RecordingLink link;
    HeadsetModel model(&link);
    equlizerPage equalizer(nullptr, &model);
    effectPage effects(nullptr, &model);

    // Band 0 raised to 4 before the environment is chosen.
    QCOMPARE(equalizer.setBand(0, 4), OperationResult::Sent);
    QCOMPARE(effects.chooseEnvironment(Env::Bathroom), OperationResult::Sent);
    QCOMPARE(model.environmentName(), QStringLiteral("bathroom"));
    QCOMPARE(model.curve(), list(Msg::environmentGains(Env::Bathroom)));
    // After choosing bathroom the model holds its curve while the equalizer's sliders still show
    // band 0 at 4.
    QCOMPARE(equalizer.gains(), with(flat(0), 0, 4)); // the sliders do not follow

    // Slider names count from 1, so verticalSlider2 is band 1; the sent curve is the sliders' own,
    // not bathroom's.
    equalizer.findChild<QSlider *>(QStringLiteral("verticalSlider2"))->setValue(3);
    const Msg::Gains sliders = with(with(flat(0), 0, 4), 1, 3);
    QCOMPARE(link.sent.last(), Msg::equalizer(sliders));
    QCOMPARE(model.environmentName(), QStringLiteral("custom"));
    QCOMPARE(model.curve(), list(sliders));
    // The effect page still shows its choice: its look is the window's, not the model's.
    QCOMPARE(effects.environment(), std::optional<Env>(Env::Bathroom));
}

// A caller without a box learns why nothing was sent, and what it sends is marked so that
// the sender raises no box later; a click keeps the flag as its only gate.
void tst_HeadsetModel::quietCallersLearnWhy_data()
{
    // quiet chooses Feedback::Quiet over TellUser; flag is what the link reports as connected.
    QTest::addColumn<bool>("quiet");
    QTest::addColumn<bool>("flag");
    QTest::addColumn<bool>("lastWorked");
    QTest::addColumn<bool>("refused");
    QTest::addColumn<OperationResult>("openResult");
    QTest::addColumn<OperationResult>("result");
    QTest::addColumn<int>("opens");
    QTest::addColumn<bool>("connected");

    // In rows that never call open, openResult is left at Sent and never read.
    const auto none = OperationResult::Sent; // the open is not asked for in these rows
    // Flag down and never opened: NotConnected without trying to open.
    QTest::newRow("flag down, never opened")
        << true << false << true << false << none << OperationResult::NotConnected << 0 << false;
    QTest::newRow("flag down, node refused")
        << true << false << false << true << none << OperationResult::OpenFailed << 0 << false;
    QTest::newRow("flag up, last open worked")
        << true << true << true << false << none << OperationResult::Sent << 0 << true;
    // Flag up but the last open failed, so the model opens again; that open succeeds and the
    // message is sent.
    QTest::newRow("flag up, last open failed, opens now")
        << true << true << false << false << OperationResult::Sent << OperationResult::Sent << 1
        << false;
    QTest::newRow("flag up, refused again")
        << true << true << false << true << OperationResult::OpenFailed
        << OperationResult::OpenFailed << 1 << false;
    // The flag is up yet the fresh open finds no headset, and that result is returned.
    QTest::newRow("flag up, gone without a removal")
        << true << true << false << false << OperationResult::NotConnected
        << OperationResult::NotConnected << 1 << false;
    // A click sends on the flag alone, without reopening after a failed open.
    QTest::newRow("click, last open failed")
        << false << true << false << false << none << OperationResult::Sent << 0 << false;
}

void tst_HeadsetModel::quietCallersLearnWhy()
{
    QFETCH(bool, quiet);
    QFETCH(bool, flag);
    QFETCH(bool, lastWorked);
    QFETCH(bool, refused);
    QFETCH(OperationResult, openResult);
    QFETCH(OperationResult, result);
    QFETCH(int, opens);
    QFETCH(bool, connected);

    RecordingLink link;
    // The flag is the link's connected state.
    link.connected = flag;
    link.lastWorked = lastWorked;
    link.refused = refused;
    link.openResult = openResult;
    HeadsetModel model(&link);

    QCOMPARE(model.setSurround(true, quiet ? Feedback::Quiet : Feedback::TellUser), result);
    QCOMPARE(link.opens, opens);
    // Every quiet section the model began was ended.
    QCOMPARE(link.quietDepth, 0);
    // In these rows model.connected() is true only where the flag is up and the last open worked.
    QCOMPARE(model.connected(), connected);
    // No row here raises a box, the TellUser row included, since its message is sent.
    QCOMPARE(m_boxes, QStringList());
    if (result == OperationResult::Sent) {
        QCOMPARE(link.sent, QList<QByteArray>({Msg::surroundSwitch(true)}));
        // The message carries the quiet mark exactly when the caller asked for quiet feedback.
        QCOMPARE(link.sentQuietly, QList<bool>({quiet}));
    } else {
        QCOMPARE(link.sent, QList<QByteArray>());
    }
}

void tst_HeadsetModel::formsAgreeWithLimits_data()
{
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("widget");
    QTest::addColumn<int>("minimum");
    QTest::addColumn<int>("maximum");

    namespace L = HeadsetLimits;
    // Band sliders are named from 1 up to BandCount.
    for (int band = 1; band <= L::BandCount; ++band) {
        const QString slider = QStringLiteral("verticalSlider%1").arg(band);
        QTest::newRow(qPrintable(slider))
            << "equlizerpage.ui" << slider << L::MinGain << L::MaxGain;
    }
    for (const char *slider :
         {"horizontalSliderCenter", "horizontalSliderLeft", "horizontalSliderLS",
          "horizontalSliderLB", "horizontalSliderW", "horizontalSliderRB", "horizontalSliderRS",
          "horizontalSliderRight"}) {
        // The eight surround sliders all share one level range.
        QTest::newRow(slider) << "soundsurround.ui" << slider << L::MinLevel << L::MaxLevel;
    }
    // The two LED sliders each have their own breathing range.
    QTest::newRow("bar_color") << "app_led.ui"
                               << "bar_color" << L::BreathMin << L::BreathMax;
    QTest::newRow("bar_color_2") << "app_led.ui"
                                 << "bar_color_2" << L::BreathSingleMin << L::BreathSingleMax;
    // Microphone and speaker sliders share the volume range.
    QTest::newRow("microphoneAdjust") << "microphonespeakerpage.ui"
                                      << "microphoneAdjust" << L::MinVolume << L::MaxVolume;
    QTest::newRow("speakerAdjust") << "microphonespeakerpage.ui"
                                   << "speakerAdjust" << L::MinVolume << L::MaxVolume;
}

void tst_HeadsetModel::formsAgreeWithLimits()
{
    QFETCH(QString, form);
    QFETCH(QString, widget);
    QFETCH(int, minimum);
    QFETCH(int, maximum);

    // A form that cannot be read gives {-1, -1} and fails against the limits.
    const QPair<int, int> range = formRange(form, widget);
    QCOMPARE(range.first, minimum);
    QCOMPARE(range.second, maximum);
}

// QTEST_MAIN builds a full application because the page tests create widgets.
QTEST_MAIN(tst_HeadsetModel)
#include "tst_headsetmodel.moc"
