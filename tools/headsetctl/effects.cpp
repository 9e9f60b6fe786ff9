// SPDX-License-Identifier: GPL-3.0-or-later
#include "headsetctl/effects.h"

#include <QStringList>

namespace HeadsetCtl::Effects {

QString commandNamesText()
{
    QStringList names;
    for (const HeadsetProtocol::EnvironmentEntry &entry : HeadsetProtocol::Environments) {
        names << QString::fromLatin1(entry.commandName);
    }
    // Environments must hold at least one entry, as takeLast needs one; for entries a, b and c the
    // join gives "a, b" and the result "a, b or c".
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

} // namespace HeadsetCtl::Effects
