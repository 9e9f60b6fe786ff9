// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The names the sound settings go by in config.ini, shared by the pages that write them and
// by headsetctl, which applies a saved file the way the program loads it.
namespace SoundSettingsKeys {

constexpr int BandCount = 10;

// One group per equalizer preset state; each holds the ten band keys below.
constexpr const char *EqualizerGroup = "Equalizer";
constexpr const char *EqualizerSetting1Group = "EqualizerSetting1";
constexpr const char *EqualizerSetting2Group = "EqualizerSetting2";

// Band 1 (32 Hz) to band 10 (16 kHz).
constexpr const char *BandKeys[BandCount] = {
    "slider32Hz",   "slider64Hz",   "slider125Hz",  "slider250Hz",  "slider500Hz",
    "slider1000Hz", "slider2000Hz", "slider4000Hz", "slider8000Hz", "slider16000Hz",
};

constexpr const char *EffectGroup = "Effect";
constexpr const char *EffectKey = "currentEffect";
// The values it holds are the environments' stored names, in the protocol's environment
// table (device/headsetprotocol.h), beside the curve each one sends.

// The 7.1 surround group: the switch, then per channel its speaker's position ("x, y") under
// the channel's name and its level under the prefix and the name. The prefix is spelt as
// files written by every earlier version spell it.
constexpr const char *SurroundGroup = "7.1SoundSurround";
constexpr const char *SurroundSwitchKey = "SoundSurroundSwitch";
constexpr const char *SurroundLevelPrefix = "channle";

// The channel table's order: centre, left, left surround, left back, woofer, right back,
// right surround, right.
constexpr int SurroundChannelCount = 8;
constexpr const char *SurroundChannels[SurroundChannelCount] = {
    "C", "L", "LS", "LB", "W", "RB", "RS", "R",
};

} // namespace SoundSettingsKeys
