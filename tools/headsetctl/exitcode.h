// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What headsetctl tells its caller. Scripts branch on these, so the numbers never change.
namespace HeadsetCtl {

enum ExitCode {
    ExitSuccess = 0,
    ExitUsage = 2, // bad command, option or argument; nothing was sent
    ExitNoHeadset = 3, // no USB HID device of vendor 0x3206
    ExitOpenRefused = 4, // found but not opened (permission denied: the udev rule)
    ExitWriteFailed = 5, // a report did not go out; for version also: no answer
    ExitNoBus = 6, // watch: the session bus cannot be reached
    // What only the running program knows or does (a toggle, a relative volume, the active
    // profile, the system volume, a channel level) while it does not run, or a state it
    // does not know yet; nothing was sent
    ExitNeedsProgram = 7,
    ExitProfile = 8, // no such profile, a damaged one, or one that could not be written
};

} // namespace HeadsetCtl
