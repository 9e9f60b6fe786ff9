// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

class QTextStream;

// headsetctl as a function, so that tests run its commands in-process against the virtual
// headset. Needs a QCoreApplication; shows no window and needs no display.
namespace HeadsetCtl {

// `arguments` without the program name. Returns the exit status (see exitcode.h).
int run(const QStringList &arguments, QTextStream &out, QTextStream &err);

} // namespace HeadsetCtl
