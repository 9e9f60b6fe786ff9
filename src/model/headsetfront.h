// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/headsetmodel.h"

// The window's side of the model's whole operations. When the window is up, an operation asked
// of the model (by the session bus, the tray, a test) goes through the page that shows it: the
// page checks, moves its widgets as its own click would, and tells the model the message. So
// the window always shows what was sent, and the bytes are the click's.
class HeadsetFront
{
public:
    using Gains = HeadsetModel::Gains;
    using Environment = HeadsetModel::Environment;
    using Rotation = HeadsetModel::Rotation;
    using Lighting = HeadsetModel::Lighting;
    using AudioTarget = HeadsetModel::AudioTarget;

    virtual ~HeadsetFront();

    virtual OperationResult setBands(const Gains &gains, Feedback feedback) = 0;
    virtual OperationResult setBand(int band, int gain, Feedback feedback) = 0;
    virtual OperationResult loadPreset(int preset, Feedback feedback) = 0;
    virtual OperationResult resetEqualizer(Feedback feedback) = 0;
    virtual OperationResult chooseEnvironment(Environment environment, Feedback feedback) = 0;
    virtual OperationResult setSurround(bool on, Feedback feedback) = 0;
    virtual OperationResult rotate(Rotation direction, Feedback feedback) = 0;
    virtual OperationResult resetStage(Feedback feedback) = 0;
    virtual OperationResult setLevel(int channel, int level, Feedback feedback) = 0;
    virtual OperationResult setNoiseCancelling(bool on, Feedback feedback) = 0;
    virtual OperationResult setLighting(const Lighting &lighting, Feedback feedback) = 0;
    virtual OperationResult setVolume(AudioTarget target, int percent, Feedback feedback) = 0;
    virtual OperationResult setMuted(AudioTarget target, bool muted, Feedback feedback) = 0;
};
