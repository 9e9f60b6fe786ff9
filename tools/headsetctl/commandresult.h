// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "headsetctl/headsetlink.h"

#include <QJsonObject>
#include <QString>

namespace HeadsetCtl {

// What a command that is worked out here ends with: the exit status and its message, the
// members it adds to --json's object, and what it prints for a person.
struct CommandResult
{
    LinkResult link;
    QJsonObject fields;
    QString text;
};

} // namespace HeadsetCtl
