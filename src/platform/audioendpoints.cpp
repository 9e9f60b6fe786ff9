#include "platform/audioendpoints.h"

#include "platform/pulseaudioendpoints.h"

// The one place that picks this platform's implementation.
using Impl = PulseAudioEndpoints;

const char *const AudioEndpoints::StepConnect = "ConnectSoundServer";
const char *const AudioEndpoints::StepDefaultEndpoint = "GetDefaultAudioEndpoint";
const char *const AudioEndpoints::StepSetVolume = "SetMasterVolumeLevelScalar";
const char *const AudioEndpoints::StepMute = "SetMute";
const char *const AudioEndpoints::StepUnmute = "SetUnMute";
const char *const AudioEndpoints::StepGetVolume = "GetMasterVolumeLevelScalar";
const char *const AudioEndpoints::StepInvalidArg = "Invalid Arg";

AudioEndpoints &AudioEndpoints::shared()
{
    // Connects lazily, on the first call, and lives until the program ends.
    static Impl instance;
    return instance;
}
