// SPDX-License-Identifier: GPL-3.0-or-later
// The hidapi C functions, answered by the simulated headset. Signatures come from the
// system's <hidapi/hidapi.h>, so the program compiles against the real header and links
// (or is preloaded) against these.

#include "virtual-headset/headsetstate.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <cwchar>

#include <unistd.h>

using namespace VirtualHeadset;

namespace {

// Each reply built here starts at this many bytes; ReplyMode::Short later cuts it down to
// ShortReplySize.
constexpr std::size_t ReplySize = 64;
constexpr std::size_t ShortReplySize = 8;

// Returns a malloc'd wide copy that includes the terminator, so freeInfoStrings can release it
// with std::free; on allocation failure it returns null, which leaves that info field null.
wchar_t *duplicate(const std::wstring &text)
{
    auto *copy = static_cast<wchar_t *>(std::malloc((text.size() + 1) * sizeof(wchar_t)));
    if (copy) {
        std::wmemcpy(copy, text.c_str(), text.size() + 1);
    }
    return copy;
}

// calloc zeroes the whole struct, so next and every field not set below start as null or zero. The
// strings are heap copies owned by the info, and a failed strdup or duplicate leaves only that one
// field null.
hid_device_info *newInfo(const Device &device)
{
    auto *info = static_cast<hid_device_info *>(std::calloc(1, sizeof(hid_device_info)));
    if (!info) {
        return nullptr;
    }
    info->path = strdup(device.path.c_str());
    info->vendor_id = device.vendorId;
    info->product_id = device.productId;
    info->serial_number = duplicate(device.serial);
    info->release_number = 0x0100;
    info->manufacturer_string = duplicate(L"Virtual Headset");
    info->product_string = duplicate(L"Virtual USB Headset");
    info->usage_page = 0xFF00;
    info->usage = 0x0001;
    info->interface_number = 3;
    info->bus_type = HID_API_BUS_USB;
    return info;
}

// Releases the strings but not the struct, so it serves both the heap nodes of an enumeration and
// the info that each handle embeds by value.
void freeInfoStrings(hid_device_info &info)
{
    std::free(info.path);
    std::free(info.serial_number);
    std::free(info.manufacturer_string);
    std::free(info.product_string);
}

// A pointer counts only while it sits in s.handles, so a handle already passed to hid_close, or
// never opened, is rejected before it is dereferenced; the caller must hold s.mutex.
bool isLive(State &s, hid_device *dev)
{
    return dev && s.handles.count(dev) != 0;
}

// The reply the firmware gives to an accepted report: the header echoed with a status byte.
Bytes commandReply(const Bytes &report, bool accepted)
{
    // Example: for the report 4F 30 80 18 31 06 …, the reply starts 4F 30 80 18 31 01 00 and then
    // zeros up to 64 bytes, with byte 6 set to 0x01 if the report was rejected. A report shorter
    // than five bytes echoes only the bytes it has.
    Bytes reply(ReplySize, 0);
    for (std::size_t i = 0; i < 5 && i < report.size(); ++i) {
        reply[i] = report[i];
    }
    reply[5] = 1;
    reply[6] = accepted ? 0x00 : 0x01;
    return reply;
}

Bytes versionReply(const std::string &version)
{
    Bytes reply(ReplySize, 0);
    // The cap at 63 bytes keeps at least the last byte zero, so the text stays terminated inside
    // the reply; a longer version string is cut off.
    const std::size_t n = std::min(version.size(), ReplySize - 1);
    std::memcpy(reply.data(), version.data(), n);
    return reply;
}

// All handles come from here. A null device, or an OpenMode other than Ok, sets globalError and
// errno and allocates nothing; `how` only labels the log line.
hid_device *openLocked(State &s, const std::shared_ptr<Device> &device, const char *how)
{
    if (!device) {
        s.globalError = L"No such device";
        s.logLocked(std::string(how) + ": no such device");
        errno = ENOENT;
        return nullptr;
    }
    switch (s.settings.openMode) {
    case OpenMode::Refuse:
        s.globalError = L"Device refused to open";
        s.logLocked(std::string(how) + ": refused " + device->path);
        errno = EBUSY;
        return nullptr;
    case OpenMode::Denied:
        s.globalError = L"Permission denied";
        s.logLocked(std::string(how) + ": permission denied " + device->path);
        errno = EACCES;
        return nullptr;
    case OpenMode::Ok:
        break;
    }
    auto *dev = new hid_device_;
    dev->device = device;
    // The struct is copied by value and only the calloc'd shell is freed, so its strings now
    // belong to dev->info and are released in hid_close.
    if (hid_device_info *info = newInfo(*device)) {
        dev->info = *info;
        dev->info.next = nullptr;
        std::free(info);
    }
    if (s.sharedInput >= 0) {
        // Like a fresh hidraw handle: only what comes in from now on.
        const off_t end = ::lseek(s.sharedInput, 0, SEEK_END);
        // If lseek fails it returns a negative value, and the handle then starts reading from the
        // beginning of the shared stream.
        dev->sharedOffset = end < 0 ? 0 : end;
    }
    // Entering the pointer in handles is what makes isLive accept it in every other entry point.
    s.handles.insert(dev);
    s.logLocked(std::string(how) + ": opened " + device->path);
    return dev;
}

} // namespace

extern "C" {

// Re-reads the control file and counts the call; there is no other setup, so it always returns 0.
int HID_API_EXPORT HID_API_CALL hid_init(void)
{
    pollControlFile();
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    ++s.counters.initCalls;
    return 0;
}

// Only counts the call; handles that are still open stay open and usable.
int HID_API_EXPORT HID_API_CALL hid_exit(void)
{
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    ++s.counters.exitCalls;
    return 0;
}

// An ID of 0 is a wildcard. tail always points at the last next field, so each match is appended
// in devices order without walking the list. Unplugged devices are skipped, and a failed
// allocation silently drops that device. With no match the result is null; the caller frees the
// list with hid_free_enumeration.
struct hid_device_info HID_API_EXPORT *HID_API_CALL hid_enumerate(unsigned short vendor_id,
                                                                  unsigned short product_id)
{
    pollControlFile();
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    ++s.counters.enumerateCalls;
    s.counters.lastEnumeratedProductId = product_id;
    hid_device_info *first = nullptr;
    hid_device_info **tail = &first;
    for (const auto &device : s.devices) {
        const bool vendorMatches = vendor_id == 0 || vendor_id == device->vendorId;
        const bool productMatches = product_id == 0 || product_id == device->productId;
        if (device->attached && vendorMatches && productMatches) {
            if (hid_device_info *info = newInfo(*device)) {
                *tail = info;
                tail = &info->next;
            }
        }
    }
    return first;
}

void HID_API_EXPORT HID_API_CALL hid_free_enumeration(struct hid_device_info *devs)
{
    // next is read before the node is freed; a null list does nothing.
    while (devs) {
        hid_device_info *next = devs->next;
        freeInfoStrings(*devs);
        std::free(devs);
        devs = next;
    }
}

HID_API_EXPORT hid_device *HID_API_CALL hid_open(unsigned short vendor_id,
                                                 unsigned short product_id,
                                                 const wchar_t *serial_number)
{
    pollControlFile();
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    ++s.counters.openCalls;
    // Like hidapi: the first listed device whose IDs match exactly (a product ID of 0 matches
    // no real device here, unlike in hid_enumerate).
    for (const auto &device : s.devices) {
        if (device->attached && device->vendorId == vendor_id && device->productId == product_id
            && (!serial_number || device->serial == serial_number)) {
            return openLocked(s, device, "hid_open");
        }
    }
    // The fallback label carries the requested IDs, for example "hid_open 3206:4000"; passing null
    // makes openLocked fail with ENOENT and "No such device".
    char how[64];
    std::snprintf(how, sizeof how, "hid_open %04x:%04x", vendor_id, product_id);
    return openLocked(s, nullptr, how);
}

// A null path matches no device and is logged as "(null)".
HID_API_EXPORT hid_device *HID_API_CALL hid_open_path(const char *path)
{
    pollControlFile();
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    ++s.counters.openCalls;
    for (const auto &device : s.devices) {
        if (device->attached && path && device->path == path) {
            return openLocked(s, device, "hid_open_path");
        }
    }
    const std::string how = std::string("hid_open_path ") + (path ? path : "(null)");
    return openLocked(s, nullptr, how.c_str());
}

// The checks run in this order: the hold gate, handle validity, unplugged device, writesFail, then
// the unplugAfter countdown. Only a write that passes all of them is decoded, recorded and
// answered, and it returns the full length. writeCalls also counts the writes that fail.
int HID_API_EXPORT HID_API_CALL hid_write(hid_device *dev, const unsigned char *data, size_t length)
{
    pollControlFile();
    State &s = State::instance();
    std::unique_lock<std::mutex> lock(s.mutex);
    // A held writer counts itself in heldWriters and notifies changed so waiting threads can see
    // the count rise. It then sleeps with the mutex released until holdWrites is cleared.
    if (s.settings.holdWrites) {
        ++s.heldWriters;
        s.changed.notify_all();
        s.changed.wait(lock, [&] { return !s.settings.holdWrites; });
        --s.heldWriters;
    }
    // now is taken after any hold, so report times and reply due times reflect when the write was
    // let through.
    const Clock::time_point now = Clock::now();
    ++s.counters.writeCalls;
    if (!isLive(s, dev) || !data) {
        s.logLocked("hid_write on an invalid handle");
        return -1;
    }
    if (!dev->device->attached) {
        dev->lastError = L"Device unplugged";
        s.logLocked("write failed: device unplugged");
        return -1;
    }
    if (s.settings.writesFail) {
        dev->lastError = L"Write failed";
        s.logLocked("write failed (writes fail)");
        return -1;
    }
    // Countdown example: with unplugAfter 2, two writes pass (2→1→0) and the third unplugs the
    // device and fails. A negative value is never decremented here, so it never unplugs.
    if (s.settings.unplugAfter == 0) {
        s.unplugLocked();
        dev->lastError = L"Device unplugged";
        s.logLocked("write failed: device unplugged");
        return -1;
    }
    if (s.settings.unplugAfter > 0) {
        --s.settings.unplugAfter;
    }

    // A report is recorded and answered even when the decoder rejects it; the reply's status byte
    // then reads 0x01.
    Report report;
    report.bytes.assign(data, data + length);
    report.time = now;
    report.devicePath = dev->device->path;
    const ReportDecoder::Result decoded = s.decoder.decode(report.bytes);
    report.accepted = decoded.accepted;
    report.words = decoded.words;
    report.line = decoded.words + "  [" + hexBytes(report.bytes) + "]  "
        + (decoded.checksumOk ? "checksum ok" : "BAD checksum");
    s.logLocked(report.line);

    // Only an accepted frame whose first byte is the version report ID 0x4E gets the version text;
    // every other write gets the echoed command reply.
    const bool versionQuery = decoded.accepted && length > 0 && data[0] == 0x4E;
    Bytes reply = versionQuery ? versionReply(s.settings.version)
                               : commandReply(report.bytes, decoded.accepted);
    // While input is shared, the reply goes into the shared stream for every sharing handle
    // instead of this handle's queue. Late delays it by lateMs, Short cuts it to 8 bytes, and
    // Never shares nothing.
    if (s.sharedInput >= 0) {
        Clock::time_point due = now;
        if (s.settings.replyMode == ReplyMode::Late) {
            due += std::chrono::milliseconds(s.settings.lateMs);
        } else if (s.settings.replyMode == ReplyMode::Short) {
            reply.resize(ShortReplySize);
        }
        if (s.settings.replyMode != ReplyMode::Never) {
            s.shareReplyLocked(due, reply);
        }
    } else {
        // Without sharing, the reply is queued on the writing handle alone, in write order.
        switch (s.settings.replyMode) {
        case ReplyMode::Now:
            dev->replies.push_back({now, std::move(reply)});
            break;
        case ReplyMode::Late:
            dev->replies.push_back(
                {now + std::chrono::milliseconds(s.settings.lateMs), std::move(reply)});
            break;
        case ReplyMode::Short:
            reply.resize(ShortReplySize);
            dev->replies.push_back({now, std::move(reply)});
            break;
        case ReplyMode::Never:
            break;
        }
    }
    // The notify wakes readers waiting for a reply, as well as any thread waiting for new reports.
    s.reports.push_back(std::move(report));
    s.changed.notify_all();
    return int(length);
}

// A negative timeout waits without limit and 0 polls once; a nonblocking handle always polls. The
// unplug test runs again after every wake, so an unplug during a wait ends the read with -1. The
// result is the number of bytes copied, at most `length`; reply bytes beyond that are dropped.
int HID_API_EXPORT HID_API_CALL hid_read_timeout(hid_device *dev, unsigned char *data,
                                                 size_t length, int milliseconds)
{
    State &s = State::instance();
    std::unique_lock<std::mutex> lock(s.mutex);
    ++s.counters.readCalls;
    s.counters.lastReadTimeout = milliseconds;
    if (!isLive(s, dev) || !data) {
        return -1;
    }
    if (dev->nonBlocking) {
        milliseconds = 0;
    }
    // With a negative timeout this deadline lies in the past, but it is only consulted when
    // milliseconds >= 0.
    const Clock::time_point deadline = Clock::now() + std::chrono::milliseconds(milliseconds);
    for (;;) {
        if (!dev->device->attached) {
            dev->lastError = L"Device unplugged";
            return -1;
        }
        const Clock::time_point now = Clock::now();
        if (s.sharedInput >= 0) {
            Bytes reply;
            Clock::time_point due = Clock::time_point::max();
            const int taken = s.nextSharedReplyLocked(dev, now, reply, due);
            if (taken != 0) {
                if (taken < 0) {
                    return -1;
                }
                const std::size_t n = std::min(length, reply.size());
                std::memcpy(data, reply.data(), n);
                return int(n);
            }
            if (milliseconds >= 0 && now >= deadline) {
                return 0;
            }
            // Another process appends without telling us: look again within a millisecond.
            Clock::time_point until = std::min(due, now + std::chrono::milliseconds(1));
            if (milliseconds >= 0) {
                until = std::min(until, deadline);
            }
            s.changed.wait_until(lock, until);
            continue;
        }
        // Only the front of the queue is tested, so a reply already due waits behind an earlier
        // one that is not yet due.
        if (!dev->replies.empty() && dev->replies.front().due <= now) {
            Bytes reply = std::move(dev->replies.front().bytes);
            dev->replies.pop_front();
            const std::size_t n = std::min(length, reply.size());
            std::memcpy(data, reply.data(), n);
            return int(n);
        }
        if (milliseconds >= 0 && now >= deadline) {
            return 0;
        }
        // Wake for the earliest of: the next reply falling due, the deadline, an unplug.
        Clock::time_point until = milliseconds >= 0 ? deadline : Clock::time_point::max();
        if (!dev->replies.empty() && dev->replies.front().due < until) {
            until = dev->replies.front().due;
        }
        // With no timeout and nothing queued, it sleeps until a write or an unplug notifies
        // changed.
        if (until == Clock::time_point::max()) {
            s.changed.wait(lock);
        } else {
            s.changed.wait_until(lock, until);
        }
    }
}

// The nonblocking flag is read under a short lock that is released before hid_read_timeout takes
// the same non-recursive mutex. An invalid handle passes -1 along and then fails inside
// hid_read_timeout.
int HID_API_EXPORT HID_API_CALL hid_read(hid_device *dev, unsigned char *data, size_t length)
{
    bool nonBlocking = false;
    {
        State &s = State::instance();
        std::lock_guard<std::mutex> lock(s.mutex);
        nonBlocking = isLive(s, dev) && dev->nonBlocking;
    }
    return hid_read_timeout(dev, data, length, nonBlocking ? 0 : -1);
}

int HID_API_EXPORT HID_API_CALL hid_set_nonblocking(hid_device *dev, int nonblock)
{
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!isLive(s, dev)) {
        return -1;
    }
    // The flag affects both hid_read and hid_read_timeout, which force a zero timeout.
    dev->nonBlocking = nonblock != 0;
    return 0;
}

// Feature reports always fail with -1; a live handle also gets an error text for hid_error.
int HID_API_EXPORT HID_API_CALL hid_send_feature_report(hid_device *dev, const unsigned char *,
                                                        size_t)
{
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (isLive(s, dev)) {
        dev->lastError = L"Feature reports are not supported";
    }
    return -1;
}

int HID_API_EXPORT HID_API_CALL hid_get_feature_report(hid_device *dev, unsigned char *data,
                                                       size_t length)
{
    // Getting a feature report gets the same refusal as sending one.
    return hid_send_feature_report(dev, data, length);
}

int HID_API_EXPORT HID_API_CALL hid_get_input_report(hid_device *dev, unsigned char *data,
                                                     size_t length)
{
    // Input reports on request are refused the same way.
    return hid_send_feature_report(dev, data, length);
}

// A closed or unknown pointer is ignored, so closing twice does nothing. Any replies still queued
// are discarded with the handle, while the Device itself lives on in s.devices.
void HID_API_EXPORT HID_API_CALL hid_close(hid_device *dev)
{
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!isLive(s, dev)) {
        return;
    }
    s.handles.erase(dev);
    s.logLocked("closed " + dev->device->path);
    freeInfoStrings(dev->info);
    delete dev;
}

namespace {

// wcsncpy truncates or pads to maxlen, and the last slot is forced to a terminator; for example,
// maxlen 8 with "Virtual Headset" gives "Virtual". It returns -1 for a dead handle, a null buffer
// or a zero length.
int copyString(hid_device *dev, const wchar_t *text, wchar_t *string, size_t maxlen)
{
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!isLive(s, dev) || !string || maxlen == 0) {
        return -1;
    }
    std::wcsncpy(string, text ? text : L"", maxlen);
    string[maxlen - 1] = L'\0';
    return 0;
}

} // namespace

int HID_API_EXPORT_CALL hid_get_manufacturer_string(hid_device *dev, wchar_t *string, size_t maxlen)
{
    return copyString(dev, L"Virtual Headset", string, maxlen);
}

int HID_API_EXPORT_CALL hid_get_product_string(hid_device *dev, wchar_t *string, size_t maxlen)
{
    return copyString(dev, L"Virtual USB Headset", string, maxlen);
}

int HID_API_EXPORT_CALL hid_get_serial_number_string(hid_device *dev, wchar_t *string,
                                                     size_t maxlen)
{
    // The serial is copied under its own lock, which is released before copyString locks again; if
    // the handle is closed in between, copyString returns -1.
    std::wstring serial;
    {
        State &s = State::instance();
        std::lock_guard<std::mutex> lock(s.mutex);
        if (isLive(s, dev)) {
            serial = dev->device->serial;
        }
    }
    return copyString(dev, serial.c_str(), string, maxlen);
}

int HID_API_EXPORT_CALL hid_get_indexed_string(hid_device *dev, int, wchar_t *string, size_t maxlen)
{
    // Every indexed string comes back empty.
    return copyString(dev, L"", string, maxlen);
}

struct hid_device_info HID_API_EXPORT *HID_API_CALL hid_get_device_info(hid_device *dev)
{
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    // The pointer refers into the handle itself and stays valid only until hid_close.
    return isLive(s, dev) ? &dev->info : nullptr;
}

// A live handle reports its own lastError; a null or closed handle falls back to globalError,
// which is set by failed opens. An empty text reads as "Success".
HID_API_EXPORT const wchar_t *HID_API_CALL hid_error(hid_device *dev)
{
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (dev && isLive(s, dev)) {
        return dev->lastError.empty() ? L"Success" : dev->lastError.c_str();
    }
    return s.globalError.empty() ? L"Success" : s.globalError.c_str();
}

HID_API_EXPORT const struct hid_api_version *HID_API_CALL hid_version(void)
{
    // Reports the version of the hidapi header that this code was compiled against.
    static const hid_api_version version
        = {HID_API_VERSION_MAJOR, HID_API_VERSION_MINOR, HID_API_VERSION_PATCH};
    return &version;
}

HID_API_EXPORT const char *HID_API_CALL hid_version_str(void)
{
    return HID_API_VERSION_STR;
}

} // extern "C"
