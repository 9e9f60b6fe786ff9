// SPDX-License-Identifier: GPL-3.0-or-later
// The methods of the bus interface: arguments checked, the model's typed operations called
// quietly, and their results turned into D-Bus errors for the caller.
#include "app/busservice.h"

#include "app/busarguments.h"
#include "app/configflows.h"
#include "app/versionqueries.h"
#include "device/headsetmessages.h"
#include "device/headsetprotocol.h"
#include "model/eqimport.h"
#include "model/headsetlimits.h"
#include "model/headsetmodel.h"

#include <QCoreApplication>
#include <QDBusMessage>
#include <QDir>
#include <QRegularExpression>
#include <QWidget>

#include <optional>

namespace {

namespace Msg = HeadsetMessages;
namespace Limits = HeadsetLimits;
using AudioTarget = HeadsetModel::AudioTarget;

// The D-Bus error names that fail() sends. A caller can tell "no headset" and "cannot open" apart
// from every other failure; a refused argument gets the standard InvalidArgs error instead (see
// refuse).
const char ErrorNotConnected[] = "io.github.headset_companion.HeadsetCompanion1.Error.NotConnected";
const char ErrorOpenFailed[] = "io.github.headset_companion.HeadsetCompanion1.Error.OpenFailed";
const char ErrorFailed[] = "io.github.headset_companion.HeadsetCompanion1.Error.Failed";

// Only the wording of SetEnvironment's refusal. Which names are accepted is decided by
// HeadsetProtocol::fromCommandName, so this text has to be kept in step with it by hand.
const char EnvironmentNames[] = "theater, bathroom, outdoor, livingroom or none";

// 0xRRGGBB.
std::optional<quint32> colourFrom(const QString &text)
{
    // Built once, on the first call. Because the pattern is anchored, the whole text must be six
    // hex digits, with an optional leading '#'. "ff8800" and "#FF8800" match; "fff", "ff88001" and
    // " ff8800" do not.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("#?([0-9A-Fa-f]{6})")));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // The captured text is exactly six hex digits, so the conversion cannot fail and the value
    // fits in 24 bits. For example, "ff8800" gives 0xFF8800, which is 16746496.
    return match.captured(1).toUInt(nullptr, 16);
}

} // namespace

// Answering a call.

bool BusService::answer(OperationResult result)
{
    // Turns the model's result into the caller's reply. Only Sent returns true, which lets
    // ImportEqualizer stop as soon as a send fails. Every other result sends an error reply and
    // returns false.
    switch (result) {
    case OperationResult::Sent:
        return true;
    case OperationResult::NotConnected:
        fail(ErrorNotConnected,
             QStringLiteral("no headset attached (no USB HID device of vendor 0x3206)"));
        return false;
    case OperationResult::OpenFailed:
        fail(ErrorOpenFailed,
             QStringLiteral("the headset could not be opened; when access was "
                            "denied, the udev rule 70-headset-companion.rules "
                            "grants it"));
        return false;
    case OperationResult::Invalid:
        refuse(QStringLiteral("an argument is out of range"));
        return false;
    case OperationResult::Failed:
        fail(ErrorFailed,
             QStringLiteral("the sound server refused the change or cannot be reached"));
        return false;
    }
    // Reached only when result holds a value that is none of the enumerators; it counts as a
    // failure and no reply is sent.
    return false;
}

void BusService::refuse(const QString &message)
{
    // When a method is invoked directly rather than by a bus call, there is no message to answer,
    // so nothing is sent. The method still returns early as though refused.
    if (calledFromDBus()) {
        sendErrorReply(QDBusError::InvalidArgs, message);
    }
}

void BusService::fail(const char *error, const QString &message)
{
    if (calledFromDBus()) {
        sendErrorReply(QLatin1String(error), message);
    }
}

// The methods. Arguments are checked as headsetctl checks them, before the model is asked;
// the model checks again and answers Invalid.

void BusService::SetEqualizer(const BusGains &busGains)
{
    const QList<int> &gains = busGains.values;
    // Checked before the size, because after a capped read `values` holds exactly Cap entries. The
    // size check would then report "got 16"; this message says "more than 16" instead.
    if (busGains.tooMany) {
        refuse(QStringLiteral("expected %1 gains, 32 Hz to 16 kHz, got more than %2")
                   .arg(Limits::BandCount)
                   .arg(BusGains::Cap));
        return;
    }
    // The count must match exactly. Too few or too many (up to Cap) are both refused before any
    // gain is looked at.
    if (gains.size() != Limits::BandCount) {
        refuse(QStringLiteral("expected %1 gains, 32 Hz to 16 kHz, got %2")
                   .arg(Limits::BandCount)
                   .arg(gains.size()));
        return;
    }
    // The array starts zero-filled, and each slot is written only after its gain passes. The first
    // bad gain ends the call with nothing sent. The message numbers bands from 1, unlike SetBand,
    // which takes 0..BandCount-1.
    Msg::Gains values {};
    for (int band = 0; band < Limits::BandCount; ++band) {
        const int gain = gains.at(band);
        if (!Limits::validGain(gain)) {
            refuse(QStringLiteral("band %1 gain '%2' is out of range %3..%4")
                       .arg(band + 1)
                       .arg(gain)
                       .arg(Limits::MinGain)
                       .arg(Limits::MaxGain));
            return;
        }
        values[size_t(band)] = gain;
    }
    // Quiet feedback means the model reports the outcome only through its result, which answer()
    // turns into the reply.
    answer(m_model->setBands(values, Feedback::Quiet));
}

void BusService::SetBand(int band, int gain)
{
    // The band is 0-based here, so the refusal quotes the range 0..BandCount-1.
    if (!Limits::validBand(band)) {
        refuse(
            QStringLiteral("band %1 is out of range 0..%2").arg(band).arg(Limits::BandCount - 1));
        return;
    }
    if (!Limits::validGain(gain)) {
        refuse(QStringLiteral("gain %1 is out of range %2..%3")
                   .arg(gain)
                   .arg(Limits::MinGain)
                   .arg(Limits::MaxGain));
        return;
    }
    answer(m_model->setBand(band, gain, Feedback::Quiet));
}

void BusService::LoadPreset(int preset)
{
    if (!Limits::validPreset(preset)) {
        refuse(QStringLiteral("preset %1 does not exist; expected 1 or 2").arg(preset));
        return;
    }
    answer(m_model->loadPreset(preset, Feedback::Quiet));
}

void BusService::ResetEqualizer()
{
    answer(m_model->resetEqualizer(Feedback::Quiet));
}

void BusService::SetEnvironment(const QString &name)
{
    // The name is never length-checked. It is only looked up, and a refusal quotes just its first
    // characters through BusArguments::quoted, so the reply stays short.
    if (const auto environment = HeadsetProtocol::fromCommandName(name)) {
        answer(m_model->chooseEnvironment(*environment, Feedback::Quiet));
        return;
    }
    refuse(QStringLiteral("unknown effect '%1'; expected %2")
               .arg(BusArguments::quoted(name), QLatin1String(EnvironmentNames)));
}

void BusService::SetSurround(bool on)
{
    answer(m_model->setSurround(on, Feedback::Quiet));
}

void BusService::Rotate(const QString &direction)
{
    // The variable is left unset only on the refusing branch, which returns before it is read. The
    // match ignores case, so "CW" and "Ccw" are accepted.
    HeadsetModel::Rotation rotation;
    if (direction.compare(QLatin1String("cw"), Qt::CaseInsensitive) == 0) {
        rotation = HeadsetModel::Rotation::Clockwise;
    } else if (direction.compare(QLatin1String("ccw"), Qt::CaseInsensitive) == 0) {
        rotation = HeadsetModel::Rotation::CounterClockwise;
    } else {
        refuse(QStringLiteral("expected 'cw' or 'ccw', not '%1'")
                   .arg(BusArguments::quoted(direction)));
        return;
    }
    answer(m_model->rotate(rotation, Feedback::Quiet));
}

void BusService::ResetStage()
{
    answer(m_model->resetStage(Feedback::Quiet));
}

void BusService::SetSurroundLevel(int channel, int level)
{
    if (!Limits::validChannel(channel)) {
        refuse(QStringLiteral("channel %1 is out of range 0..%2")
                   .arg(channel)
                   .arg(Limits::ChannelCount - 1));
        return;
    }
    if (!Limits::validLevel(level)) {
        refuse(QStringLiteral("level %1 is out of range %2..%3")
                   .arg(level)
                   .arg(Limits::MinLevel)
                   .arg(Limits::MaxLevel));
        return;
    }
    answer(m_model->setLevel(channel, level, Feedback::Quiet));
}

void BusService::SetNoiseCancelling(bool on)
{
    answer(m_model->setNoiseCancelling(on, Feedback::Quiet));
}

void BusService::SetLightingSingle(const QString &colour)
{
    const std::optional<quint32> rgb = colourFrom(colour);
    if (!rgb) {
        refuse(QStringLiteral("colour '%1' is not RRGGBB (six hexadecimal digits, e.g. ff8800)")
                   .arg(BusArguments::quoted(colour)));
        return;
    }
    answer(m_model->setSingleColour(*rgb, Feedback::Quiet));
}

void BusService::SetLightingBreathing(int speed)
{
    // Plain breathing and single-colour breathing have separate speed ranges. Each method checks
    // its own pair directly, since no valid* helper covers them.
    if (speed < Limits::BreathMin || speed > Limits::BreathMax) {
        refuse(QStringLiteral("speed %1 is out of range %2..%3")
                   .arg(speed)
                   .arg(Limits::BreathMin)
                   .arg(Limits::BreathMax));
        return;
    }
    answer(m_model->setBreathing(speed, Feedback::Quiet));
}

void BusService::SetLightingSingleBreathing(int speed, const QString &colour)
{
    // The speed is checked before the colour, so a call with both wrong is refused for its speed.
    if (speed < Limits::BreathSingleMin || speed > Limits::BreathSingleMax) {
        refuse(QStringLiteral("speed %1 is out of range %2..%3")
                   .arg(speed)
                   .arg(Limits::BreathSingleMin)
                   .arg(Limits::BreathSingleMax));
        return;
    }
    const std::optional<quint32> rgb = colourFrom(colour);
    if (!rgb) {
        refuse(QStringLiteral("colour '%1' is not RRGGBB (six hexadecimal digits, e.g. ff8800)")
                   .arg(BusArguments::quoted(colour)));
        return;
    }
    answer(m_model->setSingleBreathing(*rgb, speed, Feedback::Quiet));
}

void BusService::SetMicrophoneVolume(int percent)
{
    if (!Limits::validVolume(percent)) {
        refuse(QStringLiteral("volume %1 is out of range %2..%3")
                   .arg(percent)
                   .arg(Limits::MinVolume)
                   .arg(Limits::MaxVolume));
        return;
    }
    answer(m_model->setVolume(AudioTarget::Microphone, percent, Feedback::Quiet));
}

void BusService::SetMicrophoneMuted(bool muted)
{
    answer(m_model->setMuted(AudioTarget::Microphone, muted, Feedback::Quiet));
}

void BusService::SetSpeakerVolume(int percent)
{
    if (!Limits::validVolume(percent)) {
        refuse(QStringLiteral("volume %1 is out of range %2..%3")
                   .arg(percent)
                   .arg(Limits::MinVolume)
                   .arg(Limits::MaxVolume));
        return;
    }
    answer(m_model->setVolume(AudioTarget::Speaker, percent, Feedback::Quiet));
}

void BusService::SetSpeakerMuted(bool muted)
{
    answer(m_model->setMuted(AudioTarget::Speaker, muted, Feedback::Quiet));
}

void BusService::ApplyConfig(const QString &path)
{
    // The length is checked first, so the refusal names only the size and never copies a huge text
    // into the reply.
    if (BusArguments::tooLong(path)) {
        refuse(QStringLiteral("a path of %1 characters is longer than any file's (%2)")
                   .arg(path.size())
                   .arg(BusArguments::MaxText));
        return;
    }
    // The caller's working directory is not ours: a relative path would name another file.
    if (!QDir::isAbsolutePath(path)) {
        refuse(QStringLiteral("'%1' is not an absolute path").arg(BusArguments::quoted(path)));
        return;
    }
    // The window loads a file while the headset is away and tells of every band it could not
    // send in a box; a caller gets one answer instead, before anything changes.
    const OperationResult reachable = m_model->checkConnected(Feedback::Quiet);
    // Any result other than Sent, such as no headset or no access, becomes the single error reply,
    // and the file is never read.
    if (reachable != OperationResult::Sent) {
        answer(reachable);
        return;
    }
    // Constructed before loadFile and destroyed when the method returns, so it spans the whole
    // load.
    const HeadsetModel::QuietMessages quietly(*m_model, Feedback::Quiet);
    QString error;
    // loadFile's own error text becomes an InvalidArgs reply. On success the method returns
    // normally and the caller gets an empty reply.
    if (!m_configFlows->loadFile(path, &error)) {
        refuse(error);
        return;
    }
}

QList<int> BusService::ImportEqualizer(const QString &path, bool apply, double &residual)
{
    // Zeroed first so that every early return leaves the out-parameter at 0.0 alongside the empty
    // list.
    residual = 0.0;
    if (BusArguments::tooLong(path)) {
        refuse(QStringLiteral("a path of %1 characters is longer than any file's (%2)")
                   .arg(path.size())
                   .arg(BusArguments::MaxText));
        return {};
    }
    if (!QDir::isAbsolutePath(path)) {
        refuse(QStringLiteral("'%1' is not an absolute path").arg(BusArguments::quoted(path)));
        return {};
    }
    // Read as a settings file is: no FIFO, device or folder, nothing over 1 MiB, and
    // nothing changes unless the whole file is a curve.
    const EqImport::Outcome curve = EqImport::importFile(path, ConfigFile::Wording::CommandLine);
    if (!curve.isValid()) {
        refuse(curve.error);
        return {};
    }
    // When apply is false, the curve is only computed and returned, and the headset is untouched.
    // When apply is true and the send fails, answer() has already replied with the error and the
    // list stays empty.
    if (apply && !answer(m_model->setBands(curve.gains, Feedback::Quiet))) {
        return {};
    }
    // Set only once everything has succeeded, so a failed apply still returns a residual of 0.0.
    residual = curve.residual;
    // The gains are copied element by element into the list type the bus returns.
    return QList<int>(curve.gains.cbegin(), curve.gains.cend());
}

QString BusService::Save()
{
    QString savedTo;
    QString error;
    // The model's current language is passed to the save. On failure the caller gets the Failed
    // error with the saver's text; on success it gets the location the file was written to.
    if (!m_configFlows->saveQuietly(m_model->language(), &savedTo, &error)) {
        fail(ErrorFailed, QStringLiteral("saving failed: %1").arg(error));
        return QString();
    }
    return savedTo;
}

void BusService::ShowWindow()
{
    // A minimised window is restored with showNormal, since show() alone would leave it minimised.
    if (m_window->isMinimized()) {
        m_window->showNormal();
    } else {
        m_window->show();
    }
    m_window->raise();
    m_window->activateWindow();
}

QString BusService::ReadVersion(QString &replyText)
{
    replyText.clear();
    // A direct call has no message whose reply could be delayed, so it just gets an empty string.
    if (!calledFromDBus()) {
        return QString();
    }
    // The query waits up to 300 ms for the answer, and for the device lock while the queue
    // worker sends: off the GUI thread, answered when it is done.
    if (!m_versionQueries->enqueue(message(), connection())) {
        // The queue refuses once it holds VersionQueries::Capacity queries; the message tells the
        // caller to retry later.
        fail(ErrorFailed,
             QStringLiteral("too many version queries are waiting (%1); ask again "
                            "once they are answered")
                 .arg(VersionQueries::Capacity));
        return QString();
    }
    // With a delayed reply, Qt does not send the empty string returned below. The reply is sent
    // later through the message and connection handed to enqueue, and replyText here is just the
    // cleared out-parameter.
    setDelayedReply(true);
    return QString();
}
