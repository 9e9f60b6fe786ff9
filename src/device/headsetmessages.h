// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/headsetprotocol.h"

#include <QByteArray>
#include <QString>
#include <QVector>
#include <QtGlobal>

#include <array>

// The messages the pages hand to CMainControl::slotAddQueueMessageData: byte 0 the command
// code, byte 1 the number of payload bytes that follow, then the payload. The transport adds
// the framing and the checksum. Every page (and the command-line tool) builds its messages
// here, so that one table of bytes serves them all.
namespace HeadsetMessages {

constexpr int BandCount = HeadsetProtocol::BandCount;
constexpr int MinGain = -12;
constexpr int MaxGain = 12;
constexpr int EqualizerMessageSize = HeadsetProtocol::Composite::Size;

// Gains in dB of the bands 32 Hz, 64 Hz, ... 16 kHz, in that order.
using Gains = HeadsetProtocol::Gains;

// Centre frequencies of the ten bands in Hz.
const std::array<quint16, BandCount> &bandFrequencies();

// The 88-byte equalizer message: two 0x21 blocks of five band records each and the closing
// 0x31 block. Gains outside -12..12 are clamped to the nearest end, as the sliders would.
QByteArray equalizer(const Gains &gains);

// The sound environments of the effect page; each is a fixed equalizer curve.
using Environment = HeadsetProtocol::Environment;
Gains environmentGains(Environment environment);

// 7.1 virtual surround.
QByteArray surroundSwitch(bool on);
QByteArray surroundRotate(); // the clockwise and counter-clockwise buttons alike
QByteArray surroundReset();
QByteArray noiseCancellation(bool on);
QByteArray rotationPosition(quint8 position); // 0..7

// Lighting. `parameter` is the breathing parameter P (see breathingParameter).
QByteArray ledSingleColour(quint8 red, quint8 green, quint8 blue);
QByteArray ledBreathing(quint8 parameter);
QByteArray ledSingleBreathing(quint8 parameter, quint8 red, quint8 green, quint8 blue);
// A breathing slider's position mirrored within its range: maximum + minimum - value, low
// eight bits (bar 50..255 at 100 gives 205).
quint8 breathingParameter(int minimum, int maximum, int value);

// The hardware-version query for HidDevice::sendAndReceive, which appends the checksum.
QVector<quint8> versionRequest();

// Its reply: the text up to the first NUL (UTF-8, at most one report), and the version, the
// text's last 17 characters; what comes before them is the firmware's own.
struct VersionReply
{
    QString text;
    QString version;
};
VersionReply versionFromReply(const QVector<quint8> &reply);

} // namespace HeadsetMessages
