// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// Where the program keeps its config.ini.
namespace ConfigFile {

// Where the program's config.ini is written: beside the executable for portable use (the
// build tree, an unpacked copy), when a config.ini there is writable by the current user,
// or none exists and the directory is the user's own; never beside an installed copy (an
// executable in bin/ beside share/headset-companion/, whoever runs it). Otherwise in the
// per-user configuration directory, <config>/headset-companion/config.ini.
QString defaultPath();

// Where the program's settings are read from: defaultPath() when that file exists, else a
// config.ini beside the executable that the user may read but not write (left there by a
// run as root, or shipped with the program), else defaultPath().
QString loadPath();

// Whether two paths name the same place (after making them absolute; links not followed).
bool samePath(const QString &a, const QString &b);

// Tests stand in for the directory of the running executable; an empty string restores it.
void setApplicationDirForTesting(const QString &dir);

} // namespace ConfigFile
