// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "headsetctl/commandline.h"
#include "headsetctl/commandresult.h"

#include <QString>
#include <QStringList>

// The commands a key binding wants: the equalizer presets, a channel level, the default
// microphone's and speaker's volume and mute, and the toggles and steps (surround toggle, enc
// toggle, effect next|prev, mic mute toggle, volume +N/-N), which need the state only the
// running program knows.
namespace HeadsetCtl {

class BusClient;

// True when `command` with `arguments` is one of these (`error` then says what is wrong
// with it, if anything); false leaves the command to the other parsers.
bool parseQuickCommand(const QString &command, const QStringList &arguments, Invocation &invocation,
                       QString &error);

// An Action::State command, through the running program (null: it does not run).
CommandResult runStateCommand(const Invocation &invocation, BusClient *program);

// Why `invocation` (one that needs the running program) cannot be done without it.
QString needsProgramText(const Invocation &invocation);

} // namespace HeadsetCtl
