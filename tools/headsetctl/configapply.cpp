#include "headsetctl/configapply.h"

#include "settings/configfile.h"
#include "headsetctl/effects.h"
#include "device/headsetmessages.h"
#include "settings/soundsettingskeys.h"

#include <QFile>
#include <QFileInfo>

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

// Whether `path` can be read at all; QSettings would quietly read a missing or unreadable
// file as empty, and the user would get a flat curve instead of an error.
bool checkReadable(const QString &path, QString &error)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        error = QStringLiteral("cannot read '%1': no such file").arg(path);
        return false;
    }
    if (info.isDir()) {
        error = QStringLiteral("cannot read '%1': it is a folder").arg(path);
        return false;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read '%1': %2").arg(path, file.errorString());
        return false;
    }
    return true;
}

} // namespace

bool readConfigToApply(const QString &path, ConfigToApply &result, QString &error)
{
    result = ConfigToApply();
    if (!checkReadable(path, error)) {
        return false;
    }
    const std::unique_ptr<QSettings> settings(ConfigFile::open(path));
    const bool hasEqualizer = hasGroup(*settings, QLatin1String(EqualizerGroup));
    const bool hasEffect = hasGroup(*settings, QLatin1String(EffectGroup));
    if (!hasEqualizer && !hasEffect) {
        error = QStringLiteral("'%1' holds no [Equalizer] or [Effect] group; is it a "
                               "config.ini saved by Headset Companion?")
                    .arg(path);
        return false;
    }

    HeadsetMessages::Gains gains{};
    QStringList gainNotes;
    ConfigFile::beginGroup(settings.get(), QLatin1String(EqualizerGroup));
    for (int band = 0; band < HeadsetMessages::BandCount; ++band) {
        const QString key = QLatin1String(BandKeys[band]);
        const QVariant stored = ConfigFile::value(settings.get(), key);
        // The same conversion the equalizer page applies before its slider clamps.
        bool isNumber = false;
        const int value = stored.isValid() ? stored.toInt(&isNumber) : 0;
        const int gain = std::clamp(value, HeadsetMessages::MinGain, HeadsetMessages::MaxGain);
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
    const QString effectName =
        ConfigFile::value(settings.get(), QLatin1String(EffectKey), QString()).toString();
    settings->endGroup();

    if (const auto environment = Effects::fromStoredName(effectName)) {
        result.messages << HeadsetMessages::equalizer(HeadsetMessages::environmentGains(*environment));
    } else if (!effectName.isEmpty()) {
        result.notes << QStringLiteral("Effect/currentEffect '%1' names no effect (the program "
                                       "compares it letter for letter); sending the equalizer only")
                            .arg(effectName);
    }
    // Without the group the program would show a flat curve, but it would send nothing
    // (its sliders start flat); sending one here would wipe out the effect just sent.
    if (hasEqualizer) {
        result.messages << HeadsetMessages::equalizer(gains);
        result.notes << gainNotes;
    }
    if (result.messages.isEmpty()) {
        error = QStringLiteral("'%1' holds no [Equalizer] group and its [Effect] names no "
                               "effect: nothing to send")
                    .arg(path);
        return false;
    }
    return true;
}

} // namespace HeadsetCtl
