// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/headsetmodel.h"

class app_led;
class effectPage;
class equlizerPage;
class microphoneSpeakerPage;
class soundSurround;

// The model's operations as the window's pages carry them out (see HeadsetFront).
class WindowFront final : public HeadsetFront
{
public:
    // The five pages it drives; none may be null, as each call dereferences its page directly.
    WindowFront(equlizerPage *equalizer, effectPage *effects, soundSurround *surround,
                app_led *lighting, microphoneSpeakerPage *audio);

    // Each override returns the page's own result, except setLighting with an unknown mode, which
    // returns Invalid.
    OperationResult setBands(const Gains &gains, Feedback feedback) override;
    OperationResult setBand(int band, int gain, Feedback feedback) override;
    OperationResult loadPreset(int preset, Feedback feedback) override;
    OperationResult resetEqualizer(Feedback feedback) override;
    OperationResult chooseEnvironment(Environment environment, Feedback feedback) override;
    OperationResult setSurround(bool on, Feedback feedback) override;
    OperationResult rotate(Rotation direction, Feedback feedback) override;
    OperationResult resetStage(Feedback feedback) override;
    OperationResult setLevel(int channel, int level, Feedback feedback) override;
    OperationResult setNoiseCancelling(bool on, Feedback feedback) override;
    OperationResult setLighting(const Lighting &lighting, Feedback feedback) override;
    OperationResult setVolume(AudioTarget target, int percent, Feedback feedback) override;
    OperationResult setMuted(AudioTarget target, bool muted, Feedback feedback) override;

private:
    // Not owned: no destructor here deletes them, so whoever builds the pages keeps them alive for
    // as long as this front is used.
    equlizerPage *m_equalizer;
    effectPage *m_effects;
    soundSurround *m_surround;
    app_led *m_lighting;
    microphoneSpeakerPage *m_audio;
};
