// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audioendpoints.h"
#include "platform/audiorequestqueue.h"

#include <QByteArray>

#include <memory>

class PulseConnection;

// AudioEndpoints on libpulse: PulseAudio, and PipeWire through its pulse server.
//
// One connection is kept for the object's life and driven by libpulse's own thread; requests
// are handed to that thread and never waited for. The connection subscribes to the server's
// device and server events, so changes made elsewhere are read and reported as they happen.
// When the server goes away the connection is rebuilt in the background, and at the latest
// on the next request. Writes that the server has not carried out within `timeoutMs` are
// reported as failed; after that, writes fail at once until the server answers again.
class PulseAudioEndpoints final : public AudioEndpoints, private AudioRequestQueue::Reports
{
    Q_OBJECT

public:
    // `server` as in PULSE_SERVER; empty takes libpulse's default (PULSE_SERVER, then the
    // user's and the system's sockets).
    explicit PulseAudioEndpoints(int timeoutMs = 1000, const QByteArray &server = QByteArray(),
                                 QObject *parent = nullptr);
    ~PulseAudioEndpoints() override;

protected:
    void requestVolume(bool capture, int percent, quint64 serial) override;
    void requestMute(bool capture, bool mute, quint64 serial) override;
    void requestRead(bool capture) override;

private:
    // AudioRequestQueue::Reports, called on libpulse's thread.
    void stateRead(bool capture, const AudioEndpointState &state, quint64 covered) override;
    void readFailed(bool capture, const AudioStatus &status, quint64 covered) override;
    void requestFailed(bool capture, int position, const AudioStatus &status) override;

    static AudioStatus notRunning();

    std::unique_ptr<PulseConnection> m_connection;
};
