#include "pages/surroundsettings.h"

#include "pages/soundsurround.h"
#include "pages/surroundgeometry.h"
#include "settings/configfile.h"

#include <QSettings>
#include <QStringList>

SurroundSettings SurroundSettings::read(QSettings *settings)
{
    SurroundSettings result;
    // Written as "7.1SoundSurround": groups and keys match without regard to letter case.
    ConfigFile::beginGroup(settings, QStringLiteral("7.1Soundsurround"));
    result.groupFound = !settings->childKeys().isEmpty();
    if (!result.groupFound) {
        settings->endGroup();
        return result;
    }
    for (const QString &name : soundSurround::channelNames()) {
        // An unquoted "x, y" written by hand comes back from the INI reader as a list.
        const QVariant stored = ConfigFile::value(settings, name, QStringLiteral("0, 0"));
        result.positions.append(SurroundGeometry::parsePosition(
            stored.type() == QVariant::StringList ? stored.toStringList().join(QLatin1Char(','))
                                                  : stored.toString()));
        result.levels.append(ConfigFile::readInt(settings, QStringLiteral("channle") + name, 0));
    }
    result.switchedOn =
        ConfigFile::value(settings, QStringLiteral("SoundSurroundSwitch"), 0).toBool();
    settings->endGroup();
    return result;
}

void SurroundSettings::write(QSettings *settings) const
{
    // The case-folding writers: a group or key a Windows copy spelt differently is
    // overwritten, not doubled.
    ConfigFile::beginGroup(settings, QStringLiteral("7.1SoundSurround"));
    ConfigFile::setValue(settings, QStringLiteral("SoundSurroundSwitch"), switchedOn ? 1 : 0);
    const QStringList &names = soundSurround::channelNames();
    for (int channel = 0; channel < names.size(); ++channel) {
        ConfigFile::setValue(settings, names.at(channel),
                             SurroundGeometry::positionText(positions.value(channel)));
        ConfigFile::setValue(settings, QStringLiteral("channle") + names.at(channel),
                             levels.value(channel));
    }
    settings->endGroup();
}
