// SPDX-License-Identifier: GPL-3.0-or-later
#include "headsetctl/configapply.h"

#include "device/headsetmessages.h"
#include "headsetctl/effects.h"
#include "settings/configfile.h"
#include "settings/soundsettingskeys.h"

#include <algorithm>
#include <memory>

namespace HeadsetCtl {
namespace {

using SoundSettingsKeys::BandKeys;
using SoundSettingsKeys::EffectGroup;
using SoundSettingsKeys::EffectKey;
using SoundSettingsKeys::EqualizerGroup;
static_assert(SoundSettingsKeys::BandCount == HeadsetMessages::BandCount);

bool hasGroup(QSettings &settings, const QString &name)
{
    const QStringList groups = settings.childGroups();
    return std::any_of(groups.cbegin(), groups.cend(), [&](const QString &group) {
        return group.compare(name, Qt::CaseInsensitive) == 0;
    });
}

// The file's text; a missing or unreadable file is an error here, where the program would
// quietly read it as empty and the user would get a flat curve. "-" is standard input,
// and a pipe (/dev/stdin, <(...)) is read to its end.
bool readText(const QString &path, const QString &shown, QByteArray &text, QString &error)
{
    ConfigFile::ReadError why;
    if (ConfigFile::readFile(path, text, why, ConfigFile::Source::FileOrPipe)) {
        return true;
    }
    error = ConfigFile::readErrorText(why, shown, ConfigFile::Wording::CommandLine,
                                      ConfigFile::Source::FileOrPipe);
    return false;
}

} // namespace

bool readConfigToApply(const QString &path, ConfigToApply &result, QString &error)
{
    result = ConfigToApply();
    const QString shown = path == QLatin1String("-") ? QStringLiteral("standard input")
                                                     : QStringLiteral("'%1'").arg(path);
    QByteArray text;
    if (!readText(path, shown, text, error)) {
        return false;
    }
    const std::unique_ptr<QSettings> settings(ConfigFile::fromText(text));
    const bool hasEqualizer = hasGroup(*settings, QLatin1String(EqualizerGroup));
    const bool hasEffect = hasGroup(*settings, QLatin1String(EffectGroup));
    if (!hasEqualizer && !hasEffect) {
        error = QStringLiteral("%1 holds no [Equalizer] or [Effect] group; is it a "
                               "config.ini saved by Headset Companion?")
                    .arg(shown);
        return false;
    }

    HeadsetMessages::Gains gains {};
    QStringList gainNotes;
    ConfigFile::beginGroup(settings.get(), QLatin1String(EqualizerGroup));
    for (int band = 0; band < HeadsetMessages::BandCount; ++band) {
        const QString key = QLatin1String(BandKeys[band]);
        const QVariant stored = ConfigFile::value(settings.get(), key);
        // The same conversion the equalizer page applies before its slider clamps.
        bool isNumber = false;
        const qint64 value = stored.isValid() ? ConfigFile::toInteger(stored, &isNumber) : 0;
        const int gain
            = int(std::clamp<qint64>(value, HeadsetMessages::MinGain, HeadsetMessages::MaxGain));
        gains[size_t(band)] = gain;
        const QString where = QStringLiteral("Equalizer/%1").arg(key);
        if (stored.isValid() && !isNumber) {
            // "1,2" comes back from the INI reader as a list.
            const QString text = stored.type() == QVariant::StringList
                ? stored.toStringList().join(QLatin1Char(','))
                : stored.toString();
            gainNotes << QStringLiteral("%1 '%2' is not a whole number; read as 0, as the "
                                        "program does")
                             .arg(where, text);
        } else if (gain != value) {
            gainNotes << QStringLiteral("%1 %2 is beyond -12..12; read as %3, as the "
                                        "program does")
                             .arg(where)
                             .arg(value)
                             .arg(gain);
        }
    }
    settings->endGroup();

    ConfigFile::beginGroup(settings.get(), QLatin1String(EffectGroup));
    const QString effectName
        = ConfigFile::value(settings.get(), QLatin1String(EffectKey), QString()).toString();
    settings->endGroup();

    if (const auto environment = Effects::fromStoredName(effectName)) {
        result.messages << HeadsetMessages::equalizer(
            HeadsetMessages::environmentGains(*environment));
        result.environment = environment;
    } else if (!effectName.isEmpty()) {
        result.notes << QStringLiteral("Effect/currentEffect '%1' names no effect (the program "
                                       "compares it letter for letter); sending the equalizer only")
                            .arg(effectName);
    }
    // Without the group the program would show a flat curve, but it would send nothing
    // (its sliders start flat); sending one here would wipe out the effect just sent.
    if (hasEqualizer) {
        result.messages << HeadsetMessages::equalizer(gains);
        result.gains = gains;
        result.notes << gainNotes;
    }
    if (result.messages.isEmpty()) {
        error = QStringLiteral("%1 holds no [Equalizer] group and its [Effect] names no "
                               "effect: nothing to send")
                    .arg(shown);
        return false;
    }
    return true;
}

} // namespace HeadsetCtl
