#pragma once

#include <QString>

// The outcome of one operation on an audio endpoint. A failure names the step that failed
// (the only thing callers act on) and, for the trace, why.
struct AudioStatus
{
    QString failedStep;   // empty on success
    QString detail;

    bool ok() const { return failedStep.isEmpty(); }

    static AudioStatus success() { return {}; }
    static AudioStatus failure(const QString &step, const QString &why = QString())
    {
        return {step, why};
    }
};

// Master volume and mute of the system's default microphone and default speaker.
// `deviceType` selects the endpoint: any non-zero value the default capture device
// (microphone), 0 the default render device (speaker). The default is looked up on every
// call, so a change of default device is followed.
//
// Every operation returns within a bounded time, also when the sound server is gone or hung,
// so that callers on the GUI thread never freeze.
class AudioEndpoints
{
public:
    // Step names a failure carries.
    static const char *const StepConnect;          // "ConnectSoundServer"
    static const char *const StepDefaultEndpoint;  // "GetDefaultAudioEndpoint"
    static const char *const StepSetVolume;        // "SetMasterVolumeLevelScalar"
    static const char *const StepMute;             // "SetMute"
    static const char *const StepUnmute;           // "SetUnMute"
    static const char *const StepGetVolume;        // "GetMasterVolumeLevelScalar"
    static const char *const StepInvalidArg;       // "Invalid Arg"

    // The platform's shared instance, created on first use and kept for the program's life.
    static AudioEndpoints &shared();

    AudioEndpoints() = default;
    virtual ~AudioEndpoints() = default;
    AudioEndpoints(const AudioEndpoints &) = delete;
    AudioEndpoints &operator=(const AudioEndpoints &) = delete;

    // percent 0..100; anything else fails with "Invalid Arg" and changes nothing.
    virtual AudioStatus setVolumePercent(int deviceType, int percent) = 0;
    virtual AudioStatus setMute(int deviceType, bool mute) = 0;
    // The volume as a scalar 0.0..1.0. `volume` is left unchanged on failure.
    virtual AudioStatus volumeScalar(int deviceType, float &volume) = 0;
};
