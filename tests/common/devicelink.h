// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The device link the suites drive the headset's connection through: CMainControl's, as
// main() composes it for the program. Link `hc_test_support` (or hc_model) and include this.
//
//   TestSupport::setHeadsetConnected(false);   // the headset gone, as far as the program knows
//   HeadsetModel model(&TestSupport::deviceLink());
//
// No suite writes the transport's connection flag by hand: what the link does is what the
// window, the bus and the pages see.

#include "device/cmaincontrol.h"
#include "model/headsetlink.h"

namespace TestSupport {

inline ControlLink &deviceLink()
{
    static ControlLink link(CMainControl::getInstance());
    return link;
}

// Raises or drops the connection as the device presence does when the headset comes or goes.
inline void setHeadsetConnected(bool connected)
{
    deviceLink().setConnected(connected);
}

} // namespace TestSupport
