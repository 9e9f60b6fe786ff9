// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What `headsetctl --help` and `headsetctl help COMMAND` print.
namespace HeadsetCtl::HelpText {

// The commands, in the order the overview lists them ("help" included).
QStringList topics();
bool isTopic(const QString &command);

// The overview for an empty topic, otherwise the help of that command.
QString text(const QString &topic);

} // namespace HeadsetCtl::HelpText
