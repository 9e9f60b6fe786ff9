// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audiorequestqueue.h"

#include <algorithm>

AudioRequestQueue::AudioRequestQueue(Server &server, Reports &reports, int timeoutMs)
    : m_server(server)
    , m_reports(reports)
    , m_timeoutMs(std::max(timeoutMs, 1))
{
    m_microphone.capture = true;
    m_speaker.capture = false;
}

// ---- requests ------------------------------------------------------------------------------

void AudioRequestQueue::take(const std::vector<AudioRequest> &requests)
{
    bool touched[2] = {false, false};
    for (const AudioRequest &r : requests) {
        Endpoint &e = endpoint(r.capture);
        switch (r.kind) {
        case AudioRequest::Kind::Volume:
            e.volume = r.value;
            e.newestSerial = r.serial;
            break;
        case AudioRequest::Kind::Mute:
            e.mute = r.value != 0;
            e.newestSerial = r.serial;
            break;
        case AudioRequest::Kind::Read:
            e.readWanted = true;
            e.readFailureReported = false; // whoever asks gets an answer
            break;
        }
        touched[r.capture] = true;
    }
    for (bool capture : {true, false}) {
        if (touched[capture]) {
            pump(endpoint(capture), true);
        }
    }
}

// Sends what the endpoint has waiting, if it can.
void AudioRequestQueue::pump(Endpoint &e, bool mayConnect)
{
    if (m_unresponsive) {
        failPendingWrites(e, AudioEndpoints::StepConnect,
                          QStringLiteral("the sound server did not answer a moment ago"));
    }
    if (m_server.isReady()) {
        if (e.step == Step::Idle) {
            sendNext(e);
        }
    } else if (mayConnect && !m_server.isConnecting() && (e.volume || e.mute || e.readWanted)) {
        // May fail at once, in which case connectionLost has already answered everything.
        m_server.connect();
    }
    updateDeadline(e);
}

void AudioRequestQueue::sendNext(Endpoint &e)
{
    std::optional<AudioServerError> notSent;
    if (e.volume) {
        e.position = *e.volume;
        e.volume.reset();
        e.writeReported = false;
        e.step = Step::VolumeInfo;
        // The device's own channel volumes first: a volume must carry the device's channel
        // count, and scaling them keeps the user's balance, like a master volume does.
        notSent = m_server.read(e.capture);
    } else if (e.mute) {
        e.position = *e.mute ? AudioEndpoints::MutePosition : AudioEndpoints::UnmutePosition;
        e.mute.reset();
        e.writeReported = false;
        e.step = Step::Mute;
        notSent = m_server.writeMute(e.capture, e.position == AudioEndpoints::MutePosition);
    } else if (e.readWanted) {
        e.readWanted = false;
        e.readCovers = e.newestSerial;
        e.step = Step::Read;
        notSent = m_server.read(e.capture);
    } else {
        return;
    }
    if (notSent) {
        // The connection broke under us. Its loss is reported next and reconnects; the
        // endpoint is read again once it is back.
        if (e.step == Step::Read) {
            reportReadFailure(e, AudioEndpoints::StepConnect, notSent->text);
        } else {
            reportWriteFailure(e, *notSent);
        }
        e.step = Step::Idle;
        e.readWanted = true;
    }
}

void AudioRequestQueue::sendVolume(Endpoint &e)
{
    // A newer value that came in while the device was read goes out instead.
    if (e.volume) {
        e.position = *e.volume;
        e.volume.reset();
        e.writeReported = false;
    }
    e.step = Step::VolumeSet;
    if (const auto notSent = m_server.writeVolume(e.capture, e.position)) {
        reportWriteFailure(e, *notSent);
        e.step = Step::Idle;
        e.readWanted = true;
    }
}

// ---- answers -------------------------------------------------------------------------------

// The server answers, so the endpoint's deadline starts afresh.
void AudioRequestQueue::answered(Endpoint &e)
{
    m_unresponsive = false;
    e.timedOut = false;
    disarm(e);
}

void AudioRequestQueue::readAnswered(bool capture, const AudioEndpointState &state)
{
    Endpoint &e = endpoint(capture);
    answered(e);
    if (e.step == Step::VolumeInfo) {
        sendVolume(e);
    } else {
        e.step = Step::Idle;
        e.readFailureReported = false;
        m_reports.stateRead(e.capture, state, e.readCovers);
    }
    pump(e, false);
}

void AudioRequestQueue::readRefused(bool capture, const AudioServerError &error)
{
    Endpoint &e = endpoint(capture);
    answered(e);
    if (e.step == Step::VolumeInfo) {
        reportWriteFailure(e, error);
        e.readWanted = true;
    } else {
        reportReadFailure(
            e, error.noDevice ? AudioEndpoints::StepDefaultEndpoint : AudioEndpoints::StepGetVolume,
            error.text);
    }
    e.step = Step::Idle;
    pump(e, false);
}

void AudioRequestQueue::writeAnswered(bool capture)
{
    writeDone(endpoint(capture), nullptr);
}

void AudioRequestQueue::writeRefused(bool capture, const AudioServerError &error)
{
    writeDone(endpoint(capture), &error);
}

void AudioRequestQueue::writeDone(Endpoint &e, const AudioServerError *error)
{
    answered(e);
    if (error) {
        reportWriteFailure(e, *error);
    }
    e.step = Step::Idle;
    // Show what the server holds now, once no further write is waiting.
    e.readWanted = true;
    pump(e, false);
}

// ---- deadlines -----------------------------------------------------------------------------

void AudioRequestQueue::updateDeadline(Endpoint &e)
{
    // Only a server we are connected or connecting to can keep us waiting; without one,
    // everything has been answered already.
    const bool waiting = e.waiting() && m_server.isConnecting();
    if (waiting && !e.deadlineArmed && !e.timedOut) {
        e.deadlineArmed = m_server.armDeadline(e.capture, m_timeoutMs);
    } else if (!waiting) {
        disarm(e);
    }
}

void AudioRequestQueue::disarm(Endpoint &e)
{
    if (e.deadlineArmed) {
        m_server.disarmDeadline(e.capture);
        e.deadlineArmed = false;
    }
}

void AudioRequestQueue::deadlinePassed(bool capture)
{
    Endpoint &e = endpoint(capture);
    e.deadlineArmed = false;
    e.timedOut = true;
    m_unresponsive = true;

    // The operation under way stays: should the server wake up, its answer moves the queue on
    // and the reading after it shows what the server then holds.
    const QString why
        = QStringLiteral("the sound server did not answer within %1 ms").arg(m_timeoutMs);
    if (e.writeUnderWay() && !e.writeReported) {
        e.writeReported = true;
        m_reports.requestFailed(e.capture, e.position, AudioStatus::failure(writeStep(e), why));
    }
    failPendingWrites(e, AudioEndpoints::StepConnect, why);
    const bool ready = m_server.isReady();
    if (e.step == Step::Read || (e.readWanted && !ready)) {
        reportReadFailure(e, ready ? AudioEndpoints::StepGetVolume : AudioEndpoints::StepConnect,
                          why);
    }
}

// ---- the connection ------------------------------------------------------------------------

void AudioRequestQueue::devicesChanged(bool capture, bool playback)
{
    if (!capture && !playback) {
        return;
    }
    // Any device of a kind may have become the default, or the default changed its volume or
    // mute; one reading of the default answers all of these.
    m_microphone.readWanted = m_microphone.readWanted || capture;
    m_speaker.readWanted = m_speaker.readWanted || playback;
    pump(m_microphone, false);
    pump(m_speaker, false);
}

void AudioRequestQueue::connected()
{
    m_unresponsive = false;
    // Whatever changed while we were away: read both afresh.
    for (Endpoint *e : {&m_microphone, &m_speaker}) {
        e->readWanted = true;
        e->timedOut = false;
        pump(*e, false);
    }
}

void AudioRequestQueue::connectionLost(const QString &why)
{
    m_unresponsive = false; // a new connection will be tried, not this server's silence
    for (Endpoint *e : {&m_microphone, &m_speaker}) {
        abandon(*e, why);
    }
}

void AudioRequestQueue::operationsDropped()
{
    m_microphone.step = Step::Idle;
    m_speaker.step = Step::Idle;
}

// What was under way or waiting fails, and the endpoint is read again once a new connection
// is ready.
void AudioRequestQueue::abandon(Endpoint &e, const QString &why)
{
    if (e.writeUnderWay() && !e.writeReported) {
        m_reports.requestFailed(e.capture, e.position, AudioStatus::failure(writeStep(e), why));
    }
    if (e.step == Step::Read || e.readWanted) {
        reportReadFailure(e, AudioEndpoints::StepConnect, why);
    }
    e.step = Step::Idle;
    failPendingWrites(e, AudioEndpoints::StepConnect, why);
    e.readWanted = true;
    e.timedOut = false;
    disarm(e);
}

// ---- reports -------------------------------------------------------------------------------

void AudioRequestQueue::failPendingWrites(Endpoint &e, const char *step, const QString &why)
{
    if (e.volume) {
        m_reports.requestFailed(e.capture, *e.volume, AudioStatus::failure(step, why));
        e.volume.reset();
        e.readWanted = true;
    }
    if (e.mute) {
        m_reports.requestFailed(
            e.capture, *e.mute ? AudioEndpoints::MutePosition : AudioEndpoints::UnmutePosition,
            AudioStatus::failure(step, why));
        e.mute.reset();
        e.readWanted = true;
    }
}

// Once per outage, not on every retry of it.
void AudioRequestQueue::reportReadFailure(Endpoint &e, const char *step, const QString &why)
{
    if (e.readFailureReported) {
        return;
    }
    e.readFailureReported = true;
    m_reports.readFailed(e.capture, AudioStatus::failure(step, why), e.newestSerial);
}

void AudioRequestQueue::reportWriteFailure(Endpoint &e, const AudioServerError &error)
{
    if (e.writeReported) {
        return;
    }
    e.writeReported = true;
    // By name, a missing device means there is no default device; by index (the volume is set
    // on the device just read), that this device went away meanwhile.
    const bool byName = e.step == Step::Mute || e.step == Step::VolumeInfo;
    const char *step
        = (byName && error.noDevice) ? AudioEndpoints::StepDefaultEndpoint : writeStep(e);
    m_reports.requestFailed(e.capture, e.position, AudioStatus::failure(step, error.text));
}

const char *AudioRequestQueue::writeStep(const Endpoint &e)
{
    if (e.step == Step::Mute) {
        return e.position == AudioEndpoints::MutePosition ? AudioEndpoints::StepMute
                                                          : AudioEndpoints::StepUnmute;
    }
    return AudioEndpoints::StepSetVolume;
}
