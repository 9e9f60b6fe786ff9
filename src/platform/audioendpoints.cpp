// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audioendpoints.h"

#include <QSocketNotifier>

const char *const AudioEndpoints::StepConnect = "ConnectSoundServer";
const char *const AudioEndpoints::StepDefaultEndpoint = "GetDefaultAudioEndpoint";
const char *const AudioEndpoints::StepSetVolume = "SetMasterVolumeLevelScalar";
const char *const AudioEndpoints::StepMute = "SetMute";
const char *const AudioEndpoints::StepUnmute = "SetUnMute";
const char *const AudioEndpoints::StepGetVolume = "GetMasterVolumeLevelScalar";
const char *const AudioEndpoints::StepInvalidArg = "Invalid Arg";

AudioEndpoints::AudioEndpoints(QObject *parent)
    : QObject(parent)
{
    // Registering both types lets queued connections and queued invocations carry them as signal
    // arguments.
    qRegisterMetaType<AudioStatus>();
    qRegisterMetaType<AudioEndpointState>();
    // Without a working mailbox no notifier is made, and post falls back to a queued invocation
    // instead.
    if (m_posted.isValid()) {
        m_postNotifier = new QSocketNotifier(m_posted.fd(), QSocketNotifier::Read, this);
        connect(m_postNotifier, &QSocketNotifier::activated, this, &AudioEndpoints::deliverPosted);
    }
}

// An implementation stops its thread in its own destructor, before this one runs, so nothing
// posts any more. The notifier goes before the mailbox that owns the descriptor it watches.
AudioEndpoints::~AudioEndpoints()
{
    delete m_postNotifier;
}

void AudioEndpoints::post(std::function<void()> report)
{
    if (!m_posted.isValid()) {
        QMetaObject::invokeMethod(this, std::move(report), Qt::QueuedConnection);
        return;
    }
    m_posted.post(std::move(report));
}

void AudioEndpoints::deliverPosted()
{
    // Each activation of the notifier runs every report taken from the mailbox, here on this
    // object's thread.
    for (const auto &report : m_posted.take()) {
        report();
    }
}

AudioStatus AudioEndpoints::setVolumePercent(int deviceType, int percent)
{
    // One unsigned comparison rejects both negatives and values above 100.
    if (unsigned(percent) > 100u) {
        return AudioStatus::failure(StepInvalidArg, QStringLiteral("volume %1 %").arg(percent));
    }
    // Any non-zero deviceType selects the microphone, slot 1 of m_known; zero selects the speaker,
    // slot 0.
    const bool capture = deviceType != 0;
    // The serial is raised before the request goes out, so a reading that covers only older writes
    // is dropped when it arrives.
    requestVolume(capture, percent, ++m_known[capture].serial);
    return AudioStatus::success();
}

AudioStatus AudioEndpoints::setMute(int deviceType, bool mute)
{
    const bool capture = deviceType != 0;
    requestMute(capture, mute, ++m_known[capture].serial);
    return AudioStatus::success();
}

void AudioEndpoints::refresh()
{
    // Each endpoint's reading arrives separately, through stateChanged or readFailed.
    requestRead(true);
    requestRead(false);
}

AudioStatus AudioEndpoints::state(int deviceType, AudioEndpointState &state) const
{
    const Known &known = m_known[deviceType != 0];
    // With no reading, an ok lastFailure means nothing has failed yet, so the answer is "not read
    // yet"; otherwise the stored failure is returned.
    if (!known.read) {
        return known.lastFailure.ok()
            ? AudioStatus::failure(StepGetVolume, QStringLiteral("not read yet"))
            : known.lastFailure;
    }
    state = known.state;
    return AudioStatus::success();
}

void AudioEndpoints::reportState(bool capture, const AudioEndpointState &state, quint64 covered)
{
    // The state is captured by value in the lambda, so the caller's thread may reuse its own copy
    // at once.
    post([this, capture, state, covered] { deliverState(capture, state, covered); });
}

void AudioEndpoints::reportReadFailure(bool capture, const AudioStatus &status, quint64 covered)
{
    post([this, capture, status, covered] { deliverReadFailure(capture, status, covered); });
}

void AudioEndpoints::reportRequestFailure(bool capture, int position, const AudioStatus &status)
{
    post([this, capture, position, status] {
        emit requestFailed(capture ? 1 : 0, position, status);
    });
}

void AudioEndpoints::deliverState(bool capture, const AudioEndpointState &state, quint64 covered)
{
    Known &known = m_known[capture];
    // For example, after writes with serials 1 to 3, a reading with covered 2 was taken before
    // write 3 finished and is ignored; the reading after write 3 follows.
    if (covered < known.serial) {
        return;
    }
    // A good reading also clears any stored failure, so state() reports success again.
    known.read = true;
    known.state = state;
    known.lastFailure = AudioStatus::success();
    emit stateChanged(capture ? 1 : 0, state);
}

void AudioEndpoints::deliverReadFailure(bool capture, const AudioStatus &status, quint64 covered)
{
    Known &known = m_known[capture];
    if (covered < known.serial) {
        return;
    }
    // What was read before is no longer known to hold (the device may be gone).
    known.read = false;
    known.lastFailure = status;
    emit readFailed(capture ? 1 : 0, status);
}
