// SPDX-License-Identifier: GPL-3.0-or-later
#include "pages/microphonespeakerpage.h"
#include "ui_microphonespeakerpage.h"

#include "model/headsetlimits.h"
#include "model/headsetmodel.h"
#include "ui/appstyle.h"

#include <QAbstractSlider>
#include <QDebug>
#include <QDial>
#include <QPixmap>
#include <QSignalBlocker>

namespace {

constexpr int Microphone = 1;
constexpr int Speaker = 0;

constexpr int Mute = -1;
constexpr int Unmute = -2;

// Failures are not shown to the user; the trace names the call and the step that failed.
void traceFailure(const QString &call, const AudioStatus &status)
{
    qWarning().noquote() << QStringLiteral("microphoneSpeakerPage: %1 failed at %2: %3")
                                .arg(call, status.failedStep, status.detail);
}

// A drag that reaches either end stops there: without this, a dial that does not wrap jumps
// from 100 straight to 0 (or back) when the pointer goes on past the end. Hiding the dial ends
// its mouse grab. Tracking stays off from then on; the dial still applies the volume while
// dragged (slider moved) and once more when released (value changed).
void endDragAtStop(QDial *dial)
{
    dial->setTracking(false);
    dial->setMouseTracking(false);
    dial->repaint();
    dial->hide();
    dial->show();
}

} // namespace

microphoneSpeakerPage::microphoneSpeakerPage(QWidget *parent, AudioEndpoints *endpoints,
                                             HeadsetModel *model)
    : QDialog(parent)
    , ui(new Ui::microphoneSpeakerPage)
    , m_endpoints(endpoints ? *endpoints : AudioEndpoints::shared())
    , m_model(model)
{
    ui->setupUi(this);
    for (QPushButton *button : {ui->microphoneDisableButton, ui->microphoneEnableButton,
                                ui->speakerDisableButton, ui->speakerEnableButton}) {
        button->setStyleSheet(QLatin1String(AppStyle::ActionButton));
    }
    ui->micPhoneMutePicture->setScaledContents(true);
    ui->speakerMutePicture->setScaledContents(true);
    // Only the tips' rule: everything else keeps the look the form gives it.
    setStyleSheet(QLatin1String(AppStyle::PageToolTip));

    connect(&m_endpoints, &AudioEndpoints::stateChanged, this, &microphoneSpeakerPage::showState);
    connect(&m_endpoints, &AudioEndpoints::requestFailed, this,
            &microphoneSpeakerPage::traceRequestFailure);
    connect(&m_endpoints, &AudioEndpoints::readFailed, this,
            &microphoneSpeakerPage::traceReadFailure);
    intializeVolume();
}

microphoneSpeakerPage::~microphoneSpeakerPage()
{
    delete ui;
}

microphoneSpeakerPage::Endpoint microphoneSpeakerPage::microphone() const
{
    return {Microphone,
            ui->microphoneAdjust,
            ui->microphoneLcdNumber,
            ui->micPhoneMutePicture,
            ui->microphoneEnableButton,
            ui->microphoneDisableButton,
            ":/resources/micPhoneMute.png"};
}

microphoneSpeakerPage::Endpoint microphoneSpeakerPage::speaker() const
{
    return {Speaker,
            ui->speakerAdjust,
            ui->speakerLcdNumber,
            ui->speakerMutePicture,
            ui->speakerEnableButton,
            ui->speakerDisableButton,
            ":/resources/speakerMute.png"};
}

microphoneSpeakerPage::Endpoint microphoneSpeakerPage::endpointOf(AudioTarget target) const
{
    return target == AudioTarget::Microphone ? microphone() : speaker();
}

OperationResult microphoneSpeakerPage::setVolume(AudioTarget target, int percent, Feedback feedback)
{
    Q_UNUSED(feedback) // failures are traced, never shown
    if (!HeadsetLimits::validVolume(percent)) {
        return OperationResult::Invalid;
    }
    const Endpoint endpoint = endpointOf(target);
    if (!adjustVolume(endpoint.deviceType, percent).ok()) {
        return OperationResult::Failed;
    }
    {
        const QSignalBlocker quiet(endpoint.dial);
        endpoint.dial->setValue(percent);
    }
    showVolumeSet(endpoint, percent);
    return OperationResult::Sent;
}

OperationResult microphoneSpeakerPage::setMuted(AudioTarget target, bool muted, Feedback feedback)
{
    Q_UNUSED(feedback)
    const Endpoint endpoint = endpointOf(target);
    if (!adjustVolume(endpoint.deviceType, muted ? Mute : Unmute).ok()) {
        return OperationResult::Failed;
    }
    (muted ? endpoint.disableButton : endpoint.enableButton)->setChecked(true);
    showMuteSet(endpoint, muted);
    return OperationResult::Sent;
}

std::optional<int> microphoneSpeakerPage::volume(AudioTarget target) const
{
    return m_volume[target == AudioTarget::Microphone];
}

std::optional<bool> microphoneSpeakerPage::muted(AudioTarget target) const
{
    return m_muted[target == AudioTarget::Microphone];
}

void microphoneSpeakerPage::noticeChange()
{
    bool differs = false;
    for (int capture = 0; capture < 2; ++capture) {
        differs = differs || m_volume[capture] != m_seenVolume[capture]
            || m_muted[capture] != m_seenMuted[capture];
        m_seenVolume[capture] = m_volume[capture];
        m_seenMuted[capture] = m_muted[capture];
    }
    if (differs) {
        m_model->setAudio(HeadsetModel::AudioTarget::Microphone, m_volume[1], m_muted[1]);
        m_model->setAudio(HeadsetModel::AudioTarget::Speaker, m_volume[0], m_muted[0]);
        emit changed();
    }
}

AudioStatus microphoneSpeakerPage::adjustVolume(int deviceType, int position)
{
    AudioStatus status;
    if (position == Unmute) {
        status = m_endpoints.setMute(deviceType, false);
    } else if (position == Mute) {
        status = m_endpoints.setMute(deviceType, true);
    } else if (unsigned(position) > 100u) {
        // One unsigned comparison catches both the negatives and the values above 100.
        status = AudioStatus::failure(AudioEndpoints::StepInvalidArg,
                                      QStringLiteral("no volume or mute command"));
    } else {
        status = m_endpoints.setVolumePercent(deviceType, position);
    }
    if (!status.ok()) {
        traceRequestFailure(deviceType, position, status);
    }
    return status;
}

AudioStatus microphoneSpeakerPage::getVolume(int deviceType, float &volume)
{
    AudioEndpointState state;
    AudioStatus status = m_endpoints.state(deviceType, state);
    if (status.ok()) {
        volume = state.volume;
    }
    // A failed reading was traced when it was reported; asking again is no new failure.
    return status;
}

void microphoneSpeakerPage::traceRequestFailure(int deviceType, int position,
                                                const AudioStatus &status)
{
    traceFailure(QStringLiteral("adjustVolume(%1, %2)").arg(deviceType).arg(position), status);
}

void microphoneSpeakerPage::traceReadFailure(int deviceType, const AudioStatus &status)
{
    traceFailure(QStringLiteral("getVolume(%1)").arg(deviceType), status);
    // Until a first reading arrives the dial shows nothing known; 0 says so, as it always has.
    const bool capture = deviceType != 0;
    const Endpoint endpoint = capture ? microphone() : speaker();
    if (!m_shown[capture]) {
        showLevel(endpoint, 0.0f);
    }
    // Which device a later request will reach is not known now (none, or no sound server).
    m_device[capture] = QString();
    showDevice(endpoint);
}

void microphoneSpeakerPage::showDevice(const Endpoint &endpoint)
{
    const std::optional<QString> &device = m_device[endpoint.deviceType != 0];
    QString text;
    if (device && !device->isEmpty()) {
        text = *device;
    } else if (device) {
        text = endpoint.deviceType != 0 ? tr("No default microphone found")
                                        : tr("No default speaker found");
    }
    // The dial and the buttons act on this device, and the read-out shows it.
    for (QWidget *control :
         {static_cast<QWidget *>(endpoint.dial), static_cast<QWidget *>(endpoint.disableButton),
          static_cast<QWidget *>(endpoint.enableButton), static_cast<QWidget *>(endpoint.lcd)}) {
        control->setToolTip(text);
        control->setAccessibleDescription(text);
    }
}

// The reading is asked for here and shown when it arrives, like every later one.
void microphoneSpeakerPage::intializeVolume()
{
    m_endpoints.refresh();
}

void microphoneSpeakerPage::showState(int deviceType, const AudioEndpointState &state)
{
    const bool capture = deviceType != 0;
    const Endpoint endpoint = capture ? microphone() : speaker();
    m_shown[capture] = true;
    // A dial in the user's hand is left alone: their next step writes anyway, and its
    // reading follows.
    if (!endpoint.dial->isSliderDown()) {
        showLevel(endpoint, state.volume);
    }
    showMuted(endpoint, state.muted);
    m_device[capture] = state.description;
    showDevice(endpoint);
    m_volume[capture] = qBound(0, qRound(state.volume * 100.0f), 100);
    m_muted[capture] = state.muted;
    noticeChange();
}

void microphoneSpeakerPage::showLevel(const Endpoint &endpoint, float level)
{
    // Showing the system's state must not change it: a whole percentage set elsewhere often
    // reads a hair below itself (56 % reads 0.55999), so it is rounded, and the dial's
    // handlers, which write the volume and unmute, stay silent while it is shown.
    const int percent = qBound(0, qRound(level * 100.0f), 100);
    const QSignalBlocker quiet(endpoint.dial);
    endpoint.dial->setValue(percent);
    endpoint.lcd->display(percent);
}

void microphoneSpeakerPage::showMuted(const Endpoint &endpoint, bool muted)
{
    if (muted) {
        endpoint.mutePicture->setPixmap(QPixmap(QLatin1String(endpoint.mutePictureFile)));
        endpoint.mutePicture->show();
    } else {
        endpoint.mutePicture->hide();
    }
    // The four buttons are one exclusive group, so only one of them can say anything; a
    // checked button that now says the opposite of the system is cleared rather than left
    // lying.
    QPushButton *contradicted = muted ? endpoint.enableButton : endpoint.disableButton;
    if (contradicted->isChecked()) {
        contradicted->setAutoExclusive(false);
        contradicted->setChecked(false);
        contradicted->setAutoExclusive(true);
    }
}

void microphoneSpeakerPage::applyDialPosition(const Endpoint &endpoint, int position)
{
    adjustVolume(endpoint.deviceType, position);
    showVolumeSet(endpoint, position);
}

void microphoneSpeakerPage::showVolumeSet(const Endpoint &endpoint, int position)
{
    endpoint.lcd->display(position);
    endpoint.mutePicture->hide();
    m_volume[endpoint.deviceType != 0] = position;
    // A volume the user sets is meant to be heard: moving a dial unmutes its endpoint.
    endpoint.enableButton->setChecked(true);
    enable(endpoint);
}

void microphoneSpeakerPage::enable(const Endpoint &endpoint)
{
    adjustVolume(endpoint.deviceType, Unmute);
    showMuteSet(endpoint, false);
}

void microphoneSpeakerPage::disable(const Endpoint &endpoint)
{
    adjustVolume(endpoint.deviceType, Mute);
    showMuteSet(endpoint, true);
}

void microphoneSpeakerPage::showMuteSet(const Endpoint &endpoint, bool muted)
{
    if (muted) {
        endpoint.mutePicture->setPixmap(QPixmap(QLatin1String(endpoint.mutePictureFile)));
        endpoint.mutePicture->show();
    } else {
        endpoint.mutePicture->hide();
    }
    m_muted[endpoint.deviceType != 0] = muted;
    noticeChange();
}

void microphoneSpeakerPage::on_microphoneAdjust_sliderMoved(int position)
{
    applyDialPosition(microphone(), position);
    if (position < 1 || position > 99) {
        endDragAtStop(ui->microphoneAdjust);
    }
}

void microphoneSpeakerPage::on_microphoneAdjust_valueChanged(int value)
{
    qDebug() << value;
    applyDialPosition(microphone(), value);
}

void microphoneSpeakerPage::on_microphoneAdjust_actionTriggered(int action)
{
    if (action == QAbstractSlider::SliderToMaximum) {
        qDebug() << "to max";
    } else {
        qDebug() << action;
    }
}

void microphoneSpeakerPage::on_microphoneAdjust_sliderReleased()
{
    qDebug() << "sliderReleased";
}

void microphoneSpeakerPage::on_speakerAdjust_sliderMoved(int position)
{
    applyDialPosition(speaker(), position);
    if (position < 1 || position > 99) {
        endDragAtStop(ui->speakerAdjust);
    }
}

void microphoneSpeakerPage::on_speakerAdjust_valueChanged(int value)
{
    applyDialPosition(speaker(), value);
}

void microphoneSpeakerPage::on_speakerAdjust_sliderReleased() { }

void microphoneSpeakerPage::on_microphoneDisableButton_clicked()
{
    disable(microphone());
}

void microphoneSpeakerPage::on_microphoneEnableButton_clicked()
{
    enable(microphone());
}

void microphoneSpeakerPage::on_speakerDisableButton_clicked()
{
    disable(speaker());
}

void microphoneSpeakerPage::on_speakerEnableButton_clicked()
{
    enable(speaker());
}

void microphoneSpeakerPage::on_microphoneDisableButton_pressed()
{
    m_controlPressed = true;
}

void microphoneSpeakerPage::on_microphoneEnableButton_pressed()
{
    m_controlPressed = true;
}

void microphoneSpeakerPage::on_speakerDisableButton_pressed()
{
    m_controlPressed = true;
}

void microphoneSpeakerPage::on_speakerEnableButton_pressed()
{
    m_controlPressed = true;
}

void microphoneSpeakerPage::resetMicrophoneDial()
{
    ui->microphoneAdjust->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    ui->microphoneAdjust->hide();
    ui->microphoneAdjust->show();
}

void microphoneSpeakerPage::retranslate()
{
    // The generated retranslation empties the picture labels, and with the text goes a mute
    // picture: put back the ones on show, or a muted endpoint would look unmuted.
    const bool micMuteShown = !ui->micPhoneMutePicture->pixmap(Qt::ReturnByValue).isNull();
    const bool speakerMuteShown = !ui->speakerMutePicture->pixmap(Qt::ReturnByValue).isNull();
    ui->retranslateUi(this);
    if (micMuteShown) {
        ui->micPhoneMutePicture->setPixmap(QPixmap(QLatin1String(microphone().mutePictureFile)));
    }
    if (speakerMuteShown) {
        ui->speakerMutePicture->setPixmap(QPixmap(QLatin1String(speaker().mutePictureFile)));
    }
    showDevice(microphone());
    showDevice(speaker());
}
