// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/profile.h"

#include "device/headsetprotocol.h"
#include "model/headsetlimits.h"
#include "settings/configkeys.h"
#include "settings/inicodec.h"
#include "settings/soundsettingskeys.h"
#include "settings/surroundsettings.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QSettings>

namespace {

namespace Keys = SoundSettingsKeys;
using HeadsetProtocol::Environments;

// The groups of our own, beside config.ini's.
constexpr const char *NoiseCancellingGroup = "NoiseCancelling";
// Keys of these groups are compared without regard to letter case when found, reported or removed
// (lineOfKey, removeKeys), so the spelling here is only the one write produces.
constexpr const char *NoiseCancellingKey = "Enabled";
constexpr const char *LightingGroup = "Lighting";
constexpr const char *LightingModeKey = "Mode";
constexpr const char *LightingColourKey = "Colour";
constexpr const char *LightingSpeedKey = "Speed";
constexpr const char *RotationGroup = "Rotation";
constexpr const char *RotationKey = "Direction";

// The words the bus and headsetctl use for the same values.
constexpr const char *ModeNames[] = {"single", "breath", "breath-single"};
// Both tables are indexed by the enum's value: read turns the matched index into Rotation or
// Lighting::Mode and write looks the name up by int(enum), so their order must stay Off,
// Clockwise, CounterClockwise and Single, Breathing, SingleBreathing.
constexpr const char *RotationNames[] = {"off", "cw", "ccw"};

// Every group, key and word name passed to the settings and put into messages goes through here.
QString latin(const char *text)
{
    return QString::fromLatin1(text);
}

// The line (from 1) of `key` in section `group` of an INI text, names compared without
// regard to letter case as the reader does; 0 when it is not there. Only for messages: the
// reader has already taken the text apart.
int lineOfKey(const QByteArray &text, const QString &group, const QString &key)
{
    const QList<QByteArray> lines = text.split('\n');
    // Lines before any [section] count as General, the section QSettings gives keys written
    // outside a section.
    QString section = QStringLiteral("General");
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = QString::fromUtf8(lines.at(i)).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            const int close = line.indexOf(QLatin1Char(']'));
            // The name is the text between '[' and the first ']', trimmed; without ']' it is
            // everything after '['. E.g. "[ Lighting ]" has ']' at 11, so mid(1, 10) trimmed gives
            // "Lighting".
            section = line.mid(1, close < 0 ? -1 : close - 1).trimmed();
            continue;
        }
        // A key line needs '=' after at least one character, so "=1" never matches; the first
        // matching line wins, which for a key written twice is its first line.
        const int equals = line.indexOf(QLatin1Char('='));
        if (equals > 0 && section.compare(group, Qt::CaseInsensitive) == 0
            && line.left(equals).trimmed().compare(key, Qt::CaseInsensitive) == 0) {
            return i + 1;
        }
    }
    return 0;
}

// The first line the INI reader could make nothing of: neither a section, a key nor a
// comment. 0 when there is none.
int firstDamagedLine(const QByteArray &text)
{
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        QByteArray line = lines.at(i).trimmed();
        // Without removing the UTF-8 byte order mark, a first line "[General]" would not start
        // with '[' and would be reported as damaged.
        if (i == 0 && line.startsWith("\xEF\xBB\xBF")) {
            line.remove(0, 3);
        }
        // Blank lines and ';' comments are accepted wherever they stand.
        if (line.isEmpty() || line.startsWith(';')) {
            continue;
        }
        // A section line only needs a ']' somewhere; any other line needs an '='. E.g. a line
        // "Mode single" returns its own number.
        if (line.startsWith('[') ? !line.contains(']') : !line.contains('=')) {
            return i + 1;
        }
    }
    return 0;
}

// Pairs the settings with the file's raw text, so each failed check records a translated message
// and the key's line in one ReadError; a later failure overwrites an earlier one, and every caller
// stops at the first.
class Reader
{
public:
    Reader(QSettings *settings, const QByteArray &text)
        : m_settings(settings)
        , m_text(text)
    {
    }

    // Whether the file holds `key` of `group`: a part of the profile is there when its
    // first key is. Other keys of ours' groups alone say nothing.
    bool has(const char *group, const char *key) { return value(group, latin(key)).isValid(); }

    // The stored value, or an invalid one when the key is missing.
    QVariant value(const char *group, const QString &key)
    {
        // The group is opened and closed around each lookup, so every call starts from the
        // settings' root whatever group the last call used.
        ConfigFile::beginGroup(m_settings, latin(group));
        QVariant stored = ConfigFile::value(m_settings, key);
        m_settings->endGroup();
        return stored;
    }

    // Fills `result` only on success; a missing key or a value outside [min, max] records the
    // error and leaves it untouched. E.g. with min 0 and max 1 a stored "2" fails with "... is
    // '2', not a whole number from 0 to 1".
    bool integer(const char *group, const QString &key, int min, int max, int &result)
    {
        const QVariant stored = value(group, key);
        if (!stored.isValid()) {
            return fail(group, key,
                        QCoreApplication::translate("Profile", "%1 is missing").arg(key));
        }
        bool ok = false;
        const qint64 number = ConfigFile::toInteger(stored, &ok);
        // The range is checked on the 64-bit number before the int cast, so a huge stored value
        // cannot wrap into range.
        if (!ok || number < min || number > max) {
            return fail(group, key,
                        QCoreApplication::translate("Profile",
                                                    "%1 is '%2', not a whole number from %3 to %4")
                            .arg(key, stored.toString())
                            .arg(min)
                            .arg(max));
        }
        result = int(number);
        return true;
    }

    // One of `names`, letter case ignored; its index.
    bool word(const char *group, const char *key, const QStringList &names, int &index)
    {
        // A missing key gives an empty string, which matches none of the names and fails with ''
        // in the message.
        const QString stored = value(group, latin(key)).toString();
        // `index` is the out parameter itself: on a match it holds the name's position, on failure
        // it is left at names.size().
        for (index = 0; index < names.size(); ++index) {
            if (stored.compare(names.at(index), Qt::CaseInsensitive) == 0) {
                return true;
            }
        }
        return fail(group, latin(key),
                    QCoreApplication::translate("Profile", "%1 is '%2', not one of %3")
                        .arg(latin(key), stored, names.join(QStringLiteral(", "))));
    }

    // Always returns false so callers can end with `return fail(...)`; the line is searched in the
    // raw text, 0 when the key is not found there.
    bool fail(const char *group, const QString &key, const QString &text)
    {
        m_error.text = text;
        m_error.line = lineOfKey(m_text, latin(group), key);
        return false;
    }

    Profile::ReadError error() const { return m_error; }

private:
    QSettings *m_settings;
    // A reference to the caller's text: that text must outlive the reader, which read's own
    // parameter does for the whole call.
    const QByteArray &m_text;
    Profile::ReadError m_error;
};

// The array reference type takes only three-entry tables, so a table of another size does not
// compile.
QStringList names(const char *const (&table)[3])
{
    return {latin(table[0]), latin(table[1]), latin(table[2])};
}

QString colourText(const Profile::Lighting &lighting)
{
    // Two hex digits per channel, padded with '0', lowercase and without '#'. E.g. red 255, green
    // 8, blue 0 gives "ff0800", which read's colour pattern accepts.
    return QStringLiteral("%1%2%3")
        .arg(lighting.red, 2, 16, QLatin1Char('0'))
        .arg(lighting.green, 2, 16, QLatin1Char('0'))
        .arg(lighting.blue, 2, 16, QLatin1Char('0'));
}

// Stored keys are compared case-insensitively, so a hand-edited "enabled" goes as "Enabled" would;
// an empty string in `keys` matches no stored key, and keys not listed stay in the group.
void removeKeys(QSettings *settings, const char *group, const QStringList &keys)
{
    ConfigFile::beginGroup(settings, latin(group));
    const QStringList stored = settings->childKeys();
    for (const QString &key : stored) {
        if (keys.contains(key, Qt::CaseInsensitive)) {
            settings->remove(key);
        }
    }
    settings->endGroup();
}

QStringList bandKeys()
{
    QStringList keys;
    for (const char *key : Keys::BandKeys) {
        keys << latin(key);
    }
    return keys;
}

// The switch key plus, for each channel, both its bare name and its level-prefixed name, so a
// profile without surround clears all of these.
QStringList surroundKeys()
{
    QStringList keys {latin(Keys::SurroundSwitchKey)};
    for (const char *channel : Keys::SurroundChannels) {
        keys << latin(channel) << latin(Keys::SurroundLevelPrefix) + latin(channel);
    }
    return keys;
}

} // namespace

// Colour and speed are compared whatever the mode; read and profileLighting leave the unused ones
// at 0, so the same settings compare equal.
bool Profile::Lighting::operator==(const Lighting &other) const
{
    return mode == other.mode && red == other.red && green == other.green && blue == other.blue
        && speed == other.speed;
}

bool Profile::Surround::operator==(const Surround &other) const
{
    return on == other.on && rotation == other.rotation && levels == other.levels
        && positions == other.positions;
}

// True when no part is set; read refuses a file that yields such a profile.
bool Profile::isEmpty() const
{
    return !equalizer && !environment && !surround && !noiseCancelling && !lighting;
}

bool Profile::operator==(const Profile &other) const
{
    return equalizer == other.equalizer && environment == other.environment
        && surround == other.surround && noiseCancelling == other.noiseCancelling
        && lighting == other.lighting;
}

QList<QByteArray> Profile::messages() const
{
    namespace Msg = HeadsetMessages;
    QList<QByteArray> result;
    if (equalizer) {
        result << Msg::equalizer(*equalizer);
    }
    if (surround) {
        // Only the switch goes out for surround: levels, positions and rotation produce no
        // message.
        result << Msg::surroundSwitch(surround->on);
    }
    if (noiseCancelling) {
        result << Msg::noiseCancellation(*noiseCancelling);
    }
    if (lighting) {
        const Lighting &l = *lighting;
        switch (l.mode) {
        case Lighting::Mode::Single:
            result << Msg::ledSingleColour(l.red, l.green, l.blue);
            break;
        case Lighting::Mode::Breathing:
            // Each breathing mode converts its speed with its own pair of limits, the same pair
            // read checks it against.
            result << Msg::ledBreathing(Msg::breathingParameter(HeadsetLimits::BreathMin,
                                                                HeadsetLimits::BreathMax, l.speed));
            break;
        case Lighting::Mode::SingleBreathing:
            result << Msg::ledSingleBreathing(
                Msg::breathingParameter(HeadsetLimits::BreathSingleMin,
                                        HeadsetLimits::BreathSingleMax, l.speed),
                l.red, l.green, l.blue);
            break;
        }
    }
    return result;
}

bool Profile::read(QSettings *settings, const QByteArray &text, Profile &profile, ReadError &error)
{
    Profile result;
    Reader reader(settings, text);
    // Copies out the reader's last error; only called right after a reader check has returned
    // false, so that error is the current one.
    const auto failed = [&] {
        error = reader.error();
        return false;
    };
    IniCodec::DecodeNotes notes;
    // Decoded only for its notes: the values themselves are read from `settings`.
    IniCodec::decode(text, &notes);
    // A damaged file is refused before any key is read, with the first line that is neither a
    // section, a key nor a comment.
    if (notes.damaged) {
        error = {
            QCoreApplication::translate("Profile", "the line is neither a [group] nor a key=value"),
            firstDamagedLine(text)};
        return false;
    }

    // The first band key decides whether the equalizer part is there; once it is, every band must
    // be present and within MinGain..MaxGain, so a file holding only the first band fails on the
    // second.
    if (reader.has(Keys::EqualizerGroup, Keys::BandKeys[0])) {
        HeadsetMessages::Gains gains {};
        for (int band = 0; band < Keys::BandCount; ++band) {
            if (!reader.integer(Keys::EqualizerGroup, latin(Keys::BandKeys[band]),
                                HeadsetMessages::MinGain, HeadsetMessages::MaxGain,
                                gains[size_t(band)])) {
                return failed();
            }
        }
        result.equalizer = gains;
    }

    const QVariant effect = reader.value(Keys::EffectGroup, latin(Keys::EffectKey));
    // An empty Effect value counts as no environment at all, not as a bad one.
    if (effect.isValid() && !effect.toString().isEmpty()) {
        // Letter for letter, as the effect page reads it.
        result.environment = HeadsetProtocol::fromStoredName(effect.toString());
        // An unknown name fails with every stored environment name listed in the message.
        if (!result.environment) {
            QStringList stored;
            for (const auto &entry : Environments) {
                stored << latin(entry.storedName);
            }
            reader.fail(Keys::EffectGroup, latin(Keys::EffectKey),
                        QCoreApplication::translate("Profile", "%1 is '%2', not one of %3")
                            .arg(latin(Keys::EffectKey), effect.toString(),
                                 stored.join(QStringLiteral(", "))));
            return failed();
        }
    }

    if (reader.has(Keys::SurroundGroup, Keys::SurroundSwitchKey)) {
        Surround surround;
        int on = 0;
        if (!reader.integer(Keys::SurroundGroup, latin(Keys::SurroundSwitchKey), 0, 1, on)) {
            return failed();
        }
        surround.on = on == 1;
        // Speaker positions are taken from SurroundSettings and not checked by this reader, so
        // they never make the read fail.
        const SurroundSettings stored = SurroundSettings::read(settings);
        surround.positions = stored.positions;
        // Every channel's level must be present and within MinLevel..MaxLevel; levels are appended
        // in SurroundChannels order.
        for (const char *channel : Keys::SurroundChannels) {
            int level = 0;
            if (!reader.integer(Keys::SurroundGroup,
                                latin(Keys::SurroundLevelPrefix) + latin(channel),
                                HeadsetLimits::MinLevel, HeadsetLimits::MaxLevel, level)) {
                return failed();
            }
            surround.levels << level;
        }
        // Rotation is optional: without its key the direction stays Off.
        if (reader.has(RotationGroup, RotationKey)) {
            int index = 0;
            if (!reader.word(RotationGroup, RotationKey, names(RotationNames), index)) {
                return failed();
            }
            surround.rotation = Rotation(index);
        }
        result.surround = surround;
    }

    if (reader.has(NoiseCancellingGroup, NoiseCancellingKey)) {
        int on = 0;
        if (!reader.integer(NoiseCancellingGroup, latin(NoiseCancellingKey), 0, 1, on)) {
            return failed();
        }
        result.noiseCancelling = on == 1;
    }

    if (reader.has(LightingGroup, LightingModeKey)) {
        Lighting lighting;
        int mode = 0;
        if (!reader.word(LightingGroup, LightingModeKey, names(ModeNames), mode)) {
            return failed();
        }
        lighting.mode = Lighting::Mode(mode);
        // A colour is required for Single and SingleBreathing; Breathing ignores the Colour key
        // and leaves red, green and blue at 0.
        if (lighting.mode != Lighting::Mode::Breathing) {
            static const QRegularExpression pattern(
                QRegularExpression::anchoredPattern(QStringLiteral("#?[0-9A-Fa-f]{6}")));
            const QString colour
                = reader.value(LightingGroup, latin(LightingColourKey)).toString().trimmed();
            if (!pattern.match(colour).hasMatch()) {
                reader.fail(
                    LightingGroup, latin(LightingColourKey),
                    QCoreApplication::translate("Profile", "%1 is '%2', not a colour RRGGBB")
                        .arg(latin(LightingColourKey), colour));
                return failed();
            }
            // right(6) drops the '#'. E.g. "#12AB34" gives 0x12AB34, so red 0x12, green 0xAB and
            // blue 0x34.
            const uint rgb = colour.right(6).toUInt(nullptr, 16);
            lighting.red = quint8(rgb >> 16);
            lighting.green = quint8(rgb >> 8);
            lighting.blue = quint8(rgb);
        }
        // Speed is required only for the breathing modes and checked against that mode's limits;
        // Single leaves it at 0.
        if (lighting.mode != Lighting::Mode::Single) {
            const bool single = lighting.mode == Lighting::Mode::SingleBreathing;
            if (!reader.integer(LightingGroup, latin(LightingSpeedKey),
                                single ? HeadsetLimits::BreathSingleMin : HeadsetLimits::BreathMin,
                                single ? HeadsetLimits::BreathSingleMax : HeadsetLimits::BreathMax,
                                lighting.speed)) {
                return failed();
            }
        }
        result.lighting = lighting;
    }

    if (result.isEmpty()) {
        error = {QCoreApplication::translate("Profile", "it holds no settings of the headset"), 0};
        return false;
    }
    // `profile` is assigned only on full success, so every failure above leaves the caller's
    // profile as it was.
    profile = result;
    return true;
}

void Profile::write(QSettings *settings) const
{
    // Each part either writes all its keys or removes them, so writing over an older file never
    // leaves behind a part this profile does not hold.
    if (equalizer) {
        ConfigFile::beginGroup(settings, latin(Keys::EqualizerGroup));
        for (int band = 0; band < Keys::BandCount; ++band) {
            ConfigFile::setValue(settings, latin(Keys::BandKeys[band]), (*equalizer)[size_t(band)]);
        }
        settings->endGroup();
    } else {
        removeKeys(settings, Keys::EqualizerGroup, bandKeys());
    }

    if (environment) {
        ConfigFile::beginGroup(settings, latin(Keys::EffectGroup));
        ConfigFile::setValue(settings, latin(Keys::EffectKey),
                             latin(HeadsetProtocol::environmentEntry(*environment).storedName));
        settings->endGroup();
    } else {
        removeKeys(settings, Keys::EffectGroup, {latin(Keys::EffectKey)});
    }

    if (surround) {
        // The switch, levels and positions are written through SurroundSettings; the rotation goes
        // into a group of its own.
        SurroundSettings stored;
        stored.groupFound = true;
        stored.switchedOn = surround->on;
        stored.levels = surround->levels;
        stored.positions = surround->positions;
        stored.write(settings);
        ConfigFile::beginGroup(settings, latin(RotationGroup));
        ConfigFile::setValue(settings, latin(RotationKey),
                             latin(RotationNames[int(surround->rotation)]));
        settings->endGroup();
    } else {
        removeKeys(settings, Keys::SurroundGroup, surroundKeys());
        removeKeys(settings, RotationGroup, {latin(RotationKey)});
    }

    if (noiseCancelling) {
        ConfigFile::beginGroup(settings, latin(NoiseCancellingGroup));
        // Stored as 1 or 0, the only values read accepts for this key.
        ConfigFile::setValue(settings, latin(NoiseCancellingKey), *noiseCancelling ? 1 : 0);
        settings->endGroup();
    } else {
        removeKeys(settings, NoiseCancellingGroup, {latin(NoiseCancellingKey)});
    }

    if (lighting) {
        // Keys a mode does not use are taken out, so the file never says two things.
        const bool coloured = lighting->mode != Lighting::Mode::Breathing;
        const bool breathing = lighting->mode != Lighting::Mode::Single;
        // An empty string in the list matches no stored key, so only the unused key goes:
        // Breathing drops Colour, Single drops Speed, SingleBreathing drops neither.
        removeKeys(settings, LightingGroup,
                   {coloured ? QString() : latin(LightingColourKey),
                    breathing ? QString() : latin(LightingSpeedKey)});
        ConfigFile::beginGroup(settings, latin(LightingGroup));
        ConfigFile::setValue(settings, latin(LightingModeKey),
                             latin(ModeNames[int(lighting->mode)]));
        if (coloured) {
            ConfigFile::setValue(settings, latin(LightingColourKey), colourText(*lighting));
        }
        if (breathing) {
            ConfigFile::setValue(settings, latin(LightingSpeedKey), lighting->speed);
        }
        settings->endGroup();
    } else {
        removeKeys(settings, LightingGroup,
                   {latin(LightingModeKey), latin(LightingColourKey), latin(LightingSpeedKey)});
    }
}
