// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "headsetctl/commandline.h"
#include "headsetctl/commandresult.h"

#include <QString>
#include <QStringList>

// `headsetctl profile list|apply NAME|save NAME|delete NAME|rename OLD NEW|next|prev`: through
// the running program when it runs (so its window and tray follow), else on the profile files
// directly where that can be done: listing, deleting, renaming, and applying (the profile's
// messages sent through the device link). Saving and stepping need the program: only it knows
// the current settings and the active profile.
namespace HeadsetCtl {

class BusClient;

bool parseProfileCommand(const QString &command, const QStringList &arguments,
                         Invocation &invocation, QString &error);

CommandResult runProfileCommand(const Invocation &invocation, BusClient *program);

} // namespace HeadsetCtl
