// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audioendpoints.h"

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

// One request of the user's, as the GUI thread hands it over.
struct AudioRequest
{
    enum class Kind { Volume, Mute, Read };

    Kind kind = Kind::Read;
    bool capture = false;
    int value = 0; // Volume: the percentage; Mute: 1 to mute, 0 to unmute
    quint64 serial = 0; // writes only, see AudioEndpoints
};

// Why the sound server did not carry out an operation.
struct AudioServerError
{
    QString text;
    bool noDevice = false; // the device it was asked about does not exist
};

// The requests to the two default endpoints on their way to the sound server.
//
// Each endpoint has at most one operation under way. Writes that arrive meanwhile wait, merged
// by kind (the latest value wins), and go out in turn; once no write is left the endpoint is
// read, so what is reported last is what the server holds after the user's latest request.
// While an endpoint waits on the server a deadline runs, restarted by every answer; when it
// passes, what is under way and waiting is reported as failed, and writes fail at once until
// the server answers again.
//
// Knows nothing of the sound server's library: the connection runs the operations and the
// timers and passes their answers in. Not thread-safe; the connection calls it from one thread.
class AudioRequestQueue
{
public:
    // What the queue needs of the connection. Nothing here waits: the answer to an operation
    // comes back through the queue's answer functions, a deadline through deadlinePassed.
    class Server
    {
    public:
        virtual ~Server() = default;

        virtual bool isReady() const = 0; // operations can go out now
        virtual bool isConnecting() const = 0; // connected, or on the way: answers may come
        // May fail at once, answering through connectionLost before it returns.
        virtual void connect() = 0;

        // Each returns the error when the operation could not even be sent.
        virtual std::optional<AudioServerError> read(bool capture) = 0;
        virtual std::optional<AudioServerError> writeMute(bool capture, bool mute) = 0;
        // On the device the last read found: the volume must carry its channel count.
        virtual std::optional<AudioServerError> writeVolume(bool capture, int percent) = 0;

        // deadlinePassed(capture) after `ms`, unless disarmed first. False if no timer could be
        // had.
        virtual bool armDeadline(bool capture, int ms) = 0;
        virtual void disarmDeadline(bool capture) = 0;
    };

    // Where outcomes go; AudioEndpoints says what `covered` means.
    class Reports
    {
    public:
        virtual ~Reports() = default;

        virtual void stateRead(bool capture, const AudioEndpointState &state, quint64 covered) = 0;
        virtual void readFailed(bool capture, const AudioStatus &status, quint64 covered) = 0;
        virtual void requestFailed(bool capture, int position, const AudioStatus &status) = 0;
    };

    AudioRequestQueue(Server &server, Reports &reports, int timeoutMs);

    // Requests handed over together, merged before anything goes out. Only the user's requests
    // start a connection: reconnecting from inside a failure would spin on a refused socket.
    void take(const std::vector<AudioRequest> &requests);

    // Answers to the operation under way on an endpoint.
    void readAnswered(bool capture, const AudioEndpointState &state);
    void readRefused(bool capture, const AudioServerError &error);
    void writeAnswered(bool capture);
    void writeRefused(bool capture, const AudioServerError &error);
    void deadlinePassed(bool capture);

    // The server changed a device of one kind, or of both (a new default device).
    void devicesChanged(bool capture, bool playback);
    void connected();
    void connectionLost(const QString &why);
    // The connection let go of what was under way, unanswered: it is closing, or being replaced.
    void operationsDropped();

private:
    enum class Step { Idle, VolumeInfo, VolumeSet, Mute, Read };

    struct Endpoint
    {
        bool capture = false;

        // Waiting to go out; a newer request replaces an older one of its kind.
        std::optional<int> volume;
        std::optional<bool> mute;
        bool readWanted = false;
        quint64 newestSerial = 0;

        // The operation under way.
        Step step = Step::Idle;
        int position = 0; // the write under way, as requestFailed names it
        bool writeReported = false; // its failure already went out (deadline)
        quint64 readCovers = 0;

        bool deadlineArmed = false;
        bool timedOut = false;
        bool readFailureReported = false;

        bool waiting() const { return step != Step::Idle || volume || mute || readWanted; }
        bool writeUnderWay() const
        {
            return step == Step::VolumeInfo || step == Step::VolumeSet || step == Step::Mute;
        }
    };

    Endpoint &endpoint(bool capture) { return capture ? m_microphone : m_speaker; }

    void pump(Endpoint &e, bool mayConnect);
    void sendNext(Endpoint &e);
    void sendVolume(Endpoint &e);
    void answered(Endpoint &e);
    void writeDone(Endpoint &e, const AudioServerError *error);
    void updateDeadline(Endpoint &e);
    void disarm(Endpoint &e);
    void abandon(Endpoint &e, const QString &why);
    void failPendingWrites(Endpoint &e, const char *step, const QString &why);
    void reportReadFailure(Endpoint &e, const char *step, const QString &why);
    void reportWriteFailure(Endpoint &e, const AudioServerError &error);
    static const char *writeStep(const Endpoint &e);

    Server &m_server;
    Reports &m_reports;
    const int m_timeoutMs;
    // Set when the server let a deadline pass: writes then fail at once instead of piling up
    // behind one it has not answered. Any answer, and any new connection, clears it.
    bool m_unresponsive = false;
    Endpoint m_microphone;
    Endpoint m_speaker;
};
