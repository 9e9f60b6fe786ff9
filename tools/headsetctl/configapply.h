// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/headsetmessages.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// `headsetctl apply FILE` ("-": standard input): the sound settings of a config.ini turned into the
// messages that put them into the headset.
namespace HeadsetCtl {

struct ConfigToApply
{
    // In sending order: the stored effect's curve (when Effect/currentEffect names one),
    // then the Equalizer group's curve (when the file has the group). Both are full equalizer
    // messages and the later one replaces the earlier in the headset, so the Equalizer group is
    // what stays in force: the curve the program leaves in the headset after loading the same file
    // (its effect page only marks the stored button on load and sends nothing).
    QList<QByteArray> messages;
    // Values the program reads differently from what the file says (clamped gains, text
    // that is no number, an effect name of another spelling), for the user to know.
    QStringList notes;
    // What the messages carry, for the running program's typed calls: the stored effect
    // (when it names one) and the Equalizer group's curve (when the file has the group).
    std::optional<HeadsetMessages::Environment> environment;
    std::optional<HeadsetMessages::Gains> gains;
};

// Reads the group Equalizer (keys slider32Hz .. slider16000Hz, as the equalizer page loads
// them: a missing key or text that is no whole number reads 0, a number beyond -12..12 is
// clamped) and Effect/currentEffect, with group and key names matched without regard to
// letter case. False, with `error` naming the file and the reason, when the file cannot be
// read or gives nothing to send (neither group, or an [Effect] alone that names no effect).
bool readConfigToApply(const QString &path, ConfigToApply &result, QString &error);

} // namespace HeadsetCtl
