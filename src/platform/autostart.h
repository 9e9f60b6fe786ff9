// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Start at login, the freedesktop way: an entry in $XDG_CONFIG_HOME/autostart (by default
// ~/.config/autostart), named after the application ID, that the session starts at login.
// Whether the program starts at login is whether that entry exists, also under the name
// older versions used (headset-companion.desktop).
namespace Autostart {

// Where the entry is (or would be).
QString entryPath();

bool isEnabled();

// Writes the entry that starts `program` with --hidden, or removes it; either way an entry
// under the old name goes. On failure returns false with `error` saying why; the entry is
// then as it was.
bool setEnabled(bool enabled, const QString &program, QString *error);

// An entry under the old name becomes one under the new name that starts `program`, keeping
// whether the desktop had switched it off; nothing happens without one. False with `error`
// on failure.
bool moveLegacyEntry(const QString &program, QString *error);

// The Exec value that starts `program` with --hidden, quoted and escaped as desktop entries
// require, so that any path reads back as itself.
QString execValue(const QString &program);

} // namespace Autostart
