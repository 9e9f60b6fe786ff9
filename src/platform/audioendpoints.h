// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/mailbox.h"

#include <QMetaType>
#include <QObject>
#include <QString>

#include <functional>

class QSocketNotifier;

// The outcome of one operation on an audio endpoint. A failure names the step that failed
// (the only thing callers act on) and, for the trace, why.
struct AudioStatus
{
    QString failedStep; // empty on success
    QString detail;

    bool ok() const { return failedStep.isEmpty(); }

    static AudioStatus success() { return {}; }
    static AudioStatus failure(const QString &step, const QString &why = QString())
    {
        return {step, why};
    }
};

// What the system holds for one default endpoint.
struct AudioEndpointState
{
    float volume = 0.0f; // master level 0.0..1.0; an amplified device reads 1.0
    bool muted = false;
    QString description; // the device's name as the desktop's sound settings show it
};

Q_DECLARE_METATYPE(AudioStatus)
Q_DECLARE_METATYPE(AudioEndpointState)

// Master volume and mute of the system's default microphone and default speaker.
// `deviceType` selects the endpoint: any non-zero value the default capture device
// (microphone), 0 the default render device (speaker). The default is looked up anew for every
// request, so a change of default device is followed.
//
// Asynchronous: a request returns at once, whatever the sound server does, so the GUI thread
// never waits on it. Requests to one endpoint are carried out in order; volume changes that
// arrive while one is under way are merged, the latest value winning. What the system then
// holds arrives as stateChanged, also after changes made elsewhere (another mixer, a new
// default device); a request that failed arrives as requestFailed and is followed, as soon as
// the endpoint can be read, by its real state. Signals are delivered on this object's thread.
class AudioEndpoints : public QObject
{
    Q_OBJECT

public:
    // Step names a failure carries.
    static const char *const StepConnect; // "ConnectSoundServer"
    static const char *const StepDefaultEndpoint; // "GetDefaultAudioEndpoint"
    static const char *const StepSetVolume; // "SetMasterVolumeLevelScalar"
    static const char *const StepMute; // "SetMute"
    static const char *const StepUnmute; // "SetUnMute"
    static const char *const StepGetVolume; // "GetMasterVolumeLevelScalar"
    static const char *const StepInvalidArg; // "Invalid Arg"

    // Request positions in requestFailed besides a volume 0..100.
    static constexpr int MutePosition = -1;
    static constexpr int UnmutePosition = -2;

    // The platform's shared instance, created on first use and kept for the program's life,
    // for a caller handed none (defined with the implementation).
    static AudioEndpoints &shared();

    explicit AudioEndpoints(QObject *parent = nullptr);
    ~AudioEndpoints() override;

    // percent 0..100; anything else fails at once with "Invalid Arg" and sends nothing.
    // Success means the request is on its way.
    AudioStatus setVolumePercent(int deviceType, int percent);
    AudioStatus setMute(int deviceType, bool mute);
    // Asks for a fresh reading of both endpoints.
    void refresh();

    // The latest reading of the endpoint, as last delivered by stateChanged; without one, why
    // not (the step of the failed reading, or "not read yet").
    AudioStatus state(int deviceType, AudioEndpointState &state) const;

signals:
    void stateChanged(int deviceType, const AudioEndpointState &state);
    // `position` as the request had it: a volume 0..100, MutePosition or UnmutePosition.
    void requestFailed(int deviceType, int position, const AudioStatus &status);
    void readFailed(int deviceType, const AudioStatus &status);

protected:
    // Called on this object's thread; must return without waiting on the sound server.
    // `serial` numbers the writes to one endpoint in the order they were made.
    virtual void requestVolume(bool capture, int percent, quint64 serial) = 0;
    virtual void requestMute(bool capture, bool mute, quint64 serial) = 0;
    virtual void requestRead(bool capture) = 0;

    // Callable from any thread; delivered on this object's thread. `covered` is the serial of
    // the newest write that had been carried out (or had failed) before the reading was taken:
    // a reading older than the newest write is dropped, since it would move a dial back to a
    // value the user has already left, and that write's own reading follows.
    void reportState(bool capture, const AudioEndpointState &state, quint64 covered);
    void reportReadFailure(bool capture, const AudioStatus &status, quint64 covered);
    void reportRequestFailure(bool capture, int position, const AudioStatus &status);

private:
    void post(std::function<void()> report);
    void deliverPosted();
    void deliverState(bool capture, const AudioEndpointState &state, quint64 covered);
    void deliverReadFailure(bool capture, const AudioStatus &status, quint64 covered);

    struct Known
    {
        quint64 serial = 0; // the newest write requested
        bool read = false;
        AudioEndpointState state;
        AudioStatus lastFailure;
    };
    Known m_known[2]; // [0] speaker, [1] microphone

    // Reports from other threads reach this object's thread through a mailbox that a socket
    // notifier watches.
    Mailbox<std::function<void()>> m_posted;
    QSocketNotifier *m_postNotifier = nullptr;
};
