#include "headsetctl/effects.h"

#include "settings/soundsettingskeys.h"

#include <QStringList>

namespace HeadsetCtl::Effects {

using HeadsetMessages::Environment;

const Effect (&all())[5]
{
    static const Effect effects[5] = {
        {"theater", SoundSettingsKeys::EffectValues[0], Environment::Theater},
        {"bathroom", SoundSettingsKeys::EffectValues[1], Environment::Bathroom},
        {"outdoor", SoundSettingsKeys::EffectValues[2], Environment::Outdoor},
        {"livingroom", SoundSettingsKeys::EffectValues[3], Environment::LivingRoom},
        {"none", SoundSettingsKeys::EffectValues[4], Environment::NoEffect},
    };
    return effects;
}

std::optional<Environment> fromCommandName(const QString &name)
{
    for (const Effect &effect : all()) {
        if (name.compare(QLatin1String(effect.commandName), Qt::CaseInsensitive) == 0) {
            return effect.environment;
        }
    }
    return std::nullopt;
}

std::optional<Environment> fromStoredName(const QString &name)
{
    for (const Effect &effect : all()) {
        if (name == QLatin1String(effect.storedName)) {
            return effect.environment;
        }
    }
    return std::nullopt;
}

QString commandNamesText()
{
    QStringList names;
    for (const Effect &effect : all()) {
        names << QString::fromLatin1(effect.commandName);
    }
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

} // namespace HeadsetCtl::Effects
