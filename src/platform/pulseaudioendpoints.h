#pragma once

#include "platform/audioendpoints.h"

#include <QByteArray>

#include <memory>

// AudioEndpoints on libpulse: PulseAudio, and PipeWire through its pulse server.
//
// One connection is kept for the object's life and driven by libpulse's own thread; requests
// are handed to that thread and never waited for. The connection subscribes to the server's
// device and server events, so changes made elsewhere are read and reported as they happen.
// When the server goes away the connection is rebuilt in the background, and at the latest
// on the next request. Writes that the server has not carried out within `timeoutMs` are
// reported as failed; after that, writes fail at once until the server answers again.
class PulseAudioEndpoints final : public AudioEndpoints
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
    class Connection;
    std::unique_ptr<Connection> m_connection;
};
