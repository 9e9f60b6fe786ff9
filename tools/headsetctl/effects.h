#pragma once

#include "device/headsetmessages.h"

#include <QString>

#include <optional>

// The sound environments under the two names they go by: the word typed on the command line
// and the value the effect page stores under Effect/currentEffect.
namespace HeadsetCtl::Effects {

struct Effect {
    const char *commandName;   // "theater"
    const char *storedName;    // "theaterEffect"
    HeadsetMessages::Environment environment;
};

// In the order the help lists them.
const Effect (&all())[5];

// Case-insensitive: people type "Theater" as often as "theater".
std::optional<HeadsetMessages::Environment> fromCommandName(const QString &name);

// Case-sensitive, as the effect page compares what it loads: "TheaterEffect" is no effect.
std::optional<HeadsetMessages::Environment> fromStoredName(const QString &name);

// "theater, bathroom, outdoor, livingroom or none"
QString commandNamesText();

} // namespace HeadsetCtl::Effects
