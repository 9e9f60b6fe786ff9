// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pulseaudioendpoints.h"

#include "platform/pulseconnection.h"

PulseAudioEndpoints::PulseAudioEndpoints(int timeoutMs, const QByteArray &server, QObject *parent)
    : AudioEndpoints(parent)
    , m_connection(std::make_unique<PulseConnection>(
          static_cast<AudioRequestQueue::Reports &>(*this), timeoutMs, server))
{
}

// The connection goes first: once its thread has stopped, nothing reports to this object any
// more, and what it reported already is dropped with the base's mailbox.
PulseAudioEndpoints::~PulseAudioEndpoints() = default;

AudioStatus PulseAudioEndpoints::notRunning()
{
    return AudioStatus::failure(StepConnect, QStringLiteral("no libpulse main loop"));
}

void PulseAudioEndpoints::requestVolume(bool capture, int percent, quint64 serial)
{
    if (!m_connection->isRunning()) {
        reportRequestFailure(capture, percent, notRunning());
        return;
    }
    m_connection->post({AudioRequest::Kind::Volume, capture, percent, serial});
}

void PulseAudioEndpoints::requestMute(bool capture, bool mute, quint64 serial)
{
    if (!m_connection->isRunning()) {
        reportRequestFailure(capture, mute ? MutePosition : UnmutePosition, notRunning());
        return;
    }
    m_connection->post({AudioRequest::Kind::Mute, capture, mute ? 1 : 0, serial});
}

void PulseAudioEndpoints::requestRead(bool capture)
{
    if (!m_connection->isRunning()) {
        reportReadFailure(capture, notRunning(), 0);
        return;
    }
    m_connection->post({AudioRequest::Kind::Read, capture, 0, 0});
}

void PulseAudioEndpoints::stateRead(bool capture, const AudioEndpointState &state, quint64 covered)
{
    reportState(capture, state, covered);
}

void PulseAudioEndpoints::readFailed(bool capture, const AudioStatus &status, quint64 covered)
{
    reportReadFailure(capture, status, covered);
}

void PulseAudioEndpoints::requestFailed(bool capture, int position, const AudioStatus &status)
{
    reportRequestFailure(capture, position, status);
}

// This platform's shared instance, for a caller that is handed none (the program's main()
// builds its own and hands it down).
AudioEndpoints &AudioEndpoints::shared()
{
    // Connects on the first request and lives until the program ends.
    static PulseAudioEndpoints instance;
    return instance;
}
