// SPDX-License-Identifier: GPL-3.0-or-later
// The surround page's typed operations and what they let a caller read back; the buttons'
// own slots are in soundsurround.cpp.
#include "pages/soundsurround.h"
#include "ui_soundsurround.h"

#include "model/headsetmodel.h"
#include "pages/coloritem.h"
#include "pages/surroundstagecontroller.h"

#include <QSlider>

// Carries out the page's operations for a caller. Each operation that talks to the headset first
// asks the model whether it is connected, and changes the page only on Sent. Every other result is
// handed back with nothing changed. The read-back functions make up a Seen snapshot. noticeChange
// passes the page's state to the model every time, but emits changed only when that snapshot
// differs from the last one.
OperationResult soundSurround::setSurround(bool on, Feedback feedback)
{
    // Held for the whole call, so it covers both the connection check and everything applied after
    // it.
    const HeadsetModel::QuietMessages quietly(*m_model.get(), feedback);
    const OperationResult connected = m_model->checkConnected(feedback);
    if (connected == OperationResult::Sent) {
        applySurround(on);
    }
    return connected;
}

OperationResult soundSurround::rotate(Rotation direction, Feedback feedback)
{
    const HeadsetModel::QuietMessages quietly(*m_model.get(), feedback);
    const OperationResult connected = m_model->checkConnected(feedback);
    if (connected == OperationResult::Sent) {
        // The matching direction button is checked before the rotation is sent, so the page shows
        // the direction being turned.
        const bool clockwise = direction == Rotation::Clockwise;
        (clockwise ? ui->clockwiseSurroundButton : ui->counterClockwiseSurroundButton)
            ->setChecked(true);
        sendRotate(clockwise);
    }
    return connected;
}

OperationResult soundSurround::resetStage(Feedback feedback)
{
    const HeadsetModel::QuietMessages quietly(*m_model.get(), feedback);
    const OperationResult connected = m_model->checkConnected(feedback);
    if (connected == OperationResult::Sent) {
        ui->resetSurroundButton->setChecked(true);
        // Runs the button's own slot, so a reset takes the same path as a click.
        on_resetSurroundButton_clicked();
    }
    return connected;
}

OperationResult soundSurround::setNoiseCancelling(bool on, Feedback feedback)
{
    const HeadsetModel::QuietMessages quietly(*m_model.get(), feedback);
    const OperationResult connected = m_model->checkConnected(feedback);
    if (connected == OperationResult::Sent) {
        // The model is told, the button checked and the field set before noticeChange, so the
        // snapshot it compares includes the new setting.
        m_model->tellNoiseCancelling(on);
        (on ? ui->enc_control_2 : ui->enc_control_3)->setChecked(true);
        m_noiseCancelling = on;
        noticeChange();
    }
    return connected;
}

OperationResult soundSurround::setLevel(int channel, int level, Feedback feedback)
{
    // No connection check is made; an out-of-range channel or level returns Invalid and touches
    // nothing.
    Q_UNUSED(feedback) // nothing goes to the headset, so nothing can fail to
    if (!HeadsetLimits::validChannel(channel) || !HeadsetLimits::validLevel(level)) {
        return OperationResult::Invalid;
    }
    // The slider's valueChanged drives levelChanged, which moves the speaker and reports the
    // change. Setting the level a slider already has emits nothing, yet still returns Sent.
    m_sliders[size_t(channel)]->setValue(level);
    return OperationResult::Sent;
}

bool soundSurround::surroundOn() const
{
    return m_soundSurroundSwitch;
}

std::optional<soundSurround::Rotation> soundSurround::rotation() const
{
    // A direction is reported only while the animation flag is set; otherwise the result is empty.
    if (!m_isAnimationRunning) {
        return std::nullopt;
    }
    return m_isClockwise ? Rotation::Clockwise : Rotation::CounterClockwise;
}

QVector<int> soundSurround::levels() const
{
    QVector<int> values;
    // The order is that of m_sliders, which is indexed by channel number, so entry 0 is C.
    for (const QSlider *slider : m_sliders) {
        values.append(slider->value());
    }
    return values;
}

soundSurround::Seen soundSurround::seenNow() const
{
    return {surroundOn(), rotation(), levels(), m_noiseCancelling};
}

void soundSurround::tellModel()
{
    // What the page holds that the headset is not sent: the model keeps it beside what is.
    m_model->setSurroundSwitch(m_soundSurroundSwitch);
    const std::optional<Rotation> turning = rotation();
    // No rotation maps to Off; otherwise the page's direction maps to the model's matching one.
    m_model->setRotation(!turning ? HeadsetModel::Rotation::Off
                             : *turning == Rotation::Clockwise
                             ? HeadsetModel::Rotation::Clockwise
                             : HeadsetModel::Rotation::CounterClockwise);
    m_model->setLevels(levels());
    QVector<QPointF> positions;
    for (const QString &name : channelNames()) {
        const ColorItem *item = m_stage->channelItems().value(name);
        // A missing speaker stores (0, 0), so the list keeps one entry per channel in channel
        // order.
        positions.append(item ? item->scenePos() : QPointF());
    }
    m_model->setStagePositions(positions);
}

void soundSurround::noticeChange()
{
    tellModel();
    const Seen now = seenNow();
    // tellModel has already run, so the model is updated even when nothing the caller sees has
    // changed.
    if (!(now == m_seen)) {
        m_seen = now;
        emit changed();
    }
}
