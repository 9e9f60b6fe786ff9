// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

namespace IniCodec {

// The next logical line of `data` from `pos`, as Qt's INI reader splits the text: leading
// blanks, blank lines and whole-line comments skipped; a backslash carries the line over its
// end; a line break, or a ';' outside quotes, ends it. `equalsPos` is its first '=' outside
// quotes, or -1. False at the end of the text.
bool readLine(const QByteArray &data, int &pos, int &lineStart, int &lineLength, int &equalsPos);

} // namespace IniCodec
