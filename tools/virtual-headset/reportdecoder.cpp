// SPDX-License-Identifier: GPL-3.0-or-later
#include "virtual-headset/reportdecoder.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>

namespace VirtualHeadset {
namespace {

// The first byte of every frame is one of these two IDs: commands use 0x4F and queries use 0x4E.
constexpr std::uint8_t CommandReportId = 0x4F;
constexpr std::uint8_t VersionReportId = 0x4E;
// Each equalizer band record must carry this 16-bit width value.
constexpr std::uint16_t BandQ = 2000;
// The payload of the closing equalizer frame; its bytes are the same as those of "surround off".
constexpr std::uint8_t EqualizerClosing[6] = {0x02, 0x01, 0x01, 0x02, 0x02, 0x01};

// Band n sits in block n / 5 at record n % 5; for example, band index 7 (4kHz) is record 2 of
// block 1.
const std::uint16_t BandFrequencies[10] = {32, 64, 125, 250, 500, 1000, 2000, 4000, 8000, 16000};

struct Curve
{
    // Compared against the decoded gains as a whole: all ten bands must be equal for the name to
    // apply.
    const char *name;
    int gains[10];
};

// The sound environments of the effect page, as the headset owner would recognise them.
const Curve Environments[] = {
    {"theater", {8, 8, 8, 8, 8, 8, 0, 0, 0, 0}},
    {"bathroom", {-12, -12, -12, -12, -12, -12, -12, -12, -12, -12}},
    {"outdoor", {-6, 0, -4, -6, 0, 7, 12, 10, 12, 12}},
    {"living room", {7, 7, 7, 7, 7, 7, 7, 7, 7, 7}},
    {"no effect", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};

// One accepted shape: command code and payload length.
struct Shape
{
    // A frame is recognised by command byte and length byte together, not by the command alone.
    std::uint8_t command;
    std::uint8_t length;
};

// 0x31 and 0x36 each appear with two lengths, and decode() reads the two lengths as different
// commands.
const Shape AcceptedShapes[] = {
    {0x21, 38}, {0x31, 6}, {0x31, 7}, {0x33, 3}, {0x35, 4}, {0x36, 4}, {0x36, 5},
};

std::string format(const char *fmt, ...) __attribute__((format(printf, 1, 2)));
// Text longer than 255 characters is silently cut off by vsnprintf.
std::string format(const char *fmt, ...)
{
    char buffer[256];
    va_list args;
    va_start(args, fmt);
    std::vsnprintf(buffer, sizeof buffer, fmt, args);
    va_end(args);
    return buffer;
}

std::string frequencyName(unsigned hz)
{
    // Examples: 1000 → "1kHz", 16000 → "16kHz", 500 → "500Hz", 1500 → "1500Hz".
    if (hz >= 1000 && hz % 1000 == 0) {
        return format("%ukHz", hz / 1000);
    }
    return format("%uHz", hz);
}

std::string gainText(int db)
{
    // Only positive gains get a sign: 6 → "+6dB", 0 → "0dB", -4 → "-4dB".
    return db > 0 ? format("+%ddB", db) : format("%ddB", db);
}

// Compares exactly as many bytes as `expected` holds; the caller guarantees the payload is at
// least that long.
bool samePayload(const std::uint8_t *payload, std::initializer_list<std::uint8_t> expected)
{
    std::size_t i = 0;
    for (std::uint8_t b : expected) {
        if (payload[i++] != b) {
            return false;
        }
    }
    return true;
}

std::string payloadHex(const std::uint8_t *payload, std::size_t length)
{
    return hexBytes(std::vector<std::uint8_t>(payload, payload + length));
}

} // namespace

// Upper-case byte pairs separated by single spaces, e.g. {0x4F, 0x30} → "4F 30"; an empty vector
// gives "".
std::string hexBytes(const std::vector<std::uint8_t> &bytes)
{
    std::string text;
    text.reserve(bytes.size() * 3);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (i) {
            text += ' ';
        }
        text += format("%02X", bytes[i]);
    }
    return text;
}

void ReportDecoder::reset()
{
    // Clears the stored gains and both pending-block flags, so the next closing frame reads as
    // "surround off".
    std::memset(m_gains, 0, sizeof m_gains);
    m_blockSeen[0] = m_blockSeen[1] = false;
}

// Frame layout: an ID byte, the fixed bytes 30 80 18, a command, a length, the payload, then a
// checksum equal to the low byte of the sum of all earlier bytes. Example: a version query is 4E
// 30 80 18 01 00 followed by a checksum; 78+48+128+24+1+0 = 279 = 0x117, so the checksum byte is
// 0x17.
ReportDecoder::Result ReportDecoder::decode(const std::vector<std::uint8_t> &report)
{
    Result result;
    // This is judged from the raw bytes before any validation, so even a rejected 0x4F…0x21 frame
    // keeps the pending flags; every other frame clears them.
    const bool wasEqualizerFrame
        = report.size() >= 5 && report[0] == CommandReportId && report[4] == 0x21;
    // Two 0x21 frames must be followed straight away by their closing frame.
    auto forgetPendingBlocks = [&] {
        if (!wasEqualizerFrame) {
            m_blockSeen[0] = m_blockSeen[1] = false;
        }
    };

    // Seven bytes is the smallest frame: four header bytes, a command, a length and a checksum.
    if (report.size() < 7) {
        result.words = format("REJECTED too short (%zu bytes)", report.size());
        forgetPendingBlocks();
        return result;
    }
    unsigned sum = 0;
    for (std::size_t i = 0; i + 1 < report.size(); ++i) {
        sum += report[i];
    }
    result.checksumOk = (sum & 0xFF) == report.back();

    const std::uint8_t id = report[0];
    if ((id != CommandReportId && id != VersionReportId) || report[1] != 0x30 || report[2] != 0x80
        || report[3] != 0x18) {
        result.words = "REJECTED bad header";
        forgetPendingBlocks();
        return result;
    }
    const std::uint8_t command = report[4];
    const std::uint8_t length = report[5];
    // Example: a length byte of 6 requires exactly 13 bytes in the frame.
    if (report.size() != std::size_t(length) + 7) {
        result.words = format("REJECTED command 0x%02X: length byte %u but %zu payload bytes",
                              command, length, report.size() - 7);
        forgetPendingBlocks();
        return result;
    }
    if (!result.checksumOk) {
        result.words = format("REJECTED command 0x%02X: bad checksum", command);
        forgetPendingBlocks();
        return result;
    }

    if (id == VersionReportId) {
        forgetPendingBlocks();
        if (command == 0x01 && length == 0) {
            result.accepted = true;
            result.words = "version query";
        } else {
            result.words = format("REJECTED unknown query 0x%02X length %u", command, length);
        }
        return result;
    }

    // Every row is checked, and a match on both fields is needed.
    bool listed = false;
    for (const Shape &shape : AcceptedShapes) {
        listed = listed || (shape.command == command && shape.length == length);
    }
    if (!listed) {
        result.words = format("REJECTED unknown command 0x%02X length %u", command, length);
        forgetPendingBlocks();
        return result;
    }
    result.accepted = true;
    // The payload starts after the ID, the three fixed bytes, the command and the length.
    const std::uint8_t *p = report.data() + 6;

    switch (command) {
    case 0x21:
        result.words = decodeEqualizerBlock(p);
        break;
    case 0x31:
        if (length == 6) {
            // The same six bytes end an equalizer update only directly after block 0 and then
            // block 1; in every other case they mean "surround off".
            const bool closesEqualizer
                = m_blockSeen[0] && m_blockSeen[1] && std::memcmp(p, EqualizerClosing, 6) == 0;
            if (closesEqualizer) {
                std::string words = "EQ";
                for (int band = 0; band < 10; ++band) {
                    words += ' ' + frequencyName(BandFrequencies[band]) + ' '
                        + gainText(m_gains[band]);
                }
                // Adds the name of every environment whose ten gains match exactly; all-zero gains
                // are labelled "no effect".
                for (const Curve &curve : Environments) {
                    if (std::memcmp(curve.gains, m_gains, sizeof m_gains) == 0) {
                        words += format(" (%s)", curve.name);
                    }
                }
                result.words = words;
            } else if (samePayload(p, {0x02, 0x01, 0x01, 0x02, 0x02, 0x02})) {
                result.words = "surround on";
            } else if (samePayload(p, {0x02, 0x01, 0x01, 0x02, 0x02, 0x01})) {
                result.words = "surround off";
            } else {
                result.words = "surround switch, unrecognised payload " + payloadHex(p, 6);
            }
        } else {
            result.words = decodeShortSurround(p);
        }
        break;
    case 0x33:
        result.words = p[0] == 0x02 && p[1] == 0x00
            ? format("rotation position %u", p[2])
            : "rotation position, unrecognised payload " + payloadHex(p, 3);
        break;
    case 0x35:
        result.words = p[0] == 0x01 ? format("LED single %u,%u,%u", p[1], p[2], p[3])
                                    : "LED colour, unrecognised payload " + payloadHex(p, 4);
        break;
    case 0x36:
        if (length == 4 && p[0] == 0x02 && p[2] == 0 && p[3] == 0) {
            result.words = format("LED breath P=%u", p[1]);
        } else if (length == 5 && p[0] == 0x03) {
            result.words = format("LED breath-single P=%u %u,%u,%u", p[1], p[2], p[3], p[4]);
        } else {
            result.words = "LED breathing, unrecognised payload " + payloadHex(p, length);
        }
        break;
    default:
        // Every command of AcceptedShapes has its case above; one added there without a
        // case here is still accepted, and says so.
        result.words = format("command 0x%02X length %u, not decoded", command, length);
        break;
    }
    // For a 0x21 frame this keeps the flags set by decodeEqualizerBlock. Any other frame, the
    // closing one included, clears them, so a repeated closing frame reads as "surround off".
    forgetPendingBlocks();
    return result;
}

// Payload: byte 0 is 0x02, bytes 1–2 are the first and last band, byte 3 is 0, then five 5-byte
// records (frequency, width and a signed gain) at offsets 4–28, then zero padding at 29–37. Only
// the band ranges 0–4 and 5–9 form valid blocks.
std::string ReportDecoder::decodeEqualizerBlock(const std::uint8_t *p)
{
    const unsigned first = p[1];
    const unsigned last = p[2];
    const int block = first == 0 && last == 4 ? 0 : first == 5 && last == 9 ? 1 : -1;
    std::string problems;
    if (p[0] != 0x02 || p[3] != 0x00) {
        problems += " fixed bytes";
    }
    if (block < 0) {
        problems += format(" band indices %u-%u", first, last);
    }
    for (int i = 29; i < 38; ++i) {
        if (p[i] != 0) {
            problems += " padding";
            break;
        }
    }
    std::string words = block < 0 ? std::string("EQ block")
                                  : format("EQ bands %d-%d:", block * 5 + 1, block * 5 + 5);
    for (int record = 0; record < 5; ++record) {
        const std::uint8_t *r = p + 4 + record * 5;
        const unsigned hz = unsigned(r[0]) << 8 | r[1];
        const unsigned q = unsigned(r[2]) << 8 | r[3];
        // Example: 0xF4 is 244, and 244 − 256 gives −12.
        const int gain = r[4] < 0x80 ? int(r[4]) : int(r[4]) - 0x100; // a signed byte
        words += ' ' + frequencyName(hz) + ' ' + gainText(gain);
        if (block >= 0) {
            const int band = block * 5 + record;
            if (hz != BandFrequencies[band]) {
                problems += format(" band %d frequency", band + 1);
            }
            if (q != BandQ) {
                problems += format(" band %d width", band + 1);
            }
            if (gain < -12 || gain > 12) {
                problems += format(" band %d gain out of range", band + 1);
            }
            // Gains are stored even when a problem is found, but the malformed marker below clears
            // the flags, so such a block cannot close an update.
            m_gains[band] = gain;
        }
    }
    if (block >= 0) {
        // The second block only counts after the first, as the headset applies them in pairs.
        if (block == 0) {
            m_blockSeen[0] = true;
            m_blockSeen[1] = false;
        } else {
            // Block 1 counts only when block 0 came before it: block 0 then block 1 sets both
            // flags, while block 1 alone leaves both false.
            m_blockSeen[1] = m_blockSeen[0];
        }
    }
    if (!problems.empty()) {
        words += " (malformed:" + problems + ")";
        m_blockSeen[0] = m_blockSeen[1] = false;
    }
    return words;
}

std::string ReportDecoder::decodeShortSurround(const std::uint8_t *p)
{
    // Each 7-byte 0x31 payload must match one of these patterns byte for byte.
    if (samePayload(p, {0x02, 0x01, 0x02, 0x00, 0x02, 0x02, 0x01})) {
        return "rotate";
    }
    if (samePayload(p, {0x02, 0x01, 0x01, 0x00, 0x02, 0x02, 0x02})) {
        return "surround reset";
    }
    if (samePayload(p, {0x02, 0x01, 0x00, 0x00, 0x01, 0x00, 0x00})) {
        return "ENC on";
    }
    if (samePayload(p, {0x02, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00})) {
        return "ENC off";
    }
    return "surround command, unrecognised payload " + payloadHex(p, 7);
}

} // namespace VirtualHeadset
