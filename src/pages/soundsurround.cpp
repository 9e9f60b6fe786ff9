#include "pages/soundsurround.h"
#include "ui_soundsurround.h"

#include "pages/animatecoloritem.h"
#include "ui/appstyle.h"
#include "device/cmaincontrol.h"
#include "pages/coloritem.h"
#include "settings/configfile.h"
#include "device/headsetmessages.h"
#include "ui/resizewindow.h"
#include "pages/pagedevice.h"
#include "pages/surroundgeometry.h"
#include "pages/surroundsettings.h"
#include "pages/surroundstage.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QEvent>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QHideEvent>
#include <QParallelAnimationGroup>
#include <QPixmap>
#include <QPropertyAnimation>
#include <QSettings>
#include <QShowEvent>
#include <QTimer>
#include <QtMath>

#include <cmath>

namespace {

// Shared by every page object for the whole run, as the headset has one surround state.
bool surroundToggleOn = false;
qint8 currentRotationPosition = 0;

constexpr int RotationReportMs = 3000;
constexpr int RotationTurnMs = 10000;

QString levelText(int value)
{
    return QString::number(value) + QStringLiteral("db");
}

} // namespace

const QStringList &soundSurround::channelNames()
{
    static const QStringList names = {
        QStringLiteral("C"),  QStringLiteral("L"),  QStringLiteral("LS"), QStringLiteral("LB"),
        QStringLiteral("W"),  QStringLiteral("RB"), QStringLiteral("RS"), QStringLiteral("R"),
    };
    return names;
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

soundSurround::soundSurround(QWidget *parent, CMainControl *control)
    : QDialog(parent)
    , ui(new Ui::soundSurround)
    , m_control(control)
{
    ui->setupUi(this);

    const QList<QPushButton *> actionButtons = {
        ui->switchSoundSurroundButton, ui->counterClockwiseSurroundButton,
        ui->clockwiseSurroundButton,   ui->resetSurroundButton,
        ui->enc_control_2,             ui->enc_control_3,
        ui->dragAdjustVolumeButton,    ui->ledColorButton_2,
    };
    for (QPushButton *button : actionButtons) {
        button->setStyleSheet(QString::fromLatin1(AppStyle::ActionButton));
    }
    for (int channel = 0; channel < channelNames().size(); ++channel) {
        channelSlider(channel)->setStyleSheet(QString::fromLatin1(AppStyle::HorizontalSlider));
        channelValueLabel(channel)->setStyleSheet(QString::fromLatin1(AppStyle::WhiteText));
    }
    for (QLabel *caption : {ui->label_7, ui->label, ui->label_3, ui->label_5, ui->label_8,
                            ui->label_6, ui->label_4, ui->label_2}) {
        caption->setStyleSheet(QString::fromLatin1(AppStyle::WhiteText));
    }

    ui->speakerPicture->setPixmap(QPixmap(QStringLiteral(":/resources/speaker.png")));
    ui->speakerPicture->setScaledContents(true);
    ui->increaseButton->setStyleSheet(tr("border-image:url(:/resources/plus.png);"));
    ui->minusButton->setStyleSheet(tr("border-image:url(:/resources/minus.png);"));

    ui->ledColorButton_2->hide();
    ui->dragAdjustVolumeButton->hide();
    ui->increaseButton->hide();
    ui->minusButton->hide();
    ui->speakerPicture->hide();

    initChannelControls();

    const double s = resizeWindow::scaleFactor();
    m_scene = new QGraphicsScene(this);
    m_scene->setSceneRect(-200 * s, -200 * s, 400 * s, 400 * s);
    // Eight of nine items move every frame; keeping a spatial index of them up to date
    // costs more than looking through nine items.
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    m_headItem = new animateColorItem(this);
    m_scene->addItem(m_headItem);
    m_view = new SurroundStage(m_scene, this);
    ui->stackedWidget->addWidget(m_view);
    ui->stackedWidget->setCurrentWidget(m_view);
    m_view->show();

    // The page starts with a stopped timer; the main window starts it on navigation.
    startRotationTimer();
    closeRotationTimer();

    // Not on screen yet: the speakers' first walk waits until the page is shown.
    followVisibility();
    m_seen = seenNow();
}

soundSurround::~soundSurround()
{
    if (m_watchedWindow && m_watchedWindow != this) {
        m_watchedWindow->removeEventFilter(this);
    }
    // The speakers read the page's members while they move; they go first, while those
    // members still exist.
    delete m_view;
    delete m_scene;
    delete ui;
}

QSlider *soundSurround::channelSlider(int channel) const
{
    switch (channel) {
    case 0: return ui->horizontalSliderCenter;
    case 1: return ui->horizontalSliderLeft;
    case 2: return ui->horizontalSliderLS;
    case 3: return ui->horizontalSliderLB;
    case 4: return ui->horizontalSliderW;
    case 5: return ui->horizontalSliderRB;
    case 6: return ui->horizontalSliderRS;
    case 7: return ui->horizontalSliderRight;
    default: return nullptr;
    }
}

QLabel *soundSurround::channelValueLabel(int channel) const
{
    switch (channel) {
    case 0: return ui->label_C;
    case 1: return ui->label_L;
    case 2: return ui->label_LS;
    case 3: return ui->label_LB;
    case 4: return ui->label_W;
    case 5: return ui->label_RB;
    case 6: return ui->label_RS;
    case 7: return ui->label_R;
    default: return nullptr;
    }
}

void soundSurround::initChannelControls()
{
    for (QLabel *caption : {ui->label_7, ui->label, ui->label_3, ui->label_5, ui->label_8,
                            ui->label_6, ui->label_4, ui->label_2}) {
        caption->hide();
    }
    // C, LB, LS, RB, RS, W, L, R
    for (int channel : {0, 3, 2, 5, 6, 4, 1, 7}) {
        QSlider *slider = channelSlider(channel);
        slider->hide();
        setChannelLabel(channel, slider->value());
        channelValueLabel(channel)->hide();
    }
}

void soundSurround::setChannelLabel(int channel, int value)
{
    channelValueLabel(channel)->setText(levelText(value));
}

// ---------------------------------------------------------------- the speakers' animation

QAbstractAnimation *soundSurround::speakerAnimation() const
{
    return m_headItem ? m_headItem->m_animationGroup : nullptr;
}

void soundSurround::startSpeakerAnimation()
{
    if (QAbstractAnimation *group = speakerAnimation()) {
        // A running group keeps running; a paused one carries on where it stood.
        group->start(QAbstractAnimation::KeepWhenStopped);
        followVisibility();
    }
}

void soundSurround::pauseSpeakerAnimation()
{
    m_resumeWhenShown = false;
    QAbstractAnimation *group = speakerAnimation();
    if (group && group->state() == QAbstractAnimation::Running) {
        group->pause();
    }
}

void soundSurround::stopSpeakerAnimation()
{
    m_resumeWhenShown = false;
    if (QAbstractAnimation *group = speakerAnimation()) {
        group->stop();
    }
}

bool soundSurround::isShownOnScreen() const
{
    if (!isVisible() || m_hiddenByWindowSystem) {
        return false;
    }
    const QWidget *top = window();
    return top->isVisible() && !(top->windowState() & Qt::WindowMinimized);
}

// Nobody sees the stage: hold the animation so that no frame is computed or painted, and
// let it carry on from the same point once the stage is back. The user's state
// (m_isAnimationRunning, the rotation reports) is not touched.
void soundSurround::followVisibility()
{
    followRotationTimer();
    QAbstractAnimation *group = speakerAnimation();
    if (!group) {
        return;
    }
    if (!isShownOnScreen()) {
        if (group->state() == QAbstractAnimation::Running) {
            group->pause();
            m_resumeWhenShown = true;
        }
        return;
    }
    if (m_resumeWhenShown) {
        m_resumeWhenShown = false;
        if (group->state() == QAbstractAnimation::Paused) {
            group->resume();
        }
    }
}

void soundSurround::watchTopLevelWindow()
{
    QWidget *top = window();
    if (top == m_watchedWindow) {
        return;
    }
    if (m_watchedWindow) {
        m_watchedWindow->removeEventFilter(this);
    }
    m_watchedWindow = top;
    top->installEventFilter(this);
}

void soundSurround::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_hiddenByWindowSystem = false;
    // The main window adopts the page after it was built, so the window to watch is only
    // known once the page is shown.
    watchTopLevelWindow();
    followVisibility();
}

void soundSurround::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (event->spontaneous()) {
        m_hiddenByWindowSystem = true;
    }
    followVisibility();
}

bool soundSurround::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_watchedWindow) {
        switch (event->type()) {
        case QEvent::WindowStateChange:
        case QEvent::Show:
        case QEvent::Hide:
            // The page's own show and hide events follow for most of these; a state change
            // that Qt does not pass down to the page is caught here.
            QTimer::singleShot(0, this, &soundSurround::followVisibility);
            break;
        default:
            break;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// ---------------------------------------------------------------- buttons

void soundSurround::on_switchSoundSurroundButton_clicked()
{
    applySurround(!surroundToggleOn);
}

void soundSurround::applySurround(bool on)
{
    surroundToggleOn = on;
    const QByteArray message = HeadsetMessages::surroundSwitch(surroundToggleOn);
    // Stored as "SoundSurroundSwitch"; a stored 1 means switched on, which is how loading
    // reads it back.
    m_soundSurroundSwitch = surroundToggleOn;
    m_isAnimationRunning = surroundToggleOn;
    m_control->slotAddQueueMessageData(message);

    if (m_isAnimationRunning) {
        startSpeakerAnimation();
    } else {
        pauseSpeakerAnimation();
    }
    ui->switchSoundSurroundButton->setChecked(m_isAnimationRunning);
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
    m_control->slotAddQueueMessageData(HeadsetMessages::surroundRotate());
    changeRotateDirection(clockwise);
}

OperationResult soundSurround::setSurround(bool on, Feedback feedback)
{
    const OperationResult connected = PageDevice::checkConnected(m_control, feedback);
    if (connected == OperationResult::Sent) {
        applySurround(on);
    }
    return connected;
}

OperationResult soundSurround::rotate(Rotation direction, Feedback feedback)
{
    const OperationResult connected = PageDevice::checkConnected(m_control, feedback);
    if (connected == OperationResult::Sent) {
        const bool clockwise = direction == Rotation::Clockwise;
        (clockwise ? ui->clockwiseSurroundButton : ui->counterClockwiseSurroundButton)
            ->setChecked(true);
        sendRotate(clockwise);
    }
    return connected;
}

OperationResult soundSurround::resetStage(Feedback feedback)
{
    const OperationResult connected = PageDevice::checkConnected(m_control, feedback);
    if (connected == OperationResult::Sent) {
        ui->resetSurroundButton->setChecked(true);
        on_resetSurroundButton_clicked();
    }
    return connected;
}

OperationResult soundSurround::setNoiseCancelling(bool on, Feedback feedback)
{
    const OperationResult connected = PageDevice::checkConnected(m_control, feedback);
    if (connected == OperationResult::Sent) {
        m_control->slotAddQueueMessageData(HeadsetMessages::noiseCancellation(on));
        (on ? ui->enc_control_2 : ui->enc_control_3)->setChecked(true);
        m_noiseCancelling = on;
        noticeChange();
    }
    return connected;
}

OperationResult soundSurround::setLevel(int channel, int level, Feedback feedback)
{
    Q_UNUSED(feedback)   // nothing goes to the headset, so nothing can fail to
    if (channel < 0 || channel >= channelNames().size() || level < MinLevel || level > MaxLevel) {
        return OperationResult::Invalid;
    }
    channelSlider(channel)->setValue(level);
    return OperationResult::Sent;
}

bool soundSurround::surroundOn() const
{
    return m_soundSurroundSwitch;
}

std::optional<soundSurround::Rotation> soundSurround::rotation() const
{
    if (!m_isAnimationRunning) {
        return std::nullopt;
    }
    return m_isClockwise ? Rotation::Clockwise : Rotation::CounterClockwise;
}

QVector<int> soundSurround::levels() const
{
    QVector<int> values;
    for (int channel = 0; channel < channelNames().size(); ++channel) {
        values.append(channelSlider(channel)->value());
    }
    return values;
}

soundSurround::Seen soundSurround::seenNow() const
{
    return {surroundOn(), rotation(), levels(), m_noiseCancelling};
}

void soundSurround::noticeChange()
{
    const Seen now = seenNow();
    if (!(now == m_seen)) {
        m_seen = now;
        emit changed();
    }
}

void soundSurround::on_resetSurroundButton_clicked()
{
    delete m_headItem;
    m_headItem = new animateColorItem(this);
    m_scene->addItem(m_headItem);
    m_isAnimationRunning = true;
    followVisibility();

    for (int channel = 0; channel < channelNames().size(); ++channel) {
        channelSlider(channel)->setValue(SurroundGeometry::ResetLevel);
    }
    // A slider already at the reset level emitted nothing; its label is set all the same.
    for (int channel = 0; channel < channelNames().size(); ++channel) {
        setChannelLabel(channel, SurroundGeometry::ResetLevel);
    }

    pauseSpeakerAnimation();
    m_isAnimationRunning = false;
    m_control->slotAddQueueMessageData(HeadsetMessages::surroundReset());
    m_initialPositions.clear();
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
    for (int channel = 0; channel < channelNames().size(); ++channel) {
        QSlider *slider = channelSlider(channel);
        const int value = slider->value();
        if (value >= slider->minimum() && value <= slider->maximum()) {
            slider->setValue(up ? value + 1 : value - 1);
        }
    }
}

void soundSurround::on_minusButton_clicked()
{
    stopSpeakerAnimation();
    stepAllVolumes(false);
    m_isAnimationRunning = false;
    followRotationTimer();
    noticeChange();
}

void soundSurround::on_increaseButton_clicked()
{
    stopSpeakerAnimation();
    stepAllVolumes(true);
    m_isAnimationRunning = false;
    followRotationTimer();
    noticeChange();
}

void soundSurround::on_dragAdjustVolumeButton_clicked()
{
    pauseSpeakerAnimation();
    m_isAnimationRunning = false;
    followRotationTimer();
    noticeChange();
}

// ---------------------------------------------------------------- rotation

void soundSurround::startRotationTimer()
{
    if (!m_rotationTimer) {
        m_rotationTimer = new QTimer(this);
        connect(m_rotationTimer, &QTimer::timeout, this, &soundSurround::setSoundRotationPosition);
    }
    m_rotationStarted = true;
    m_rotationBeat.start();
    m_rotationTimer->start(RotationReportMs);
    followRotationTimer();
}

void soundSurround::closeRotationTimer()
{
    m_rotationStarted = false;
    if (m_rotationTimer) {
        m_rotationTimer->stop();
    }
}

// A tick with the rotation stopped sends nothing, so while nobody sees the page either the
// timer is parked rather than waking the program every 3 s for nothing. It comes back on
// the beat it had, so a report goes out exactly when it would have without the pause.
void soundSurround::followRotationTimer()
{
    if (!m_rotationTimer || !m_rotationStarted) {
        return;
    }
    if (!m_isAnimationRunning && !isShownOnScreen()) {
        m_rotationTimer->stop();
        return;
    }
    if (!m_rotationTimer->isActive()) {
        const qint64 intoBeat = m_rotationBeat.elapsed() % RotationReportMs;
        m_rotationTimer->start(static_cast<int>(RotationReportMs - intoBeat));
    }
}

void soundSurround::setSoundRotationPosition()
{
    if (sender() == m_rotationTimer && m_rotationTimer->interval() != RotationReportMs) {
        // The first tick after a parked timer came back: on the beat again from here.
        m_rotationTimer->start(RotationReportMs);
    }
    if (!m_isAnimationRunning) {
        followRotationTimer();
        return;
    }
    currentRotationPosition =
        static_cast<qint8>(SurroundGeometry::nextRotationPosition(currentRotationPosition, m_isClockwise));
    send_surround_directtion(static_cast<uint8_t>(currentRotationPosition));
}

void soundSurround::send_surround_directtion(uint8_t direction)
{
    m_control->slotAddQueueMessageData(HeadsetMessages::rotationPosition(direction));
}

void soundSurround::changeRotateDirection(bool isClockwise)
{
    pauseSpeakerAnimation();
    m_headItem->clearAnimations();

    const bool takeCurrentAsBase = m_initialPositions.isEmpty();
    if (takeCurrentAsBase) {
        qDebug() << "m_initialPositions is empty..";
    }

    static const double clockwiseTimes[] = {1, 0.875, 0.75, 0.625, 0.5, 0.375, 0.25, 0.125, 0};
    static const double counterClockwiseTimes[] = {0, 0.125, 0.25, 0.375, 0.5,
                                                   0.625, 0.75, 0.875, 1};
    const double *keyTimes = isClockwise ? clockwiseTimes : counterClockwiseTimes;
    m_isClockwise = isClockwise;

    for (const QString &name : channelNames()) {
        ColorItem *item = m_channelItems.value(name);
        if (!item) {
            continue;
        }
        auto *turn = new QPropertyAnimation(item, "pos", m_headItem);
        // A channel without a stored base (only possible after a partial
        // saveInitializeChannelPosition) turns from where it stands instead of from the head.
        if (takeCurrentAsBase || m_channelPositionChanged || !m_initialPositions.contains(name)) {
            m_initialPositions[name] = item->pos();
        }
        const QPointF base = m_initialPositions.value(name);
        for (int k = 0; k <= 8; ++k) {
            turn->setKeyValueAt(keyTimes[k], SurroundGeometry::turned(base, k));
        }
        turn->setDuration(RotationTurnMs);
        m_headItem->m_animationGroup->addAnimation(turn);
        qDebug() << "itemAnimation->keyValues() count = " << turn->keyValues().count();
    }

    startSpeakerAnimation();
    m_isAnimationRunning = true;
    m_channelPositionChanged = false;
    followRotationTimer();
    noticeChange();
}

void soundSurround::saveInitializeChannelPosition(QVector<QPointF> &initialPositions)
{
    const QStringList &names = channelNames();
    for (int i = 0; i < initialPositions.size() && i < names.size(); ++i) {
        m_initialPositions[names.at(i)] = initialPositions.at(i);
    }
}

// ---------------------------------------------------------------- levels and distances

void soundSurround::linkChannelItemToSlider(ColorItem *pItem, int itemIndex)
{
    if (QSlider *slider = channelSlider(itemIndex)) {
        m_itemSliders[pItem] = slider;
    }
}

void soundSurround::adjustAllVolumeByMoveItem(QGraphicsItem *pItem, double distance)
{
    if (!pItem) {
        return;
    }
    auto *item = qobject_cast<ColorItem *>(pItem->toGraphicsObject());
    QSlider *slider = item ? m_itemSliders.value(item) : nullptr;
    if (!slider) {
        return;
    }
    int level = 0;
    if (SurroundGeometry::levelAtDistance(distance, resizeWindow::scaleFactor(), &level)) {
        slider->setValue(level);
    }
}

void soundSurround::moveChannelItemByVolume(QString channelName, int value)
{
    if (!m_isAnimationRunning) {
        m_channelPositionChanged = true;
    }
    ColorItem *item = m_channelItems.value(channelName);
    if (!item) {
        return;
    }
    const double distance = SurroundGeometry::distanceOfLevel(value, resizeWindow::scaleFactor());
    const QPointF current = item->pos();
    const double angle = std::atan2(current.y(), current.x());
    item->setPos(distance * std::cos(angle), distance * std::sin(angle));
    qDebug() << "angle = " << qRadiansToDegrees(angle) << "position = " << value
             << "distanceToCircleCenter = " << distance;
}

void soundSurround::levelChanged(int channel, int value)
{
    moveChannelItemByVolume(channelNames().at(channel), value);
    setChannelLabel(channel, value);
    noticeChange();
}

void soundSurround::on_horizontalSliderLeft_valueChanged(int value) { levelChanged(1, value); }
void soundSurround::on_horizontalSliderRight_valueChanged(int value) { levelChanged(7, value); }
void soundSurround::on_horizontalSliderLS_valueChanged(int value) { levelChanged(2, value); }
void soundSurround::on_horizontalSliderRS_valueChanged(int value) { levelChanged(6, value); }
void soundSurround::on_horizontalSliderLB_valueChanged(int value) { levelChanged(3, value); }
void soundSurround::on_horizontalSliderRB_valueChanged(int value) { levelChanged(5, value); }
void soundSurround::on_horizontalSliderCenter_valueChanged(int value) { levelChanged(0, value); }
void soundSurround::on_horizontalSliderW_valueChanged(int value) { levelChanged(4, value); }

// ---------------------------------------------------------------- pressed: keep the window still

void soundSurround::on_switchSoundSurroundButton_pressed() { m_controlPressed = true; }
void soundSurround::on_counterClockwiseSurroundButton_pressed() { m_controlPressed = true; }
void soundSurround::on_clockwiseSurroundButton_pressed() { m_controlPressed = true; }
void soundSurround::on_resetSurroundButton_pressed() { m_controlPressed = true; }
void soundSurround::on_enc_control_2_pressed() { m_controlPressed = true; }
void soundSurround::on_enc_control_3_pressed() { m_controlPressed = true; }
void soundSurround::on_dragAdjustVolumeButton_pressed() { m_controlPressed = true; }
void soundSurround::on_increaseButton_pressed() { m_controlPressed = true; }
void soundSurround::on_minusButton_pressed() { m_controlPressed = true; }
void soundSurround::on_horizontalSliderLeft_sliderPressed() { m_controlPressed = true; }
void soundSurround::on_horizontalSliderRight_sliderPressed() { m_controlPressed = true; }
void soundSurround::on_horizontalSliderLS_sliderPressed() { m_controlPressed = true; }
void soundSurround::on_horizontalSliderRS_sliderPressed() { m_controlPressed = true; }
void soundSurround::on_horizontalSliderLB_sliderPressed() { m_controlPressed = true; }
void soundSurround::on_horizontalSliderRB_sliderPressed() { m_controlPressed = true; }
void soundSurround::on_horizontalSliderCenter_sliderPressed() { m_controlPressed = true; }
void soundSurround::on_horizontalSliderW_sliderPressed() { m_controlPressed = true; }

// ---------------------------------------------------------------- settings

void soundSurround::saveSettings(QSettings *pSettings)
{
    Q_ASSERT_X(pSettings, "soundSurround::saveSettings", "pSettings");
    if (!pSettings) {
        qWarning() << "soundSurround::saveSettings: no settings object (pSettings)";
        return;
    }
    SurroundSettings stored;
    stored.switchedOn = m_soundSurroundSwitch;
    for (int channel = 0; channel < channelNames().size(); ++channel) {
        const ColorItem *item = m_channelItems.value(channelNames().at(channel));
        stored.positions.append(item ? item->scenePos() : QPointF());
        stored.levels.append(channelSlider(channel)->value());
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
    for (int channel = 0; channel < channelNames().size(); ++channel) {
        if (ColorItem *item = m_channelItems.value(channelNames().at(channel))) {
            item->setPos(stored.positions.at(channel));
        }
        m_initialPositions.clear();
        // Moves the speaker out to its level's distance, keeping its direction.
        channelSlider(channel)->setValue(stored.levels.at(channel));
    }
    m_soundSurroundSwitch = stored.switchedOn;
    if (m_soundSurroundSwitch) {
        ui->switchSoundSurroundButton->setChecked(true);
        changeRotateDirection(false);
    }
    noticeChange();
}

void soundSurround::retranslate()
{
    ui->retranslateUi(this);
}
