// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/windowfront.h"

#include "pages/app_led.h"
#include "pages/effectpage.h"
#include "pages/equlizerpage.h"
#include "pages/microphonespeakerpage.h"
#include "pages/soundsurround.h"

#include <QColor>

namespace {

// Only Microphone maps to the page's Microphone; every other model target, Speaker included,
// becomes the page's Speaker.
microphoneSpeakerPage::AudioTarget pageTarget(HeadsetModel::AudioTarget target)
{
    return target == HeadsetModel::AudioTarget::Microphone
        ? microphoneSpeakerPage::AudioTarget::Microphone
        : microphoneSpeakerPage::AudioTarget::Speaker;
}

} // namespace

// Keeps the five pages as plain pointers: every operation below calls through them with no null
// check, so each page must exist and outlive this object.
WindowFront::WindowFront(equlizerPage *equalizer, effectPage *effects, soundSurround *surround,
                         app_led *lighting, microphoneSpeakerPage *audio)
    : m_equalizer(equalizer)
    , m_effects(effects)
    , m_surround(surround)
    , m_lighting(lighting)
    , m_audio(audio)
{
}

// The equalizer operations pass their arguments unchanged to the equalizer page and return its
// result as is.
OperationResult WindowFront::setBands(const Gains &gains, Feedback feedback)
{
    return m_equalizer->setBands(gains, feedback);
}

OperationResult WindowFront::setBand(int band, int gain, Feedback feedback)
{
    return m_equalizer->setBand(band, gain, feedback);
}

OperationResult WindowFront::loadPreset(int preset, Feedback feedback)
{
    return m_equalizer->loadPreset(preset, feedback);
}

OperationResult WindowFront::resetEqualizer(Feedback feedback)
{
    return m_equalizer->reset(feedback);
}

OperationResult WindowFront::chooseEnvironment(Environment environment, Feedback feedback)
{
    return m_effects->chooseEnvironment(environment, feedback);
}

OperationResult WindowFront::setSurround(bool on, Feedback feedback)
{
    return m_surround->setSurround(on, feedback);
}

// Only Clockwise stays clockwise; any other Rotation value is sent to the page as
// CounterClockwise.
OperationResult WindowFront::rotate(Rotation direction, Feedback feedback)
{
    return m_surround->rotate(direction == Rotation::Clockwise
                                  ? soundSurround::Rotation::Clockwise
                                  : soundSurround::Rotation::CounterClockwise,
                              feedback);
}

OperationResult WindowFront::resetStage(Feedback feedback)
{
    return m_surround->resetStage(feedback);
}

// The surround page also carries the channel levels and noise cancelling, so these calls go to it
// as well.
OperationResult WindowFront::setLevel(int channel, int level, Feedback feedback)
{
    return m_surround->setLevel(channel, level, feedback);
}

OperationResult WindowFront::setNoiseCancelling(bool on, Feedback feedback)
{
    return m_surround->setNoiseCancelling(on, feedback);
}

OperationResult WindowFront::setLighting(const Lighting &lighting, Feedback feedback)
{
    // The colour is a packed QRgb; QColor ignores its alpha byte, so 0x00FF0000 gives opaque red.
    // It is converted even for Breathing, which never uses it.
    const QColor colour(QRgb(lighting.colour));
    switch (lighting.mode) {
    case Lighting::Single:
        return m_lighting->setSingleColour(colour, feedback);
    case Lighting::Breathing:
        // Breathing takes only the speed; the colour field plays no part.
        return m_lighting->setBreathing(lighting.speed, feedback);
    case Lighting::SingleBreathing:
        return m_lighting->setSingleBreathing(colour, lighting.speed, feedback);
    // A mode outside these three reaches no page and is reported as Invalid.
    default:
        return OperationResult::Invalid;
    }
}

// The percent goes to the page exactly as given; this layer neither checks nor clamps it.
OperationResult WindowFront::setVolume(AudioTarget target, int percent, Feedback feedback)
{
    return m_audio->setVolume(pageTarget(target), percent, feedback);
}

OperationResult WindowFront::setMuted(AudioTarget target, bool muted, Feedback feedback)
{
    return m_audio->setMuted(pageTarget(target), muted, feedback);
}
