// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>

// What the headset understands, in one place: the report frame, the command codes, the
// layout of the composite equalizer message and the sound environments with the names they
// go by. The message builders, the queue's dispatcher, the pages and headsetctl all read it
// from here, so that a byte changes in one table only.
namespace HeadsetProtocol {

// Every command report starts with these four bytes; hidapi sends the first as the report
// ID. Then the command code, the payload length, the payload and the low byte of the sum of
// everything before it.
constexpr std::array<quint8, 4> CommandHeader = {0x4F, 0x30, 0x80, 0x18};
// The version query goes out as report 0x4E with the same three bytes after it.
constexpr quint8 VersionReportId = 0x4E;
constexpr int FrameHeaderSize = 6; // the header, the command code and the length byte
constexpr int MaxPayload = 100;

// Command codes: byte 0 of a message the pages queue, byte 4 of its report.
constexpr quint8 EqualizerCommand = 0x21; // the composite message below
constexpr quint8 SurroundCommand = 0x31; // surround, rotate, reset, ENC; closes a composite
constexpr quint8 RotationCommand = 0x33; // the rotation position
constexpr quint8 LedColourCommand = 0x35;
constexpr quint8 LedBreathingCommand = 0x36;

// A message of one of these goes out as one report carrying its own length byte's worth of
// payload.
constexpr bool isSimpleCommand(quint8 command)
{
    return command == SurroundCommand || command == RotationCommand || command == LedColourCommand
        || command == LedBreathingCommand;
}

// The composite equalizer message: 88 bytes in three blocks, each a command code, a length
// byte and its payload. The dispatcher sends the blocks as three reports in a row: the two
// band tables as 0x21 with 38 payload bytes each, then the closing 0x31 with 6.
namespace Composite {
constexpr int Size = 88;
constexpr int BlockSize = 40; // code, length, 38 payload bytes
constexpr int BlockPayload = BlockSize - 2;
constexpr int FirstBlock = 0;
constexpr int SecondBlock = FirstBlock + BlockSize;
constexpr int ClosingBlock = SecondBlock + BlockSize;
constexpr int ClosingPayload = Size - ClosingBlock - 2;
// Where each block's payload starts in the message.
constexpr int FirstPayload = FirstBlock + 2;
constexpr int SecondPayload = SecondBlock + 2;
constexpr int ClosingPayloadAt = ClosingBlock + 2;
// The dispatcher copies the first block's length byte's worth from both band tables; more
// than this would read past the message's end from the second one.
constexpr int MaxLength = Size - SecondPayload;
} // namespace Composite

constexpr int BandCount = 10;
// Gains in dB of the bands 32 Hz, 64 Hz, ... 16 kHz, in that order.
using Gains = std::array<int, BandCount>;

// The sound environments of the effect page; each is a fixed equalizer curve.
enum class Environment { Theater, Bathroom, Outdoor, LivingRoom, NoEffect };
constexpr int EnvironmentCount = 5;

struct EnvironmentEntry
{
    Environment environment;
    const char *commandName; // what headsetctl takes: "theater"
    const char *storedName; // what config.ini holds under Effect/currentEffect: "theaterEffect"
    Gains gains;
};

// In the order of the effect page's buttons, which is also the order headsetctl lists them.
constexpr std::array<EnvironmentEntry, EnvironmentCount> Environments = {{
    {Environment::Theater, "theater", "theaterEffect", {8, 8, 8, 8, 8, 8, 0, 0, 0, 0}},
    {Environment::Bathroom,
     "bathroom",
     "bathRoom",
     {-12, -12, -12, -12, -12, -12, -12, -12, -12, -12}},
    {Environment::Outdoor, "outdoor", "outdoorEffect", {-6, 0, -4, -6, 0, 7, 12, 10, 12, 12}},
    {Environment::LivingRoom, "livingroom", "livingRoom", {7, 7, 7, 7, 7, 7, 7, 7, 7, 7}},
    {Environment::NoEffect, "none", "noEffect", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
}};

const EnvironmentEntry &environmentEntry(Environment environment);

// Case-insensitive: people type "Theater" as often as "theater".
std::optional<Environment> fromCommandName(const QString &name);
// Letter for letter, as a stored file has always been read: "TheaterEffect" is no effect.
std::optional<Environment> fromStoredName(const QString &name);

} // namespace HeadsetProtocol
