// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/pageoperation.h"

class CMainControl;

// The two checks a page makes before it sends to the headset, with the box a click raises
// when one fails (never with Feedback::Quiet).
namespace PageDevice {

// The connection flag: NotConnected, after telling the user "device is not connected..",
// while the headset is away; Sent otherwise (the caller goes on to send). Quietly, a flag
// that is down after the node was refused says OpenFailed, and a last open that failed with
// the flag up is checked by opening (checkOpen).
OperationResult checkConnected(CMainControl *control, Feedback feedback);

// Opens the headset afresh without waiting for the queue worker (a headset it is busy with
// counts as open): NotConnected when it is absent, OpenFailed when it refused; Sent when the
// caller may send.
OperationResult checkOpen(CMainControl *control, Feedback feedback);

} // namespace PageDevice
