// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The device link traces every step to Qt's debug stream, which is noise on a terminal:
// headsetctl shows it only with --verbose.
namespace HeadsetCtl::LogFilter {

// Installs the process's message handler (main does, once).
void install();
void setVerbose(bool verbose);

} // namespace HeadsetCtl::LogFilter
