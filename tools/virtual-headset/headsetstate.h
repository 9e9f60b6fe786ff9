// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Internal to the virtual headset: the one shared state behind both the hidapi entry
// points and the control functions.

#include "virtual-headset/reportdecoder.h"
#include "virtual-headset/virtualheadset.h"

#include <hidapi.h>

#include <sys/types.h>

#include <condition_variable>
#include <cstdio>
#include <deque>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace VirtualHeadset {

struct Device
{
    std::uint16_t vendorId = 0x3206;
    std::uint16_t productId = 0x4000;
    std::string path;
    std::wstring serial;
    bool attached = true;
};

struct PendingReply
{
    Clock::time_point due;
    Bytes bytes;
};

} // namespace VirtualHeadset

// hidapi leaves this type opaque; the simulated handle is ours to define.
struct hid_device_
{
    std::shared_ptr<VirtualHeadset::Device> device;
    std::deque<VirtualHeadset::PendingReply> replies;
    bool nonBlocking = false;
    hid_device_info info {};
    std::wstring lastError;
    off_t sharedOffset = 0; // the next input report to read from the shared stream
};

namespace VirtualHeadset {

struct Settings
{
    OpenMode openMode = OpenMode::Ok;
    ReplyMode replyMode = ReplyMode::Now;
    int lateMs = 0;
    bool writesFail = false;
    int unplugAfter = -1; // writes still let through before an unplug; -1: none
    bool holdWrites = false;
    std::string version = "VIRTUAL-HS HW:1.00 FW:2.13.0";
};

struct Counters
{
    int openCalls = 0;
    int readCalls = 0;
    int writeCalls = 0;
    int lastReadTimeout = -2;
    int enumerateCalls = 0;
    std::uint16_t lastEnumeratedProductId = 0;
    int initCalls = 0;
    int exitCalls = 0;
};

class State
{
public:
    static State &instance();

    std::mutex mutex;
    std::condition_variable changed; // a report was written, a device vanished

    std::vector<std::shared_ptr<Device>> devices;
    std::set<hid_device *> handles; // open, not yet closed
    Settings settings;
    Counters counters;
    std::vector<Report> reports;
    ReportDecoder decoder;
    int nextDeviceNumber = 0;
    int heldWriters = 0;
    std::wstring globalError;

    // Everything below expects `mutex` held.
    std::string attachLocked(const DeviceSpec &device);
    void unplugLocked();
    void resetLocked();
    void logLocked(const std::string &line);
    void setLogPathLocked(const std::string &path);

    // Input reports shared with other processes (see shareInputLocked); -1 while not shared.
    int sharedInput = -1;
    void shareInputLocked(const std::string &path);
    // Every handle of every sharing process gets `reply` once it is due.
    void shareReplyLocked(Clock::time_point due, const Bytes &reply);
    // The next input report of the shared stream for `dev`: 1 when taken into `reply`, 0 when
    // none is there yet (`due` then says when the next one is, or stays max), -1 on error.
    int nextSharedReplyLocked(hid_device *dev, Clock::time_point now, Bytes &reply,
                              Clock::time_point &due);
    double secondsSinceLoad(Clock::time_point t) const;

private:
    State();
    Clock::time_point m_loaded;
    std::FILE *m_log = nullptr;
    bool m_logIsStderr = false;
};

// The preloaded library re-reads this file (KEY=VALUE lines, the environment's keys)
// whenever it changed, so a running program can be unplugged or switched to late replies.
void pollControlFile();

} // namespace VirtualHeadset
