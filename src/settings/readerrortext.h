// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/filesafety.h"

#include <QString>

namespace ConfigFile {

// Who reads the text: the program's boxes (translated sentences) or headsetctl's standard
// error (plain English, lower case, as its other messages).
enum class Wording { Window, CommandLine };

// Why the file `shown` (already in the form the reader should see) could not be read, in
// words. For the command line, "not a regular file" is worded for `source`, which there may
// also be a pipe.
QString readErrorText(const FileSafety::ReadError &error, const QString &shown, Wording wording,
                      FileSafety::Source source = FileSafety::Source::RegularFile);

} // namespace ConfigFile
