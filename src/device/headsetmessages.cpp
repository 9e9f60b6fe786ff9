// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/headsetmessages.h"

#include "device/hiddevice.h"

#include <algorithm>

namespace HeadsetMessages {
namespace {

using namespace HeadsetProtocol;

// Block b carries bands 5b to 5b+4, so the two blocks cover all ten bands: block 0 bands 0..4,
// block 1 bands 5..9.
constexpr int BandsPerBlock = 5;
constexpr int RecordSize = 5;
// Five records of RecordSize bytes follow the six-byte block header, filling offsets 6..30 of each
// 40-byte block.
constexpr int RecordsOffset = 6; // within a block
constexpr quint16 BandWidth = 2000; // the same for every band; its meaning is the headset's

// Byte 1 of each literal passed here must equal the number of bytes after it, because nothing
// recounts them: surroundSwitch gives 0x06 and six more bytes, ledSingleBreathing gives 0x05 and
// five.
QByteArray message(std::initializer_list<quint8> bytes)
{
    QByteArray result;
    result.reserve(int(bytes.size()));
    for (quint8 byte : bytes) {
        result.append(char(byte));
    }
    return result;
}

} // namespace

// The function-local static is built once, on first call, and the returned reference stays valid
// for the whole program.
const std::array<quint16, BandCount> &bandFrequencies()
{
    static const std::array<quint16, BandCount> frequencies
        = {32, 64, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};
    return frequencies;
}

QByteArray equalizer(const Gains &gains)
{
    // Zero-filled to the full 88 bytes, so any byte the loop and the closing block do not write
    // goes out as zero.
    QByteArray result(EqualizerMessageSize, '\0');
    for (int block = 0; block < 2; ++block) {
        // The first block starts at byte 0 and the second at byte 40.
        const int start = block == 0 ? Composite::FirstBlock : Composite::SecondBlock;
        const int firstBand = block * BandsPerBlock;
        result[start + 0] = char(EqualizerCommand);
        result[start + 1] = char(Composite::BlockPayload);
        result[start + 2] = 0x02;
        // These two bytes give the block's first and last band: 0 and 4 for block 0, 5 and 9 for
        // block 1.
        result[start + 3] = char(firstBand);
        result[start + 4] = char(firstBand + BandsPerBlock - 1);
        result[start + 5] = 0x00;
        for (int i = 0; i < BandsPerBlock; ++i) {
            const int band = firstBand + i;
            const int at = start + RecordsOffset + i * RecordSize;
            const quint16 hz = bandFrequencies()[size_t(band)];
            // High byte first: 1000 Hz goes out as 03 E8, and 16000 Hz as 3E 80.
            result[at + 0] = char(hz >> 8);
            result[at + 1] = char(hz & 0xFF);
            // The same big-endian order: 2000 goes out as 07 D0 in every record.
            result[at + 2] = char(BandWidth >> 8);
            result[at + 3] = char(BandWidth & 0xFF);
            // Two's complement in one byte: -12 goes out as F4.
            result[at + 4] = char(qint8(std::clamp(gains[size_t(band)], MinGain, MaxGain)));
        }
        // The nine bytes after the records stay zero.
    }
    // The closing literal is 8 bytes: the code, ClosingPayload (6) and six payload bytes.
    const QByteArray closing
        = message({SurroundCommand, Composite::ClosingPayload, 0x02, 0x01, 0x01, 0x02, 0x02, 0x01});
    // The closing bytes overwrite bytes 80..87 with the same number of bytes, so the message stays
    // 88 bytes long.
    result.replace(Composite::ClosingBlock, closing.size(), closing);
    return result;
}

Gains environmentGains(Environment environment)
{
    // Indexes the table directly; headsetprotocol.cpp checks at compile time that the table is in
    // enum order.
    return HeadsetProtocol::environmentEntry(environment).gains;
}

QByteArray surroundSwitch(bool on)
{
    // Only the last byte differs between on (0x02) and off (0x01).
    return message({SurroundCommand, 0x06, 0x02, 0x01, 0x01, 0x02, 0x02, quint8(on ? 0x02 : 0x01)});
}

QByteArray surroundRotate()
{
    return message({SurroundCommand, 0x07, 0x02, 0x01, 0x02, 0x00, 0x02, 0x02, 0x01});
}

QByteArray surroundReset()
{
    return message({SurroundCommand, 0x07, 0x02, 0x01, 0x01, 0x00, 0x02, 0x02, 0x02});
}

QByteArray noiseCancellation(bool on)
{
    return message(
        {SurroundCommand, 0x07, 0x02, 0x01, 0x00, 0x00, quint8(on ? 0x01 : 0x00), 0x00, 0x00});
}

QByteArray rotationPosition(quint8 position)
{
    return message({RotationCommand, 0x03, 0x02, 0x00, position});
}

QByteArray ledSingleColour(quint8 red, quint8 green, quint8 blue)
{
    return message({LedColourCommand, 0x04, 0x01, red, green, blue});
}

QByteArray ledBreathing(quint8 parameter)
{
    return message({LedBreathingCommand, 0x04, 0x02, parameter, 0x00, 0x00});
}

QByteArray ledSingleBreathing(quint8 parameter, quint8 red, quint8 green, quint8 blue)
{
    return message({LedBreathingCommand, 0x05, 0x03, parameter, red, green, blue});
}

quint8 breathingParameter(int minimum, int maximum, int value)
{
    // Mirrors the value within its range: minimum 0, maximum 255 and value 0 give 255. Sums
    // outside 0..255 keep only their low byte.
    return quint8((maximum + minimum - value) & 0xFF);
}

QVector<quint8> versionRequest()
{
    // The version report ID takes the place of the header's first byte, followed by the header's
    // other three bytes. sendAndReceive appends the checksum.
    return {VersionReportId, CommandHeader[1], CommandHeader[2], CommandHeader[3], 0x01, 0x00};
}

VersionReply versionFromReply(const QVector<quint8> &reply)
{
    constexpr int VersionLength = 17;
    const auto *bytes = reinterpret_cast<const char *>(reply.constData());
    VersionReply result;
    // The length is bounded by both the reply's size and ReplySize. An empty reply gives empty
    // text and an empty version, and a reply with no NUL is cut at 64 bytes.
    result.text = QString::fromUtf8(
        bytes, int(qstrnlen(bytes, uint(qMin(reply.size(), HidDevice::ReplySize)))));
    // right() returns the whole text when it is shorter than 17 characters.
    result.version = result.text.right(VersionLength);
    return result;
}

} // namespace HeadsetMessages
