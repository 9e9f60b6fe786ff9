// SPDX-License-Identifier: GPL-3.0-or-later
#include "virtual-headset/headsetstate.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace VirtualHeadset {
namespace {

// Builds a Windows-style HID path that carries the vendor and product IDs as four hex digits and
// the device number zero-padded to four decimal digits, so number 2 shows as 0002. snprintf cuts
// the result at 159 characters rather than overrunning the buffer.
std::string windowsPath(std::uint16_t vendorId, std::uint16_t productId, int number)
{
    char path[160];
    std::snprintf(path, sizeof path,
                  "\\\\?\\hid#vid_%04x&pid_%04x&mi_03#7&2f1e5a3c&0&%04d#"
                  "{4d1e55b2-f16f-11cf-88cb-001111000030}",
                  vendorId, productId, number);
    return path;
}

} // namespace

// Every control function below reaches the single State through here and then takes its mutex. The
// local static is initialised only once, even if threads race on the first call.
State &State::instance()
{
    // Never destroyed: the program may still call into hidapi while statics go away.
    static State *state = new State;
    return *state;
}

// m_loaded is the zero point for the seconds printed at the head of each log line.
State::State()
    : m_loaded(Clock::now())
{
}

double State::secondsSinceLoad(Clock::time_point t) const
{
    return std::chrono::duration<double>(t - m_loaded).count();
}

// Runs with the mutex held, as attach takes it. It creates a device shared through a shared
// pointer and returns the path it got: the given path, otherwise one built in the requested style
// from the device number.
std::string State::attachLocked(const DeviceSpec &wanted)
{
    auto device = std::make_shared<Device>();
    device->vendorId = wanted.vendorId;
    device->productId = wanted.productId;
    // The number is drawn even when a path is given, so serials stay distinct: the first device
    // after a reset gets number 0 and serial VHS1000, the next gets 1 and VHS1001.
    const int number = nextDeviceNumber++;
    if (!wanted.path.empty()) {
        device->path = wanted.path;
    } else if (wanted.style == PathStyle::Windows) {
        device->path = windowsPath(wanted.vendorId, wanted.productId, number);
    } else {
        device->path = "/dev/hidraw" + std::to_string(number);
    }
    device->serial = L"VHS" + std::to_wstring(1000 + number);
    // Appending keeps the device list in the order the devices were attached.
    devices.push_back(device);
    // Only the fixed prefix goes through the buffer; the path is appended as a std::string, so a
    // long path is never truncated.
    char line[96];
    std::snprintf(line, sizeof line, "attached vendor %04x product %04x at ", wanted.vendorId,
                  wanted.productId);
    logLocked(line + device->path);
    // Wakes every thread waiting on changed, so it rechecks its condition against the new device
    // list.
    changed.notify_all();
    return device->path;
}

// Each device is flagged detached before the list lets go of it, so any other owner of the shared
// pointer sees it as gone.
void State::unplugLocked()
{
    for (const auto &device : devices) {
        device->attached = false;
    }
    // Logs only when something was plugged in, so unplugging an empty headset writes nothing.
    if (!devices.empty()) {
        logLocked("unplugged");
    }
    devices.clear();
    // Drops any pending unplugAfterWrites countdown, since nothing is left to unplug.
    settings.unplugAfter = -1;
    changed.notify_all();
}

// Unplugs first, then restores the defaults. The log file and the shared-input file are not
// touched and stay as they were set.
void State::resetLocked()
{
    unplugLocked();
    settings = Settings();
    counters = Counters();
    reports.clear();
    decoder.reset();
    // Numbering restarts at zero, so paths such as /dev/hidraw0 and serials such as VHS1000 repeat
    // after each reset.
    nextDeviceNumber = 0;
    globalError.clear();
    changed.notify_all(); // writers waiting on a hold go on (and fail: nothing attached)
    // Handles the program still holds stay in `handles`, so closing them later is safe and
    // the open-handle count keeps telling the truth about them.
}

void State::setLogPathLocked(const std::string &path)
{
    // A previous log is closed unless it is stderr, which must stay open. An empty path leaves
    // logging off, and a failed fopen also leaves it off after the message.
    if (m_log && !m_logIsStderr) {
        std::fclose(m_log);
    }
    m_log = nullptr;
    m_logIsStderr = false;
    if (path == "-") {
        m_log = stderr;
        m_logIsStderr = true;
    } else if (!path.empty()) {
        m_log = std::fopen(path.c_str(), "a");
        if (!m_log) {
            std::fprintf(stderr, "virtual-headset: cannot write the log %s: %s\n", path.c_str(),
                         std::strerror(errno));
        }
    }
}

void State::logLocked(const std::string &line)
{
    if (!m_log) {
        return;
    }
    // One write per line: processes that share a log (opened for appending) never tear each
    // other's lines, and the order of the lines is the order the reports came in.
    char head[48];
    std::snprintf(head, sizeof head, "%10.3f  pid %d  ", secondsSinceLoad(Clock::now()),
                  int(getpid()));
    const std::string text = head + line + "\n";
    if (m_logIsStderr) {
        std::fputs(text.c_str(), m_log);
        std::fflush(m_log);
    } else if (::write(fileno(m_log), text.data(), text.size()) < 0) {
        std::fprintf(stderr, "virtual-headset: cannot write the log: %s\n", std::strerror(errno));
    }
}

namespace {

// One input report of the shared stream: fixed size, appended with one write, so every
// process reads whole records in the order they were written.
struct SharedRecord
{
    std::int64_t dueNs; // steady clock, which is CLOCK_MONOTONIC: the same in every process
    std::int32_t pid;
    // The number of valid bytes in bytes; never more than 64.
    std::uint32_t length;
    std::uint8_t bytes[64];
};

} // namespace

// Any earlier file is closed first, so naming another file switches over and "" only stops
// sharing. The file is created readable and writable by its owner only, and O_APPEND puts each
// record at the end.
void State::shareInputLocked(const std::string &path)
{
    if (sharedInput >= 0) {
        ::close(sharedInput);
        sharedInput = -1;
    }
    if (path.empty()) {
        return;
    }
    sharedInput = ::open(path.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (sharedInput < 0) {
        std::fprintf(stderr, "virtual-headset: cannot share input reports through %s: %s\n",
                     path.c_str(), std::strerror(errno));
        return;
    }
    // Handles opened before start reading from here on.
    const off_t end = ::lseek(sharedInput, 0, SEEK_END);
    for (hid_device *dev : handles) {
        // If lseek fails, the handles start at offset 0 and read every record already in the file.
        dev->sharedOffset = end < 0 ? 0 : end;
    }
    logLocked("input reports shared through " + path);
}

// The record is zero-initialised, so bytes past length are zero. Replies longer than 64 bytes are
// cut, and a write that stores less than a whole record is logged.
void State::shareReplyLocked(Clock::time_point due, const Bytes &reply)
{
    SharedRecord record {};
    record.dueNs
        = std::chrono::duration_cast<std::chrono::nanoseconds>(due.time_since_epoch()).count();
    record.pid = std::int32_t(getpid());
    record.length = std::uint32_t(std::min(reply.size(), sizeof record.bytes));
    std::memcpy(record.bytes, reply.data(), record.length);
    if (::write(sharedInput, &record, sizeof record) != ssize_t(sizeof record)) {
        logLocked("could not share a reply");
    }
}

// Returns -1 on a read error. Returns 0 when no whole record is there yet, or when the next one is
// not due; in that case due is set and the offset is unchanged, so the same record is read again
// later. Returns 1 with reply filled and the handle's own offset advanced, so every handle sees
// every record.
int State::nextSharedReplyLocked(hid_device *dev, Clock::time_point now, Bytes &reply,
                                 Clock::time_point &due)
{
    SharedRecord record {};
    const ssize_t n = ::pread(sharedInput, &record, sizeof record, dev->sharedOffset);
    if (n < 0) {
        return -1;
    }
    if (n != ssize_t(sizeof record)) {
        return 0; // nothing yet, or a record still being written
    }
    const Clock::time_point at {std::chrono::nanoseconds(record.dueNs)};
    if (at > now) {
        due = at;
        return 0;
    }
    dev->sharedOffset += off_t(sizeof record);
    // The length is clamped again, since another process may have written the record.
    reply.assign(record.bytes,
                 record.bytes + std::min<std::uint32_t>(record.length, sizeof record.bytes));
    return 1;
}

// Each public function below holds the state's mutex for its whole body, which is what the Locked
// members require.
void reset()
{
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.resetLocked();
}

// All devices are attached under one lock hold, so no other thread sees only part of the list.
std::vector<std::string> attach(const std::vector<DeviceSpec> &devices)
{
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::vector<std::string> paths;
    paths.reserve(devices.size());
    for (const DeviceSpec &wanted : devices) {
        paths.push_back(s.attachLocked(wanted));
    }
    return paths;
}

std::string attach(const DeviceSpec &device)
{
    return attach(std::vector<DeviceSpec> {device}).front();
}

void unplug()
{
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.unplugLocked();
}

// Any negative count is stored as -1, the value unplugLocked uses for no pending unplug.
void unplugAfterWrites(int writes)
{
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.settings.unplugAfter = writes < 0 ? -1 : writes;
}

void holdWrites(bool hold)
{
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.settings.holdWrites = hold;
    // The notification lets writers waiting on the hold recheck it once it is released.
    s.changed.notify_all();
}

bool waitForHeldWrite(int timeoutMs)
{
    State &s = State::instance();
    std::unique_lock<std::mutex> lock(s.mutex);
    // The predicate is checked first, so this returns true at once when a writer is already held.
    return s.changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return s.heldWriters > 0; });
}

void setOpenMode(OpenMode mode)
{
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.settings.openMode = mode;
}

void setWritesFail(bool fail)
{
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.settings.writesFail = fail;
}

void setReplyMode(ReplyMode mode, int lateMs)
{
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.settings.replyMode = mode;
    // A negative delay becomes 0; the delay is stored whatever the mode.
    s.settings.lateMs = lateMs < 0 ? 0 : lateMs;
}

void setVersion(const std::string &text)
{
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.settings.version = text;
}

void setLogPath(const std::string &path)
{
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.setLogPathLocked(path);
}

void shareInput(const std::string &path)
{
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.shareInputLocked(path);
}

std::vector<Report> reports()
{
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.reports;
}

std::size_t reportCount()
{
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.reports.size();
}

void clearReports()
{
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.reports.clear();
    // The decoder is reset too, since it decodes the recorded reports in sequence and would
    // otherwise carry earlier frames into the next report.
    s.decoder.reset();
}

bool waitForReports(std::size_t count, int timeoutMs)
{
    State &s = State::instance();
    std::unique_lock<std::mutex> lock(s.mutex);
    // A count of 0, or one already reached, returns true without waiting.
    return s.changed.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                              [&] { return s.reports.size() >= count; });
}

std::string decode(const Bytes &report)
{
    // A fresh decoder, so the result never depends on the recorded reports.
    ReportDecoder decoder;
    return decoder.decode(report).words;
}

std::string hex(const Bytes &bytes)
{
    return hexBytes(bytes);
}

namespace {

// The pointer to member lets one function read any counter under the lock, returning a copy of
// that field's type.
template<typename T> T counter(T Counters::*member)
{
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    return s.counters.*member;
}

} // namespace

int openHandleCount()
{
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    // Counts the entries still in handles, which reset leaves alone, so handles opened before a
    // reset are still counted.
    return int(s.handles.size());
}

int openCalls()
{
    return counter(&Counters::openCalls);
}
int readCalls()
{
    return counter(&Counters::readCalls);
}
int writeCalls()
{
    return counter(&Counters::writeCalls);
}
int lastReadTimeout()
{
    return counter(&Counters::lastReadTimeout);
}
int enumerateCalls()
{
    return counter(&Counters::enumerateCalls);
}
std::uint16_t lastEnumeratedProductId()
{
    return counter(&Counters::lastEnumeratedProductId);
}
int initCalls()
{
    return counter(&Counters::initCalls);
}
int exitCalls()
{
    return counter(&Counters::exitCalls);
}

} // namespace VirtualHeadset
