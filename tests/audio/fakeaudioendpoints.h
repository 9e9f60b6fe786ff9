#pragma once

#include "platform/audioendpoints.h"

#include <QString>
#include <QStringList>

// Two endpoints in memory. Records every write in words ("volume mic 56", "mute speaker",
// "unmute mic"), so a test can compare what the page did with what the user did.
class FakeAudioEndpoints final : public AudioEndpoints
{
public:
    struct Device
    {
        float volume = 0.5f;
        bool muted = false;
    };

    Device microphone;
    Device speaker;
    QStringList writes;
    int reads = 0;

    // When set, the operation fails with this step name and changes nothing.
    QString failVolume;
    QString failMute;
    QString failRead;

    Device &device(int deviceType) { return deviceType != 0 ? microphone : speaker; }
    static QString name(int deviceType) { return deviceType != 0 ? "mic" : "speaker"; }

    AudioStatus setVolumePercent(int deviceType, int percent) override
    {
        if (unsigned(percent) > 100u) {
            return AudioStatus::failure(StepInvalidArg);
        }
        if (!failVolume.isEmpty()) {
            return AudioStatus::failure(failVolume, "the fake refuses");
        }
        writes << QString("volume %1 %2").arg(name(deviceType)).arg(percent);
        device(deviceType).volume = percent / 100.0f;
        return AudioStatus::success();
    }

    AudioStatus setMute(int deviceType, bool mute) override
    {
        if (!failMute.isEmpty()) {
            return AudioStatus::failure(failMute, "the fake refuses");
        }
        writes << QString("%1 %2").arg(mute ? "mute" : "unmute", name(deviceType));
        device(deviceType).muted = mute;
        return AudioStatus::success();
    }

    AudioStatus volumeScalar(int deviceType, float &volume) override
    {
        ++reads;
        if (!failRead.isEmpty()) {
            return AudioStatus::failure(failRead, "the fake refuses");
        }
        volume = device(deviceType).volume;
        return AudioStatus::success();
    }
};
