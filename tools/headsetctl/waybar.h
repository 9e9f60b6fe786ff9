// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>

// `headsetctl watch --format waybar`: the status as one object for a status bar's custom
// module (waybar's "return-type": "json"): "text" (shown), "alt" (picks the icon), "tooltip",
// "class" (CSS classes) and "percentage" (the speaker's volume, when known).
namespace HeadsetCtl::Waybar {

// `status` is what 'status --json' reports (StatusReport's members).
//   text        the active profile, else the environment, else "custom"; "" (the module
//               hides) when the program does not run or no headset is connected
//   alt         "stopped", "disconnected", "mic-muted", "surround" or "stereo"
//   class       a list: that state, plus "surround", "mic-muted", "noise-cancelling" and
//               "profile" where they hold
QJsonObject fromStatus(const QJsonObject &status);

} // namespace HeadsetCtl::Waybar
