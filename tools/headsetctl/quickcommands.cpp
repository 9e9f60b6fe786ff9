// SPDX-License-Identifier: GPL-3.0-or-later
#include "headsetctl/quickcommands.h"

#include "device/headsetmessages.h"
#include "device/headsetprotocol.h"
#include "headsetctl/busclient.h"
#include "model/headsetlimits.h"
#include "model/profile.h"
#include "settings/configfile.h"
#include "settings/soundsettingskeys.h"

#include <QRegularExpression>

#include <algorithm>
#include <memory>
#include <optional>

namespace HeadsetCtl {
namespace {

namespace Keys = SoundSettingsKeys;
using HeadsetProtocol::Environments;

// A decimal whole number; `signed` when it starts with + or -.
std::optional<int> number(const QString &text, bool *isSigned = nullptr)
{
    // Anchored, so the whole text must match. The limit of nine digits keeps toInt within int
    // range (at most 999999999). Example: "+05" matches, sets isSigned and gives 5, while "", " 3"
    // and "1.5" give nullopt.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[+-]?[0-9]{1,9}")));
    if (!pattern.match(text).hasMatch()) {
        return std::nullopt;
    }
    if (isSigned) {
        *isSigned = text.startsWith(QLatin1Char('+')) || text.startsWith(QLatin1Char('-'));
    }
    return text.toInt();
}

// An empty string means there was exactly one argument; otherwise the message names what is
// missing or the first extra word.
QString expectOne(const QStringList &arguments, const QString &expected)
{
    if (arguments.isEmpty()) {
        return QStringLiteral("expected ") + expected;
    }
    if (arguments.size() > 1) {
        return QStringLiteral("unexpected argument '%1'").arg(arguments.at(1));
    }
    return QString();
}

// preset 1|2|reset: the stored presets are in the program's own config.ini, read as the
// equalizer page reads them when its preset button is pressed.
QString preset(const QStringList &arguments, Invocation &invocation)
{
    const QString expected = QStringLiteral("1, 2 or reset");
    QString error = expectOne(arguments, expected);
    if (!error.isEmpty()) {
        return error;
    }
    // Lowercased, so "RESET" is accepted.
    const QString word = arguments.at(0).toLower();
    if (word == QLatin1String("reset")) {
        // Both a device message (all gains zero) and a program call are queued; which of them is
        // used is up to the caller.
        invocation.messages << HeadsetMessages::equalizer(HeadsetMessages::Gains {});
        invocation.calls << BusCall {QStringLiteral("ResetEqualizer"), {}};
        return QString();
    }
    if (word != QLatin1String("1") && word != QLatin1String("2")) {
        return QStringLiteral("expected %1, not '%2'").arg(expected, arguments.at(0));
    }
    const int which = word.toInt();
    const QString path = ConfigFile::loadPath();
    QString unreadable;
    // When the file cannot be read, its message is returned and nothing is queued; the settings
    // object is freed by the unique_ptr on every path.
    const std::unique_ptr<QSettings> settings(ConfigFile::open(path, nullptr, &unreadable));
    if (!unreadable.isEmpty()) {
        return unreadable;
    }
    ConfigFile::beginGroup(settings.get(),
                           QString::fromLatin1(which == 1 ? Keys::EqualizerSetting1Group
                                                          : Keys::EqualizerSetting2Group));
    HeadsetMessages::Gains gains {};
    // Each band is read from the chosen group with 0 as the default, within MinGain..MaxGain.
    for (int band = 0; band < Keys::BandCount; ++band) {
        gains[size_t(band)]
            = ConfigFile::readInt(settings.get(), QString::fromLatin1(Keys::BandKeys[band]), 0,
                                  HeadsetMessages::MinGain, HeadsetMessages::MaxGain);
    }
    // Closes the group opened by beginGroup above.
    settings->endGroup();
    invocation.messages << HeadsetMessages::equalizer(gains);
    // The preset number (1 or 2) is passed as an int, not as the word.
    invocation.calls << BusCall {QStringLiteral("LoadPreset"), {which}};
    return QString();
}

// level CHANNEL DB
QString level(const QStringList &arguments, Invocation &invocation)
{
    // The position of a name in this list becomes the channel number passed in SetSurroundLevel.
    QStringList channels;
    for (const char *channel : Keys::SurroundChannels) {
        channels << QString::fromLatin1(channel);
    }
    const QString expected = QStringLiteral("a channel (%1) and a level, %2..%3")
                                 .arg(channels.join(QStringLiteral(", ")))
                                 .arg(HeadsetLimits::MinLevel)
                                 .arg(HeadsetLimits::MaxLevel);
    // Exactly two words are required: with more, the third is named; with fewer, the full
    // expectation is shown.
    if (arguments.size() != 2) {
        return arguments.size() > 2
            ? QStringLiteral("unexpected argument '%1'").arg(arguments.at(2))
            : QStringLiteral("expected ") + expected;
    }
    int channel = 0;
    // Case-insensitive linear search; ending at channels.size() means no name matched.
    while (channel < channels.size()
           && channels.at(channel).compare(arguments.at(0), Qt::CaseInsensitive) != 0) {
        ++channel;
    }
    if (channel == channels.size()) {
        return QStringLiteral("unknown channel '%1'; expected %2")
            .arg(arguments.at(0), channels.join(QStringLiteral(", ")));
    }
    const std::optional<int> db = number(arguments.at(1));
    // The range is inclusive, and a sign is allowed here, so "-6" is accepted when it lies within
    // the limits.
    if (!db || *db < HeadsetLimits::MinLevel || *db > HeadsetLimits::MaxLevel) {
        return QStringLiteral("level '%1' is not a whole number from %2 to %3")
            .arg(arguments.at(1))
            .arg(HeadsetLimits::MinLevel)
            .arg(HeadsetLimits::MaxLevel);
    }
    invocation.calls << BusCall {QStringLiteral("SetSurroundLevel"), {channel, *db}};
    // No device message is queued; only the program can set a level.
    invocation.needsProgram = true;
    return QString();
}

// mic|speaker volume N|+N|-N, mute|unmute|toggle
QString endpoint(const QString &command, const QStringList &arguments, Invocation &invocation)
{
    // Part of the program's method and property names, for example SetMicrophoneVolume or
    // SpeakerMuted.
    const QString which = command == QLatin1String("mic") ? QStringLiteral("Microphone")
                                                          : QStringLiteral("Speaker");
    const QString expected = QStringLiteral("volume N|+N|-N, mute, unmute or toggle");
    if (arguments.isEmpty()) {
        return QStringLiteral("expected ") + expected;
    }
    const QString word = arguments.at(0).toLower();
    if (word == QLatin1String("volume")) {
        if (arguments.size() != 2) {
            return arguments.size() > 2
                ? QStringLiteral("unexpected argument '%1'").arg(arguments.at(2))
                : QStringLiteral("volume: expected a percentage N (0..100), or +N or -N");
        }
        bool relative = false;
        const std::optional<int> percent = number(arguments.at(1), &relative);
        // A plain number is absolute and must be 0..100; a signed one is relative and must be
        // within -100..+100. Example: "150" and "+150" are rejected, "50" queues Set…Volume(50),
        // and "-20" becomes a state command. An absolute volume can never be negative, because a
        // sign makes it relative.
        if (!percent || (!relative && *percent > 100) || (relative && qAbs(*percent) > 100)) {
            return QStringLiteral("volume '%1' is not a percentage 0..100, +N or -N")
                .arg(arguments.at(1));
        }
        if (relative) {
            // No call is queued: runStateCommand later adds the second word's value to the current
            // volume.
            invocation.action = Action::State;
        } else {
            invocation.calls << BusCall {QStringLiteral("Set%1Volume").arg(which), {*percent}};
            invocation.needsProgram = true;
        }
        return QString();
    }
    if (word != QLatin1String("mute") && word != QLatin1String("unmute")
        && word != QLatin1String("toggle")) {
        return QStringLiteral("expected %1, not '%2'").arg(expected, arguments.at(0));
    }
    // "mic mute toggle" reads as it is meant: the same as "mic toggle".
    const bool muteToggle = word == QLatin1String("mute") && arguments.size() == 2
        && arguments.at(1).compare(QLatin1String("toggle"), Qt::CaseInsensitive) == 0;
    // Any second word other than "mute toggle" is rejected, for example "unmute now".
    if (arguments.size() > 1 && !muteToggle) {
        return QStringLiteral("unexpected argument '%1'").arg(arguments.at(1));
    }
    if (word == QLatin1String("toggle") || muteToggle) {
        invocation.action = Action::State;
    } else {
        // "mute" passes true and "unmute" passes false.
        invocation.calls << BusCall {QStringLiteral("Set%1Muted").arg(which),
                                     {word == QLatin1String("mute")}};
        invocation.needsProgram = true;
    }
    return QString();
}

LinkResult needsProgram(const Invocation &invocation)
{
    return {ExitNeedsProgram, needsProgramText(invocation)};
}

// `why`: why the program cannot know it yet.
LinkResult unknownState(const QString &what, const QString &why, const QString &instead)
{
    // Example: "… does not know whether noise cancelling is on yet (not set since it started); use
    // 'enc on' or 'enc off'".
    return {ExitNeedsProgram,
            QStringLiteral("Headset Companion does not know %1 yet (%2); use %3")
                .arg(what, why, instead)};
}

} // namespace

bool parseQuickCommand(const QString &command, const QStringList &arguments, Invocation &invocation,
                       QString &error)
{
    // Used only to pick the surround, enc and effect forms; "surround on" or "effect NAME" fall
    // through to `return false`, leaving them to another parser.
    const QString first = arguments.value(0).toLower();
    if (command == QLatin1String("preset")) {
        error = preset(arguments, invocation);
    } else if (command == QLatin1String("level")) {
        error = level(arguments, invocation);
    } else if (command == QLatin1String("mic") || command == QLatin1String("speaker")) {
        error = endpoint(command, arguments, invocation);
    } else if ((command == QLatin1String("surround") || command == QLatin1String("enc"))
               && first == QLatin1String("toggle")) {
        // Rejects anything after "toggle", for example "enc toggle now".
        error = expectOne(arguments, QStringLiteral("toggle"));
        invocation.action = Action::State;
    } else if (command == QLatin1String("effect")
               && (first == QLatin1String("next") || first == QLatin1String("prev"))) {
        error = expectOne(arguments, first);
        invocation.action = Action::State;
    } else {
        return false;
    }
    // Set even when `error` holds a message. They are lowercased so that runStateCommand can
    // compare words such as "next" and "toggle" directly.
    invocation.words = arguments;
    for (QString &word : invocation.words) {
        word = word.toLower();
    }
    return true;
}

// The reason is chosen by command. For mic and speaker it depends on whether the action is a state
// command (relative volume or toggle) or a direct setting. Every other command, such as surround
// or enc toggle, gets the last, generic reason.
QString needsProgramText(const Invocation &invocation)
{
    const QString command = invocation.command;
    QString why;
    if (command == QLatin1String("level")) {
        why = QStringLiteral(
            "a channel level lives on its surround stage; the headset is not told");
    } else if (command == QLatin1String("mic") || command == QLatin1String("speaker")) {
        why = invocation.action == Action::State
            ? QStringLiteral("only it knows the current setting")
            : QStringLiteral("it sets the system's default %1")
                  .arg(command == QLatin1String("mic") ? QStringLiteral("microphone")
                                                       : QStringLiteral("speaker"));
    } else if (command == QLatin1String("effect")) {
        why = QStringLiteral("only it knows which environment is chosen; use 'effect NAME'");
    } else if (command == QLatin1String("profile")) {
        // Of the profile words, save and the stepping words reach here.
        why = invocation.words.value(0) == QLatin1String("save")
            ? QStringLiteral("only it knows the current settings")
            : QStringLiteral("only it knows the active profile; use 'profile apply NAME'");
    } else {
        why = QStringLiteral("only it knows the current state; use '%1 on' or '%1 off'")
                  .arg(command);
    }
    return QStringLiteral("needs the running Headset Companion: %1").arg(why);
}

// Needs the program both to read its current state and to change it. A program that is missing, or
// that vanishes during either call, gives ExitNeedsProgram; other failures of the property read
// are returned as they are.
CommandResult runStateCommand(const Invocation &invocation, BusClient *program)
{
    CommandResult result;
    if (!program) {
        result.link = needsProgram(invocation);
        return result;
    }
    QVariantMap properties;
    bool gone = false;
    result.link = program->properties(properties, gone);
    if (gone) {
        result.link = needsProgram(invocation);
    }
    if (result.link.code != ExitSuccess) {
        return result;
    }

    const QString &command = invocation.command;
    const QString word = invocation.words.value(0);
    BusCall call;
    if (command == QLatin1String("surround")) {
        // A missing Surround property reads as false, so the toggle turns surround on.
        const bool on = !properties.value(QStringLiteral("Surround")).toBool();
        call = {QStringLiteral("SetSurround"), {on}};
        result.fields.insert(QStringLiteral("surround"), on);
    } else if (command == QLatin1String("enc")) {
        // -1 stands in when the property is missing; any negative value means the state is
        // unknown. 0 means off, so the toggle asks for on.
        const int now = properties.value(QStringLiteral("NoiseCancelling"), -1).toInt();
        if (now < 0) {
            result.link = unknownState(QStringLiteral("whether noise cancelling is on"),
                                       QStringLiteral("not set since it started"),
                                       QStringLiteral("'enc on' or 'enc off'"));
            return result;
        }
        call = {QStringLiteral("SetNoiseCancelling"), {now == 0}};
        result.fields.insert(QStringLiteral("noiseCancelling"), now == 0);
    } else if (command == QLatin1String("effect")) {
        const QString current = properties.value(QStringLiteral("Environment")).toString();
        int at = -1;
        // Case-insensitive match; `at` stays -1 when the current environment is none of the known
        // ones.
        for (int i = 0; i < int(Environments.size()); ++i) {
            if (current.compare(QLatin1String(Environments[size_t(i)].commandName),
                                Qt::CaseInsensitive)
                == 0) {
                at = i;
            }
        }
        const int count = int(Environments.size());
        // Wraps around both ways. Example with count 4: at 3 with next gives (3+1+4)%4 = 0, and at
        // 0 with prev gives (0-1+4)%4 = 3. An unknown current goes to the first entry for next and
        // to the last for prev.
        const int next = at < 0 ? (word == QLatin1String("next") ? 0 : count - 1)
                                : (at + (word == QLatin1String("next") ? 1 : -1) + count) % count;
        const QString name = QString::fromLatin1(Environments[size_t(next)].commandName);
        call = {QStringLiteral("SetEnvironment"), {name}};
        result.fields.insert(QStringLiteral("environment"), name);
    } else {
        const QString which = command == QLatin1String("mic") ? QStringLiteral("Microphone")
                                                              : QStringLiteral("Speaker");
        const QString device = command == QLatin1String("mic") ? QStringLiteral("microphone")
                                                               : QStringLiteral("speaker");
        // Covers both "mic toggle" and "mic mute toggle", whose "toggle" is the second word.
        if (word == QLatin1String("toggle")
            || invocation.words.value(1) == QLatin1String("toggle")) {
            const int muted = properties.value(which + QStringLiteral("Muted"), -1).toInt();
            if (muted < 0) {
                result.link = unknownState(QStringLiteral("whether the %1 is muted").arg(device),
                                           QStringLiteral("the sound server has not answered"),
                                           QStringLiteral("'%1 mute' or '%1 unmute'").arg(command));
                return result;
            }
            call = {QStringLiteral("Set%1Muted").arg(which), {muted == 0}};
            result.fields.insert(QStringLiteral("muted"), muted == 0);
        } else {
            const int volume = properties.value(which + QStringLiteral("Volume"), -1).toInt();
            if (volume < 0) {
                result.link = unknownState(QStringLiteral("the %1's volume").arg(device),
                                           QStringLiteral("the sound server has not answered"),
                                           QStringLiteral("'%1 volume N'").arg(command));
                return result;
            }
            // The relative amount comes from the second word, whose sign toInt accepts. Example: a
            // volume of 95 with "+10" gives 105, clamped to 100; 10 with "-20" gives 0.
            const int percent = std::clamp(volume + invocation.words.value(1).toInt(), 0, 100);
            call = {QStringLiteral("Set%1Volume").arg(which), {percent}};
            result.fields.insert(QStringLiteral("volume"), percent);
        }
    }
    // The fields above stay in the result even when this call fails.
    result.link = program->call(call, invocation.productId, gone);
    if (gone) {
        result.link = needsProgram(invocation);
    }
    return result;
}

} // namespace HeadsetCtl
