// SPDX-License-Identifier: GPL-3.0-or-later
#include "device/headsetprotocol.h"

namespace HeadsetProtocol {

// The table is in enum order, so an environment is its own index; checked once here rather
// than searched on every lookup.
static_assert(
    [] {
        for (int i = 0; i < EnvironmentCount; ++i) {
            if (int(Environments[size_t(i)].environment) != i) {
                return false;
            }
        }
        return true;
    }(),
    "HeadsetProtocol::Environments must list the environments in enum order");

static_assert(Composite::ClosingPayload == 6 && Composite::MaxLength == 46,
              "the composite message's layout changed");

const EnvironmentEntry &environmentEntry(Environment environment)
{
    return Environments[size_t(environment)];
}

std::optional<Environment> fromCommandName(const QString &name)
{
    for (const EnvironmentEntry &entry : Environments) {
        if (name.compare(QLatin1String(entry.commandName), Qt::CaseInsensitive) == 0) {
            return entry.environment;
        }
    }
    return std::nullopt;
}

std::optional<Environment> fromStoredName(const QString &name)
{
    for (const EnvironmentEntry &entry : Environments) {
        if (name == QLatin1String(entry.storedName)) {
            return entry.environment;
        }
    }
    return std::nullopt;
}

} // namespace HeadsetProtocol
