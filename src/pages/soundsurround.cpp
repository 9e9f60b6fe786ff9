// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/soundsurround.h"
#include "ui_soundsurround.h"

#include "device/headsetmessages.h"
#include "model/headsetmodel.h"
#include "pages/animatecoloritem.h"
#include "pages/coloritem.h"
#include "pages/rotationreporter.h"
#include "pages/surroundgeometry.h"
#include "pages/surroundstagecontroller.h"
#include "settings/surroundsettings.h"
#include "ui/appstyle.h"
#include "ui/resizewindow.h"

#include <QAbstractAnimation>
#include <QDebug>
#include <QGraphicsItem>
#include <QPixmap>
#include <QSettings>

namespace {

// Shared by every page object for the whole run, as the headset has one surround state.
bool surroundToggleOn = false;
// The last position a tick sent. It is stored as qint8 and goes out as uint8_t, and it starts at
// 0.
qint8 currentRotationPosition = 0;

// A channel level as its label shows it: 5 gives "5db" and -3 gives "-3db".
QString levelText(int value)
{
    return QString::number(value) + QStringLiteral("db");
}

} // namespace

const QStringList &soundSurround::channelNames()
{
    return SurroundGeometry::channelNames();
}

bool soundSurround::surroundToggle()
{
    return surroundToggleOn;
}

int soundSurround::rotationPosition()
{
    return currentRotationPosition;
}

void soundSurround::resetSharedState()
{
    surroundToggleOn = false;
    currentRotationPosition = 0;
}

soundSurround::soundSurround(QWidget *parent, HeadsetModel *model)
    : QDialog(parent)
    , ui(new Ui::soundSurround)
    , m_model(model)
{
    ui->setupUi(this);
    const auto &table = SurroundGeometry::channels();
    // Sliders and labels are found by the object names in the geometry table, so index i in
    // m_sliders and m_valueLabels is channel i of the channel table.
    for (int channel = 0; channel < SurroundGeometry::ChannelCount; ++channel) {
        m_sliders[size_t(channel)]
            = findChild<QSlider *>(QLatin1String(table[size_t(channel)].slider));
        m_valueLabels[size_t(channel)]
            = findChild<QLabel *>(QLatin1String(table[size_t(channel)].label));
    }
    // Both calls work on the arrays filled above, so they must come after the lookup.
    styleControls();
    initChannelControls();

    // The stage reads m_isAnimationRunning through this callback each time it asks, so it always
    // sees the page's current value.
    m_stage = std::make_unique<SurroundStageController>(this, ui->stackedWidget,
                                                        [this] { return m_isAnimationRunning; });
    // A change in what is seen on screen can change whether the report timer should tick.
    connect(m_stage.get(), &SurroundStageController::visibilityMayHaveChanged, this,
            &soundSurround::followRotationTimer);
    // The stage reports a channel index; the page turns it into that channel's speaker item by
    // name before turning the distance into a level.
    connect(m_stage.get(), &SurroundStageController::speakerDragged, this,
            [this](int channel, double distance) {
                adjustAllVolumeByMoveItem(m_stage->channelItems().value(channelNames().at(channel)),
                                          distance);
            });
    // This needs the stage's speaker items, so it comes after the stage is made.
    linkSpeakers();

    // Each beat runs setSoundRotationPosition, which sends a position only while the rotation
    // runs.
    m_reporter = std::make_unique<RotationReporter>(this, [this] { setSoundRotationPosition(); });
    // The page starts with a stopped timer; the main window starts it on navigation.
    startRotationTimer();
    // The reporter is left with m_started false, so followRotationTimer does nothing until the
    // main window calls startRotationTimer.
    closeRotationTimer();

    // Not on screen yet: the speakers' first walk waits until the page is shown.
    m_stage->followVisibility();
    // The state at construction counts as already reported, so changed() fires only for later
    // differences.
    m_seen = seenNow();
    // The model starts from what the freshly built page holds.
    tellModel();
}

soundSurround::~soundSurround()
{
    // The speakers ask the page whether the rotation runs; they go first.
    m_stage.reset();
    // The stage is gone by now, so no visibility signal can reach the reporter while it is
    // destroyed; ui is deleted last.
    m_reporter.reset();
    delete ui;
}

void soundSurround::styleControls()
{
    const QList<QPushButton *> actionButtons = {
        ui->switchSoundSurroundButton,
        ui->counterClockwiseSurroundButton,
        ui->clockwiseSurroundButton,
        ui->resetSurroundButton,
        ui->enc_control_2,
        ui->enc_control_3,
        ui->dragAdjustVolumeButton,
        ui->ledColorButton_2,
    };
    for (QPushButton *button : actionButtons) {
        button->setStyleSheet(QString::fromLatin1(AppStyle::ActionButton));
    }
    for (int channel = 0; channel < SurroundGeometry::ChannelCount; ++channel) {
        m_sliders[size_t(channel)]->setStyleSheet(QString::fromLatin1(AppStyle::HorizontalSlider));
        m_valueLabels[size_t(channel)]->setStyleSheet(QString::fromLatin1(AppStyle::WhiteText));
    }
    for (QLabel *caption : {ui->label_7, ui->label, ui->label_3, ui->label_5, ui->label_8,
                            ui->label_6, ui->label_4, ui->label_2}) {
        caption->setStyleSheet(QString::fromLatin1(AppStyle::WhiteText));
    }

    ui->speakerPicture->setPixmap(QPixmap(QStringLiteral(":/resources/speaker.png")));
    ui->speakerPicture->setScaledContents(true);
    ui->increaseButton->setStyleSheet(tr("border-image:url(:/resources/plus.png);"));
    ui->minusButton->setStyleSheet(tr("border-image:url(:/resources/minus.png);"));

    // These controls stay hidden, but their slots are public and still run when called.
    ui->ledColorButton_2->hide();
    ui->dragAdjustVolumeButton->hide();
    ui->increaseButton->hide();
    ui->minusButton->hide();
    ui->speakerPicture->hide();
}

void soundSurround::initChannelControls()
{
    for (QLabel *caption : {ui->label_7, ui->label, ui->label_3, ui->label_5, ui->label_8,
                            ui->label_6, ui->label_4, ui->label_2}) {
        caption->hide();
    }
    // C, LB, LS, RB, RS, W, L, R
    for (int channel : {0, 3, 2, 5, 6, 4, 1, 7}) {
        QSlider *slider = m_sliders[size_t(channel)];
        slider->hide();
        setChannelLabel(channel, slider->value());
        m_valueLabels[size_t(channel)]->hide();
    }
}

void soundSurround::setChannelLabel(int channel, int value)
{
    m_valueLabels[size_t(channel)]->setText(levelText(value));
}

void soundSurround::linkSpeakers()
{
    // The old speakers died with the old head; their slider links must not outlive them.
    m_itemSliders.clear();
    for (int channel = 0; channel < channelNames().size(); ++channel) {
        // Speaker i is looked up by channel name i, so each speaker is tied to the slider of the
        // same channel.
        linkChannelItemToSlider(m_stage->channelItems().value(channelNames().at(channel)), channel);
    }
}

QAbstractAnimation *soundSurround::speakerAnimation() const
{
    // m_stage is null once the destructor has reset it.
    return m_stage ? m_stage->speakerAnimation() : nullptr;
}

bool soundSurround::isShownOnScreen() const
{
    return m_stage->isShownOnScreen();
}

// ---------------------------------------------------------------- buttons

void soundSurround::on_switchSoundSurroundButton_clicked()
{
    // The flag is shared by every page object, so a click flips the one headset state, not a state
    // of this page.
    applySurround(!surroundToggleOn);
}

void soundSurround::applySurround(bool on)
{
    // The shared flag, this page's saved switch and the running flag are all set to the same
    // value.
    surroundToggleOn = on;
    // Stored as "SoundSurroundSwitch"; a stored 1 means switched on, which is how loading
    // reads it back.
    m_soundSurroundSwitch = surroundToggleOn;
    m_isAnimationRunning = surroundToggleOn;
    m_model->tellSurround(surroundToggleOn);

    if (m_isAnimationRunning) {
        m_stage->startAnimation();
    } else {
        m_stage->pauseAnimation();
    }
    // The button is set from code, so it also matches when the call came from setSurround rather
    // than from a click.
    ui->switchSoundSurroundButton->setChecked(m_isAnimationRunning);
    // Switching off while the page is unseen parks the timer; switching on brings it back on the
    // beat.
    followRotationTimer();
    noticeChange();
}

void soundSurround::on_clockwiseSurroundButton_clicked()
{
    sendRotate(true);
}

void soundSurround::on_counterClockwiseSurroundButton_clicked()
{
    sendRotate(false);
}

void soundSurround::sendRotate(bool clockwise)
{
    // The headset is told "rotate"; the direction only shows in the position reports.
    m_model->tellRotate(clockwise ? HeadsetModel::Rotation::Clockwise
                                  : HeadsetModel::Rotation::CounterClockwise);
    // This sets the rotation running even when the surround switch is off, so the reports start.
    changeRotateDirection(clockwise);
}

void soundSurround::on_resetSurroundButton_clicked()
{
    // The stage builds a new head with new speakers; linkSpeakers then drops the links to the old
    // ones.
    m_stage->rebuild();
    linkSpeakers();
    // While the new speakers are placed and the levels reset, anything that reads the flag through
    // the stage's callback sees the rotation as running; it is lowered again further down.
    m_isAnimationRunning = true;
    m_stage->followVisibility();

    // setValue emits valueChanged only when the value actually changes.
    for (QSlider *slider : m_sliders) {
        slider->setValue(SurroundGeometry::ResetLevel);
    }
    // A slider already at the reset level emitted nothing; its label is set all the same.
    for (int channel = 0; channel < SurroundGeometry::ChannelCount; ++channel) {
        setChannelLabel(channel, SurroundGeometry::ResetLevel);
    }

    // The reset ends with the rotation stopped, and the model is told of the reset only after the
    // stage is settled.
    m_stage->pauseAnimation();
    m_isAnimationRunning = false;
    m_model->tellResetStage();
    m_stage->initialPositions().clear();
    followRotationTimer();
    noticeChange();
}

void soundSurround::sendEnc(bool on)
{
    setNoiseCancelling(on, Feedback::TellUser);
}

void soundSurround::on_enc_control_2_clicked()
{
    sendEnc(true);
}

void soundSurround::on_enc_control_3_clicked()
{
    sendEnc(false);
}

void soundSurround::stepAllVolumes(bool up)
{
    for (QSlider *slider : m_sliders) {
        const int value = slider->value();
        if (value >= slider->minimum() && value <= slider->maximum()) {
            // QSlider clamps the value to its range, so a step past MaxLevel or MinLevel leaves
            // the slider as it is and emits nothing.
            slider->setValue(up ? value + 1 : value - 1);
        }
    }
}

void soundSurround::on_minusButton_clicked()
{
    // The plus and minus buttons stop the rotation before all eight levels move by one.
    m_stage->stopAnimation();
    stepAllVolumes(false);
    m_isAnimationRunning = false;
    followRotationTimer();
    noticeChange();
}

void soundSurround::on_increaseButton_clicked()
{
    m_stage->stopAnimation();
    stepAllVolumes(true);
    m_isAnimationRunning = false;
    followRotationTimer();
    noticeChange();
}

void soundSurround::on_dragAdjustVolumeButton_clicked()
{
    // This only pauses the rotation and its reports; the dragging itself arrives through the
    // stage's speakerDragged signal.
    m_stage->pauseAnimation();
    m_isAnimationRunning = false;
    followRotationTimer();
    noticeChange();
}

// ---------------------------------------------------------------- rotation

void soundSurround::startRotationTimer()
{
    m_reporter->start();
    // start() always starts the timer; follow() parks it at once when the rotation is stopped and
    // the page is unseen.
    followRotationTimer();
}

void soundSurround::closeRotationTimer()
{
    m_reporter->close();
}

// A tick with the rotation stopped sends nothing, so while nobody sees the page either the
// timer is parked.
void soundSurround::followRotationTimer()
{
    // The stage's signal is connected before the reporter exists, and the destructor resets the
    // two one after the other, so either may be missing here.
    if (m_reporter && m_stage) {
        m_reporter->follow(m_isAnimationRunning || m_stage->isShownOnScreen());
    }
}

void soundSurround::setSoundRotationPosition()
{
    // A tick with the rotation stopped sends nothing, and may park the timer.
    if (!m_isAnimationRunning) {
        followRotationTimer();
        return;
    }
    // The next position depends on the direction last chosen; the qint8 is passed on as its byte,
    // so a value of -1 would go out as 255.
    currentRotationPosition = static_cast<qint8>(
        SurroundGeometry::nextRotationPosition(currentRotationPosition, m_isClockwise));
    send_surround_directtion(static_cast<uint8_t>(currentRotationPosition));
}

void soundSurround::send_surround_directtion(uint8_t direction)
{
    m_model->tellRotationPosition(direction);
}

void soundSurround::changeRotateDirection(bool isClockwise)
{
    m_isClockwise = isClockwise;
    m_stage->turn(isClockwise);
    m_isAnimationRunning = true;
    // Both rotate buttons and a switched-on load come through here, and each marks the rotation as
    // running.
    m_stage->setChannelPositionChanged(false);
    followRotationTimer();
    noticeChange();
}

void soundSurround::saveInitializeChannelPosition(QVector<QPointF> &initialPositions)
{
    const QStringList &names = channelNames();
    // Only as many positions as both lists hold are copied: five points fill the first five
    // channels, and points beyond eight are ignored.
    for (int i = 0; i < initialPositions.size() && i < names.size(); ++i) {
        m_stage->initialPositions()[names.at(i)] = initialPositions.at(i);
    }
}

// ---------------------------------------------------------------- pressed: keep the window still

void soundSurround::on_switchSoundSurroundButton_pressed()
{
    // Each press handler below does only one thing: it raises the public m_controlPressed flag.
    m_controlPressed = true;
}
void soundSurround::on_counterClockwiseSurroundButton_pressed()
{
    m_controlPressed = true;
}
void soundSurround::on_clockwiseSurroundButton_pressed()
{
    m_controlPressed = true;
}
void soundSurround::on_resetSurroundButton_pressed()
{
    m_controlPressed = true;
}
void soundSurround::on_enc_control_2_pressed()
{
    m_controlPressed = true;
}
void soundSurround::on_enc_control_3_pressed()
{
    m_controlPressed = true;
}
void soundSurround::on_dragAdjustVolumeButton_pressed()
{
    m_controlPressed = true;
}
void soundSurround::on_increaseButton_pressed()
{
    m_controlPressed = true;
}
void soundSurround::on_minusButton_pressed()
{
    m_controlPressed = true;
}
void soundSurround::on_horizontalSliderLeft_sliderPressed()
{
    m_controlPressed = true;
}
void soundSurround::on_horizontalSliderRight_sliderPressed()
{
    m_controlPressed = true;
}
void soundSurround::on_horizontalSliderLS_sliderPressed()
{
    m_controlPressed = true;
}
void soundSurround::on_horizontalSliderRS_sliderPressed()
{
    m_controlPressed = true;
}
void soundSurround::on_horizontalSliderLB_sliderPressed()
{
    m_controlPressed = true;
}
void soundSurround::on_horizontalSliderRB_sliderPressed()
{
    m_controlPressed = true;
}
void soundSurround::on_horizontalSliderCenter_sliderPressed()
{
    m_controlPressed = true;
}
void soundSurround::on_horizontalSliderW_sliderPressed()
{
    m_controlPressed = true;
}

// ---------------------------------------------------------------- settings

void soundSurround::saveSettings(QSettings *pSettings)
{
    // The assert stops debug builds; in other builds the null check below warns and returns.
    Q_ASSERT_X(pSettings, "soundSurround::saveSettings", "pSettings");
    if (!pSettings) {
        qWarning() << "soundSurround::saveSettings: no settings object (pSettings)";
        return;
    }
    // The switch, eight positions and eight levels are stored in channel table order; a missing
    // speaker is stored as the point (0,0).
    SurroundSettings stored;
    stored.switchedOn = m_soundSurroundSwitch;
    for (int channel = 0; channel < SurroundGeometry::ChannelCount; ++channel) {
        const ColorItem *item = m_stage->channelItems().value(channelNames().at(channel));
        stored.positions.append(item ? item->scenePos() : QPointF());
        stored.levels.append(m_sliders[size_t(channel)]->value());
    }
    stored.write(pSettings);
}

void soundSurround::loadSettings(QSettings *pSettings)
{
    if (!pSettings) {
        qWarning() << "soundSurround::loadSettings: no settings object (pSettings)";
        return;
    }
    const SurroundSettings stored = SurroundSettings::read(pSettings);
    // A file saved before the surround page existed, or written by hand without it: the
    // speakers stay where they are rather than all landing on one point.
    if (!stored.groupFound) {
        return;
    }
    for (int channel = 0; channel < SurroundGeometry::ChannelCount; ++channel) {
        if (ColorItem *item = m_stage->channelItems().value(channelNames().at(channel))) {
            item->setPos(stored.positions.at(channel));
        }
        m_stage->initialPositions().clear();
        // Moves the speaker out to its level's distance, keeping its direction.
        m_sliders[size_t(channel)]->setValue(stored.levels.at(channel));
    }
    m_soundSurroundSwitch = stored.switchedOn;
    // A switched-on save comes back as a counter-clockwise turn through changeRotateDirection; the
    // shared surroundToggleOn flag and the model's surround switch are left as they were.
    if (m_soundSurroundSwitch) {
        ui->switchSoundSurroundButton->setChecked(true);
        changeRotateDirection(false);
    }
    // A load can change the switch and the levels, so it ends the way every operation does.
    noticeChange();
}

void soundSurround::retranslate()
{
    // The form's translated texts are re-applied in place; the style sheets stay as they are.
    ui->retranslateUi(this);
}
