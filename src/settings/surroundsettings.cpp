// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/surroundsettings.h"

#include "settings/configfile.h"
#include "settings/soundsettingskeys.h"

#include <QSettings>
#include <QStringList>

#include <cmath>

namespace {

float coordinate(const QString &text)
{
    bool ok = false;
    // The text is trimmed, so " 3.5" still parses.
    const float value = text.trimmed().toFloat(&ok);
    // Text that does not parse, infinity and NaN all become 0.
    return ok && std::isfinite(value) ? value : 0.0f;
}

QString channelKey(int channel)
{
    // channel indexes the eight-entry channel table, so it must lie in 0 to SurroundChannelCount -
    // 1.
    return QString::fromLatin1(SoundSettingsKeys::SurroundChannels[channel]);
}

QString levelKey(int channel)
{
    // For example, channel 1 gives "channleL".
    return QLatin1String(SoundSettingsKeys::SurroundLevelPrefix) + channelKey(channel);
}

} // namespace

SurroundSettings SurroundSettings::read(QSettings *settings)
{
    SurroundSettings result;
    // Groups and keys match without regard to letter case; this is the spelling the loader
    // has always asked for.
    ConfigFile::beginGroup(settings, QStringLiteral("7.1Soundsurround"));
    // Only keys count, not subgroups, so a group with no keys reads as absent and the vectors stay
    // empty.
    result.groupFound = !settings->childKeys().isEmpty();
    if (!result.groupFound) {
        settings->endGroup();
        return result;
    }
    for (int channel = 0; channel < SoundSettingsKeys::SurroundChannelCount; ++channel) {
        // An unquoted "x, y" written by hand comes back from the INI reader as a list.
        const QVariant stored
            = ConfigFile::value(settings, channelKey(channel), QStringLiteral("0, 0"));
        // For example, the stored list ["1.5", "-2"] joins to "1.5,-2" and reads as (1.5, -2).
        result.positions.append(parsePosition(stored.type() == QVariant::StringList
                                                  ? stored.toStringList().join(QLatin1Char(','))
                                                  : stored.toString()));
        result.levels.append(ConfigFile::readInt(settings, levelKey(channel), 0));
    }
    // A missing switch key reads 0, which is off.
    result.switchedOn
        = ConfigFile::value(settings, QString::fromLatin1(SoundSettingsKeys::SurroundSwitchKey), 0)
              .toBool();
    // Both return paths close the group opened above.
    settings->endGroup();
    return result;
}

void SurroundSettings::write(QSettings *settings) const
{
    // The case-folding writers: a group or key a Windows copy spelt differently is
    // overwritten, not doubled.
    ConfigFile::beginGroup(settings, QString::fromLatin1(SoundSettingsKeys::SurroundGroup));
    ConfigFile::setValue(settings, QString::fromLatin1(SoundSettingsKeys::SurroundSwitchKey),
                         switchedOn ? 1 : 0);
    for (int channel = 0; channel < SoundSettingsKeys::SurroundChannelCount; ++channel) {
        // QVector::value() returns (0, 0) and 0 past the end, so settings with short or empty
        // vectors still write all eight channels.
        ConfigFile::setValue(settings, channelKey(channel), positionText(positions.value(channel)));
        ConfigFile::setValue(settings, levelKey(channel), levels.value(channel));
    }
    settings->endGroup();
}

QPointF SurroundSettings::parsePosition(const QString &text)
{
    // Parts after the second are ignored: "1,2,3" reads (1, 2).
    const QStringList parts = text.split(QLatin1Char(','));
    const float x = coordinate(parts.value(0));
    const float y = parts.size() > 1 ? coordinate(parts.at(1)) : 0.0f;
    return QPointF(x, y);
}

QString SurroundSettings::positionText(const QPointF &position)
{
    // Six significant digits: (0.5, -12) gives "0.5, -12", but 1234567 gives "1.23457e+06", which
    // reads back as 1234570.
    return QString::number(position.x(), 'g', 6) + QStringLiteral(", ")
        + QString::number(position.y(), 'g', 6);
}
