// SPDX-License-Identifier: GPL-3.0-or-later
// Set-up from the environment, for when the library is preloaded under the real program:
//
//   VHS_ATTACHED=1|0          headset plugged in at start (default 1)
//   VHS_PID=4000[,4001...]    product IDs in hex, one device each (default 4000)
//   VHS_PATH_STYLE=hidraw|windows   /dev/hidrawN or \\?\hid#vid_3206&pid_XXXX... (default hidraw)
//   VHS_PATH=p1[;p2...]       explicit device paths, overriding the style per device
//   VHS_OPEN=ok|refuse|denied
//   VHS_WRITES=ok|fail
//   VHS_REPLY=now|late:MS|short|never
//   VHS_UNPLUG_AFTER=N        unplug after N more writes
//   VHS_VERSION=text          the version reply
//   VHS_LOG=path|-            decoded report log (preloaded default:
//   $TMPDIR/virtual-headset-PID.log);
//                             processes may share one, each line carries its writer's pid
//   VHS_SHARE=path            input reports shared by every process naming the file: each reply
//                             reaches every open handle of all of them, as hidraw does
//   VHS_CONTROL=path          a file of KEY=VALUE lines with the keys above, re-read whenever it
//                             changes, so a test can unplug the headset of a running program
//
// A bad value is reported on stderr and ignored; the simulator never stops the program.

#include "virtual-headset/headsetstate.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

namespace VirtualHeadset {
namespace {

struct DeviceList
{
    std::vector<std::uint16_t> productIds {0x4000};
    std::vector<std::string> paths;
    PathStyle style = PathStyle::Hidraw;
};

// Guarded by State::mutex, like everything the keys change.
DeviceList &deviceList()
{
    static DeviceList *list = new DeviceList;
    return *list;
}

std::vector<std::string> split(const std::string &text, char separator)
{
    std::vector<std::string> parts;
    std::stringstream stream(text);
    std::string part;
    while (std::getline(stream, part, separator)) {
        if (!part.empty()) {
            parts.push_back(part);
        }
    }
    return parts;
}

void complain(const std::string &key, const std::string &value)
{
    std::fprintf(stderr, "virtual-headset: ignoring %s=%s\n", key.c_str(), value.c_str());
}

void attachListLocked(State &s)
{
    const DeviceList &list = deviceList();
    for (std::size_t i = 0; i < list.productIds.size(); ++i) {
        DeviceSpec headset;
        headset.productId = list.productIds[i];
        headset.style = list.style;
        if (i < list.paths.size()) {
            headset.path = list.paths[i];
        }
        s.attachLocked(headset);
    }
}

// Applies one key; `mutex` held.
void applyLocked(State &s, const std::string &key, const std::string &value)
{
    DeviceList &list = deviceList();
    if (key == "VHS_ATTACHED") {
        if (value == "1") {
            if (s.devices.empty()) {
                attachListLocked(s);
            }
        } else if (value == "0") {
            s.unplugLocked();
        } else {
            complain(key, value);
        }
    } else if (key == "VHS_PID") {
        std::vector<std::uint16_t> ids;
        for (const std::string &part : split(value, ',')) {
            char *end = nullptr;
            const unsigned long id = std::strtoul(part.c_str(), &end, 16);
            if (*end || id > 0xFFFF) {
                complain(key, value);
                return;
            }
            ids.push_back(std::uint16_t(id));
        }
        if (ids.empty()) {
            complain(key, value);
            return;
        }
        list.productIds = ids;
    } else if (key == "VHS_PATH_STYLE") {
        if (value == "hidraw") {
            list.style = PathStyle::Hidraw;
        } else if (value == "windows") {
            list.style = PathStyle::Windows;
        } else {
            complain(key, value);
        }
    } else if (key == "VHS_PATH") {
        list.paths = split(value, ';');
    } else if (key == "VHS_OPEN") {
        if (value == "ok") {
            s.settings.openMode = OpenMode::Ok;
        } else if (value == "refuse") {
            s.settings.openMode = OpenMode::Refuse;
        } else if (value == "denied") {
            s.settings.openMode = OpenMode::Denied;
        } else {
            complain(key, value);
        }
    } else if (key == "VHS_WRITES") {
        if (value == "ok" || value == "fail") {
            s.settings.writesFail = value == "fail";
        } else {
            complain(key, value);
        }
    } else if (key == "VHS_REPLY") {
        if (value == "now") {
            s.settings.replyMode = ReplyMode::Now;
        } else if (value == "short") {
            s.settings.replyMode = ReplyMode::Short;
        } else if (value == "never") {
            s.settings.replyMode = ReplyMode::Never;
        } else if (value.rfind("late:", 0) == 0) {
            char *end = nullptr;
            const long ms = std::strtol(value.c_str() + 5, &end, 10);
            if (*end || ms < 0 || value.size() == 5) {
                complain(key, value);
                return;
            }
            s.settings.replyMode = ReplyMode::Late;
            s.settings.lateMs = int(ms);
        } else {
            complain(key, value);
        }
    } else if (key == "VHS_UNPLUG_AFTER") {
        char *end = nullptr;
        const long writes = std::strtol(value.c_str(), &end, 10);
        if (*end || value.empty() || writes < 0) {
            complain(key, value);
            return;
        }
        s.settings.unplugAfter = int(writes);
    } else if (key == "VHS_VERSION") {
        s.settings.version = value;
    } else if (key == "VHS_LOG") {
        s.setLogPathLocked(value);
    } else if (key == "VHS_SHARE") {
        s.shareInputLocked(value);
    } else if (key != "VHS_CONTROL") {
        complain(key, value);
    }
}

const char *const Keys[] = {
    // Device list first, so that VHS_ATTACHED plugs in what they describe; the log first of
    // all, so that it shows the attach.
    "VHS_LOG",    "VHS_SHARE", "VHS_PID",          "VHS_PATH_STYLE", "VHS_PATH",     "VHS_OPEN",
    "VHS_WRITES", "VHS_REPLY", "VHS_UNPLUG_AFTER", "VHS_VERSION",    "VHS_ATTACHED",
};

std::string &controlPath()
{
    static std::string *path = new std::string;
    return *path;
}

std::string describeLocked(const State &s)
{
    const Settings &settings = s.settings;
    const char *open = settings.openMode == OpenMode::Ok ? "ok"
        : settings.openMode == OpenMode::Refuse          ? "refuse"
                                                         : "denied";
    std::string reply = settings.replyMode == ReplyMode::Now ? "now"
        : settings.replyMode == ReplyMode::Short             ? "short"
        : settings.replyMode == ReplyMode::Never             ? "never"
                                                 : "late:" + std::to_string(settings.lateMs);
    return std::string("virtual headset ready in ") + program_invocation_short_name + " (pid "
        + std::to_string(getpid()) + "): " + std::to_string(s.devices.size()) + " device(s), open "
        + open + ", writes " + (settings.writesFail ? "fail" : "ok") + ", reply " + reply
        + ", version \"" + settings.version + "\"";
}

bool preloaded()
{
    const char *preload = std::getenv("LD_PRELOAD");
    return preload
        && (std::strstr(preload, "virtual_headset") || std::strstr(preload, "virtual-headset"));
}

void configureFromEnvironment()
{
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    const bool underProgram = preloaded();
    std::string log;
    if (const char *value = std::getenv("VHS_LOG")) {
        log = value;
    } else if (underProgram) {
        const char *tmp = std::getenv("TMPDIR");
        log = std::string(tmp && *tmp ? tmp : "/tmp") + "/virtual-headset-"
            + std::to_string(getpid()) + ".log";
    }
    if (!log.empty()) {
        s.setLogPathLocked(log);
    }
    for (const char *key : Keys) {
        if (std::strcmp(key, "VHS_LOG") == 0) {
            continue;
        }
        const char *value = std::getenv(key);
        if (value) {
            applyLocked(s, key, value);
        } else if (std::strcmp(key, "VHS_ATTACHED") == 0) {
            applyLocked(s, key, "1");
        }
    }
    if (const char *control = std::getenv("VHS_CONTROL")) {
        controlPath() = control;
    }
    s.logLocked(describeLocked(s));
    if (underProgram) {
        std::fprintf(stderr,
                     "virtual-headset (%s): simulated headset in place of hidapi; "
                     "decoded reports go to %s\n",
                     program_invocation_short_name, log == "-" ? "stderr" : log.c_str());
    }
}

// Runs when the library is loaded, in a test as under LD_PRELOAD. Nothing could catch what it
// throws there; an allocation failing this early ends the process either way.
// NOLINTNEXTLINE(bugprone-throwing-static-initialization)
[[maybe_unused]] const bool configured = (configureFromEnvironment(), true);

} // namespace

void pollControlFile()
{
    static std::mutex pollMutex;
    static struct timespec seenTime = {0, 0};
    static off_t seenSize = -1;

    std::lock_guard<std::mutex> pollLock(pollMutex);
    const std::string &path = controlPath();
    if (path.empty()) {
        return;
    }
    struct stat info;
    if (::stat(path.c_str(), &info) != 0) {
        return;
    }
    if (info.st_mtim.tv_sec == seenTime.tv_sec && info.st_mtim.tv_nsec == seenTime.tv_nsec
        && info.st_size == seenSize) {
        return;
    }
    seenTime = info.st_mtim;
    seenSize = info.st_size;

    std::ifstream file(path);
    std::string line;
    State &s = State::instance();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.logLocked("control file changed: " + path);
    while (std::getline(file, line)) {
        const std::size_t equals = line.find('=');
        if (line.empty() || line[0] == '#' || equals == std::string::npos) {
            continue;
        }
        applyLocked(s, line.substr(0, equals), line.substr(equals + 1));
    }
}

} // namespace VirtualHeadset
