// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSettings>
#include <QString>

#include <functional>

// Writing the settings to their file, so that a save either happens in full or leaves the
// file as it was.
namespace ConfigFile {

// Writes every key of `settings` (an object of open()) to its file now and tells whether
// they reached the disk. On failure the previous file is left as it was and `error` (if
// given) says why, in words for the user. A missing directory on the way to the file is
// created first. A symlink is written through to its target; a target the user may not
// write is refused. A file with other hard links is rewritten in place so that they all
// keep sharing it, with its old text kept aside until the new one is synced. The file
// keeps its mode, its owner and (where the user may set it) its group; a new one follows
// the umask. What saves cut short by a kill left is cleared away, and a file one of them
// was rewriting gets its old text back.
bool commit(QSettings *settings, QString *error = nullptr);

// The save flow: `write` fills a settings object that starts as a copy of the file at
// `path` (for the program's own file, defaultPath(), not yet written: of loadPath()), and
// the file is replaced only when all of it was written, as commit() does. On failure the
// file is as it was and `error` says why. `savedTo` (if given) receives the file written.
bool save(const QString &path, const std::function<void(QSettings *)> &write,
          QString *error = nullptr, QString *savedTo = nullptr);

} // namespace ConfigFile
