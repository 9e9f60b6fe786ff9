// SPDX-License-Identifier: GPL-3.0-or-later
// The virtual headset's report decoder on any stream of reports. Each report in the input
// is one length byte and that many bytes, so that the decoder's memory of the equalizer
// blocks before a closing frame is exercised, not only single frames.
//
// Beyond the sanitizers: every report gets words, and a report is accepted exactly when its
// words do not say why it was rejected; an accepted one has a right checksum.

#include "virtual-headset/reportdecoder.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void check(bool condition, const char *what, const std::vector<std::uint8_t> &report,
           const std::string &words)
{
    if (!condition) {
        std::fprintf(stderr, "report decoder: %s\n  report: %s\n  words: %s\n", what,
                     VirtualHeadset::hexBytes(report).c_str(), words.c_str());
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    VirtualHeadset::ReportDecoder decoder;
    std::size_t at = 0;
    while (at < size) {
        const std::size_t length = data[at++];
        const std::size_t available = size - at < length ? size - at : length;
        const std::vector<std::uint8_t> report(data + at, data + at + available);
        at += available;

        const VirtualHeadset::ReportDecoder::Result result = decoder.decode(report);
        const bool saysRejected = result.words.rfind("REJECTED", 0) == 0;
        check(!result.words.empty(), "no words", report, result.words);
        check(result.accepted != saysRejected, "accepted and words disagree", report, result.words);
        check(!result.accepted || result.checksumOk, "accepted with a wrong checksum", report,
              result.words);
    }
    return 0;
}
