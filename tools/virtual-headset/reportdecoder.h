// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace VirtualHeadset {

// Reads framed reports the way the headset firmware does and says in words what each one
// asks for. It knows the report table of the headset on its own, independently of the
// program's message builders, so that a wrong byte in the program shows up as a wrong
// word or a rejection here.
//
// Stateful: an equalizer update is two 0x21 frames and a closing 0x31 frame whose bytes
// equal "surround off"; only the frames before it tell the two apart.
class ReportDecoder
{
public:
    struct Result
    {
        bool accepted = false; // listed in the report table and checksum right
        bool checksumOk = false;
        std::string words;
    };

    Result decode(const std::vector<std::uint8_t> &report);
    void reset();

private:
    std::string decodeEqualizerBlock(const std::uint8_t *payload);
    std::string decodeShortSurround(const std::uint8_t *payload);

    int m_gains[10] = {};
    bool m_blockSeen[2] = {false, false};
};

std::string hexBytes(const std::vector<std::uint8_t> &bytes);

} // namespace VirtualHeadset
