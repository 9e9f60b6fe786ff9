// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/headsetmessages.h"

// Every range a caller may ask for, written once: the model checks its operations against
// them, the session bus and headsetctl check their arguments against them, and the forms'
// sliders and dials are built to the same numbers (tests/model checks that they agree).
namespace HeadsetLimits {

// Equalizer: ten bands, 32 Hz .. 16 kHz, each -12..12 dB (the message builder clamps to the
// same range, so it owns the numbers).
constexpr int BandCount = HeadsetMessages::BandCount;
constexpr int MinGain = HeadsetMessages::MinGain;
constexpr int MaxGain = HeadsetMessages::MaxGain;

// The two stored equalizer presets.
constexpr int FirstPreset = 1;
constexpr int LastPreset = 2;

// 7.1 surround: eight channels, each at one of eighteen levels from -13 (the speaker's distance
// from the head); a reset puts every channel at -4.
constexpr int ChannelCount = 8;
constexpr int MinLevel = -13;
constexpr int LevelCount = 18;
constexpr int MaxLevel = MinLevel + LevelCount - 1;
constexpr int ResetLevel = -4;
// The speakers' positions reported while the rotation runs.
constexpr int RotationPositions = 8;

// Lighting: a breathing speed is the position of its slider, multi-colour 50..255, single
// colour 40..255.
constexpr int BreathMin = 50;
constexpr int BreathMax = 255;
constexpr int BreathSingleMin = 40;
constexpr int BreathSingleMax = 255;

// Microphone and speaker volume in percent.
constexpr int MinVolume = 0;
constexpr int MaxVolume = 100;

constexpr bool validGain(int gain)
{
    return gain >= MinGain && gain <= MaxGain;
}
constexpr bool validBand(int band)
{
    return band >= 0 && band < BandCount;
}
constexpr bool validPreset(int preset)
{
    return preset >= FirstPreset && preset <= LastPreset;
}
constexpr bool validChannel(int channel)
{
    return channel >= 0 && channel < ChannelCount;
}
constexpr bool validLevel(int level)
{
    return level >= MinLevel && level <= MaxLevel;
}
constexpr bool validVolume(int percent)
{
    return percent >= MinVolume && percent <= MaxVolume;
}

} // namespace HeadsetLimits
