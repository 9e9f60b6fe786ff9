// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/headsetprotocol.h"

#include <QString>

#include <optional>

// The sound environments under the two names they go by: the word typed on the command line
// and the value the effect page stores under Effect/currentEffect. Both come from the
// protocol's one table of environments.
namespace HeadsetCtl::Effects {

// Case-insensitive: people type "Theater" as often as "theater".
inline std::optional<HeadsetProtocol::Environment> fromCommandName(const QString &name)
{
    return HeadsetProtocol::fromCommandName(name);
}

// Case-sensitive, as the effect page compares what it loads: "TheaterEffect" is no effect.
inline std::optional<HeadsetProtocol::Environment> fromStoredName(const QString &name)
{
    return HeadsetProtocol::fromStoredName(name);
}

// "theater, bathroom, outdoor, livingroom or none"
QString commandNamesText();

} // namespace HeadsetCtl::Effects
