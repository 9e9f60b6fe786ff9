// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Control side of the simulated headset. The library also exports the hidapi C functions,
// so a test links it in place of hidapi and HidDevice talks to this headset unchanged;
// under the real program it is put in place with LD_PRELOAD and set up by environment
// variables instead (see README.md beside this file).
//
// Everything here is thread-safe: the program writes from its queue worker while a test
// reads the recorded reports from its own thread.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace VirtualHeadset {

using Clock = std::chrono::steady_clock;
using Bytes = std::vector<std::uint8_t>;

enum class PathStyle {
    Windows, // \\?\hid#vid_3206&pid_4000&mi_03#... : carries the product ID in its marker
    Hidraw, // /dev/hidrawN : carries no marker at all
};

struct DeviceSpec
{
    std::uint16_t productId = 0x4000;
    PathStyle style = PathStyle::Windows;
    std::string path; // used as given when not empty, whatever the style
    std::uint16_t vendorId = 0x3206;
};

enum class OpenMode {
    Ok,
    Refuse, // hid_open fails with errno EBUSY, as for a device that will not open
    Denied, // hid_open fails with errno EACCES, as for a hidraw node without the udev rule
};

enum class ReplyMode {
    Now, // a 64-byte reply is ready as soon as the report is written
    Late, // the reply becomes ready `lateMs` after the write
    Short, // an 8-byte reply, at once
    Never, // no reply: every read runs into its timeout
};

struct Report
{
    Bytes bytes; // exactly what hid_write was given
    Clock::time_point time; // when hid_write took it (after any hold)
    std::string devicePath; // the device the handle was opened on
    bool accepted = false; // one of the reports the headset accepts, checksum right
    std::string words; // the decoded meaning, e.g. "LED single 255,0,0"
    std::string line; // the full log line: words, hex and checksum verdict
};

// Back to a clean headset: nothing attached, open/write/reply modes normal, default
// version text, records and counters cleared. Handles still held by the program stay
// valid pointers but belong to no device any more (writes and reads on them fail).
void reset();

// Plug in devices; they are listed in the order attached. Returns the paths they got.
std::vector<std::string> attach(const std::vector<DeviceSpec> &devices);
std::string attach(const DeviceSpec &device = DeviceSpec());
// Unplug everything now: open handles fail their writes and reads from here on.
void unplug();
// Let `writes` more writes through, then unplug (the next write fails) — an unplug in the
// middle of a three-report message.
void unplugAfterWrites(int writes);

// While held, every hid_write waits at its start (the program's worker is then "busy"
// for as long as the test likes); releasing lets them through in order.
void holdWrites(bool hold);
// Blocks until a write is waiting on the hold; false after `timeoutMs`.
bool waitForHeldWrite(int timeoutMs);

void setOpenMode(OpenMode mode);
void setWritesFail(bool fail);
void setReplyMode(ReplyMode mode, int lateMs = 0);
// Text of the version reply (at most 63 bytes are sent, then a zero byte).
void setVersion(const std::string &text);
// Also append every decoded line to this file ("" stops, "-" is stderr). Every line carries
// the writing process's pid, and processes may share one file: its lines are then the order
// in which the reports of all of them reached "the device".
void setLogPath(const std::string &path);
// Makes every process that names the same file a handle on one device, as far as input
// reports go: every reply, to whichever process's report, goes to every open handle of every
// one of them, as hidraw hands every input report to every open handle. "" stops sharing.
void shareInput(const std::string &path);

std::vector<Report> reports();
std::size_t reportCount();
void clearReports();
// Blocks until at least `count` reports were written or `timeoutMs` passed.
bool waitForReports(std::size_t count, int timeoutMs);

// One report on its own, in words (an equalizer closing frame cannot be told from
// "surround off" without the two frames before it; the recorded reports are decoded in
// sequence and say "EQ ..." there).
std::string decode(const Bytes &report);
// "4F 30 80 18 35 00 4C"
std::string hex(const Bytes &bytes);

// Counters since the last reset, for leak and "no read attempted" checks.
int openHandleCount(); // handles opened and not yet closed
int openCalls(); // hid_open and hid_open_path calls, successful or not
int readCalls(); // hid_read and hid_read_timeout calls
int writeCalls(); // hid_write calls, failed ones included
int lastReadTimeout(); // the timeout of the most recent read (-2 before any)
int enumerateCalls();
std::uint16_t lastEnumeratedProductId(); // product ID of the most recent hid_enumerate
int initCalls();
int exitCalls();

} // namespace VirtualHeadset
