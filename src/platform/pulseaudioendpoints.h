#pragma once

#include "platform/audioendpoints.h"

#include <QByteArray>

#include <memory>

// AudioEndpoints on libpulse: PulseAudio, and PipeWire through its pulse server.
//
// One connection is kept for the object's life on libpulse's own thread, so an operation costs
// one or two round trips instead of a connection. When the server goes away the connection is
// rebuilt in the background and, at the latest, on the next call. Every call waits at most
// `timeoutMs`; after a call timed out on a server that does not answer, calls fail at once for
// a short while instead of waiting again, so a hung server cannot freeze a dial drag.
//
// Thread-safe; calls must not come from libpulse's own thread.
class PulseAudioEndpoints final : public AudioEndpoints
{
public:
    // `server` as in PULSE_SERVER; empty takes libpulse's default (PULSE_SERVER, then the
    // user's and the system's sockets).
    explicit PulseAudioEndpoints(int timeoutMs = 1000, const QByteArray &server = QByteArray());
    ~PulseAudioEndpoints() override;

    AudioStatus setVolumePercent(int deviceType, int percent) override;
    AudioStatus setMute(int deviceType, bool mute) override;
    AudioStatus volumeScalar(int deviceType, float &volume) override;

private:
    class Connection;
    std::unique_ptr<Connection> m_connection;
};
