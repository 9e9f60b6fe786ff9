// SPDX-License-Identifier: GPL-3.0-or-later
// The methods of the bus interface: arguments checked, the typed page operations called
// quietly, and their results turned into D-Bus errors for the caller.
#include "app/busservice.h"

#include "app/busadaptor.h"

#include "app/busarguments.h"

#include "app/configflows.h"
#include "app/devicepresence.h"
#include "app/mainwindow.h"
#include "app/versionqueries.h"
#include "device/cmaincontrol.h"
#include "device/devicewriterlock.h"
#include "device/headsetmessages.h"
#include "device/headsetprotocol.h"
#include "device/hiddevice.h"
#include "pages/app_led.h"
#include "pages/effectpage.h"
#include "pages/equlizerpage.h"
#include "pages/microphonespeakerpage.h"
#include "pages/pagedevice.h"
#include "pages/soundsurround.h"

#include <QColor>
#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <optional>

namespace {

namespace Msg = HeadsetMessages;
using AudioTarget = microphoneSpeakerPage::AudioTarget;

const char ErrorNotConnected[] = "io.github.headset_companion.HeadsetCompanion1.Error.NotConnected";
const char ErrorOpenFailed[] = "io.github.headset_companion.HeadsetCompanion1.Error.OpenFailed";
const char ErrorFailed[] = "io.github.headset_companion.HeadsetCompanion1.Error.Failed";

// The lighting page's two sliders, whose positions the breathing methods take.
constexpr int BreathMin = 50;
constexpr int BreathMax = 255;
constexpr int BreathSingleMin = 40;
constexpr int BreathSingleMax = 255;

const char EnvironmentNames[] = "theater, bathroom, outdoor, livingroom or none";

std::optional<QColor> colourFrom(const QString &text)
{
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(QStringLiteral("#?([0-9A-Fa-f]{6})")));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    return QColor(QRgb(match.captured(1).toUInt(nullptr, 16)));
}

} // namespace

// Answering a call.

bool BusService::answer(OperationResult result)
{
    switch (result) {
    case OperationResult::Sent:
        scheduleAnnouncement();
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
    return false;
}

void BusService::refuse(const QString &message)
{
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

// The methods. Arguments are checked as headsetctl checks them, before any page is asked;
// the pages check again and answer Invalid.

void BusService::SetEqualizer(const QList<int> &gains)
{
    if (gains.size() != Msg::BandCount) {
        refuse(QStringLiteral("expected %1 gains, 32 Hz to 16 kHz, got %2")
                   .arg(Msg::BandCount)
                   .arg(gains.size()));
        return;
    }
    Msg::Gains values {};
    for (int band = 0; band < Msg::BandCount; ++band) {
        const int gain = gains.at(band);
        if (gain < Msg::MinGain || gain > Msg::MaxGain) {
            refuse(QStringLiteral("band %1 gain '%2' is out of range %3..%4")
                       .arg(band + 1)
                       .arg(gain)
                       .arg(Msg::MinGain)
                       .arg(Msg::MaxGain));
            return;
        }
        values[size_t(band)] = gain;
    }
    answer(m_window->equalizerPage()->setBands(values, Feedback::Quiet));
}

void BusService::SetBand(int band, int gain)
{
    if (band < 0 || band >= Msg::BandCount) {
        refuse(QStringLiteral("band %1 is out of range 0..%2").arg(band).arg(Msg::BandCount - 1));
        return;
    }
    if (gain < Msg::MinGain || gain > Msg::MaxGain) {
        refuse(QStringLiteral("gain %1 is out of range %2..%3")
                   .arg(gain)
                   .arg(Msg::MinGain)
                   .arg(Msg::MaxGain));
        return;
    }
    answer(m_window->equalizerPage()->setBand(band, gain, Feedback::Quiet));
}

void BusService::LoadPreset(int preset)
{
    if (preset != 1 && preset != 2) {
        refuse(QStringLiteral("preset %1 does not exist; expected 1 or 2").arg(preset));
        return;
    }
    answer(m_window->equalizerPage()->loadPreset(preset, Feedback::Quiet));
}

void BusService::ResetEqualizer()
{
    answer(m_window->equalizerPage()->reset(Feedback::Quiet));
}

void BusService::SetEnvironment(const QString &name)
{
    if (const auto environment = HeadsetProtocol::fromCommandName(name)) {
        answer(m_window->effectsPage()->chooseEnvironment(*environment, Feedback::Quiet));
        return;
    }
    refuse(QStringLiteral("unknown effect '%1'; expected %2")
               .arg(BusArguments::quoted(name), QLatin1String(EnvironmentNames)));
}

void BusService::SetSurround(bool on)
{
    answer(m_window->surroundPage()->setSurround(on, Feedback::Quiet));
}

void BusService::Rotate(const QString &direction)
{
    soundSurround::Rotation rotation;
    if (direction.compare(QLatin1String("cw"), Qt::CaseInsensitive) == 0) {
        rotation = soundSurround::Rotation::Clockwise;
    } else if (direction.compare(QLatin1String("ccw"), Qt::CaseInsensitive) == 0) {
        rotation = soundSurround::Rotation::CounterClockwise;
    } else {
        refuse(QStringLiteral("expected 'cw' or 'ccw', not '%1'")
                   .arg(BusArguments::quoted(direction)));
        return;
    }
    answer(m_window->surroundPage()->rotate(rotation, Feedback::Quiet));
}

void BusService::ResetStage()
{
    answer(m_window->surroundPage()->resetStage(Feedback::Quiet));
}

void BusService::SetSurroundLevel(int channel, int level)
{
    if (channel < 0 || channel > 7) {
        refuse(QStringLiteral("channel %1 is out of range 0..7").arg(channel));
        return;
    }
    if (level < soundSurround::MinLevel || level > soundSurround::MaxLevel) {
        refuse(QStringLiteral("level %1 is out of range %2..%3")
                   .arg(level)
                   .arg(soundSurround::MinLevel)
                   .arg(soundSurround::MaxLevel));
        return;
    }
    answer(m_window->surroundPage()->setLevel(channel, level, Feedback::Quiet));
}

void BusService::SetNoiseCancelling(bool on)
{
    answer(m_window->surroundPage()->setNoiseCancelling(on, Feedback::Quiet));
}

void BusService::SetLightingSingle(const QString &colour)
{
    const std::optional<QColor> rgb = colourFrom(colour);
    if (!rgb) {
        refuse(QStringLiteral("colour '%1' is not RRGGBB (six hexadecimal digits, e.g. ff8800)")
                   .arg(BusArguments::quoted(colour)));
        return;
    }
    answer(m_window->ledDialog()->setSingleColour(*rgb, Feedback::Quiet));
}

void BusService::SetLightingBreathing(int speed)
{
    if (speed < BreathMin || speed > BreathMax) {
        refuse(QStringLiteral("speed %1 is out of range %2..%3")
                   .arg(speed)
                   .arg(BreathMin)
                   .arg(BreathMax));
        return;
    }
    answer(m_window->ledDialog()->setBreathing(speed, Feedback::Quiet));
}

void BusService::SetLightingSingleBreathing(int speed, const QString &colour)
{
    if (speed < BreathSingleMin || speed > BreathSingleMax) {
        refuse(QStringLiteral("speed %1 is out of range %2..%3")
                   .arg(speed)
                   .arg(BreathSingleMin)
                   .arg(BreathSingleMax));
        return;
    }
    const std::optional<QColor> rgb = colourFrom(colour);
    if (!rgb) {
        refuse(QStringLiteral("colour '%1' is not RRGGBB (six hexadecimal digits, e.g. ff8800)")
                   .arg(BusArguments::quoted(colour)));
        return;
    }
    answer(m_window->ledDialog()->setSingleBreathing(*rgb, speed, Feedback::Quiet));
}

void BusService::SetMicrophoneVolume(int percent)
{
    if (percent < 0 || percent > 100) {
        refuse(QStringLiteral("volume %1 is out of range 0..100").arg(percent));
        return;
    }
    answer(
        m_window->microphonePage()->setVolume(AudioTarget::Microphone, percent, Feedback::Quiet));
}

void BusService::SetMicrophoneMuted(bool muted)
{
    answer(m_window->microphonePage()->setMuted(AudioTarget::Microphone, muted, Feedback::Quiet));
}

void BusService::SetSpeakerVolume(int percent)
{
    if (percent < 0 || percent > 100) {
        refuse(QStringLiteral("volume %1 is out of range 0..100").arg(percent));
        return;
    }
    answer(m_window->microphonePage()->setVolume(AudioTarget::Speaker, percent, Feedback::Quiet));
}

void BusService::SetSpeakerMuted(bool muted)
{
    answer(m_window->microphonePage()->setMuted(AudioTarget::Speaker, muted, Feedback::Quiet));
}

void BusService::ApplyConfig(const QString &path)
{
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
    CMainControl *control = CMainControl::getInstance();
    const OperationResult reachable = PageDevice::checkConnected(control, Feedback::Quiet);
    if (reachable != OperationResult::Sent) {
        answer(reachable);
        return;
    }
    const CMainControl::QuietMessages quietly(control);
    QString error;
    if (!m_configFlows->loadFile(path, &error)) {
        refuse(error);
        return;
    }
    scheduleAnnouncement();
}

QString BusService::Save()
{
    QString savedTo;
    QString error;
    if (!m_configFlows->saveQuietly(m_window->m_strLanguage, &savedTo, &error)) {
        fail(ErrorFailed, QStringLiteral("saving failed: %1").arg(error));
        return QString();
    }
    return savedTo;
}

void BusService::ShowWindow()
{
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
    if (!calledFromDBus()) {
        return QString();
    }
    // The query waits up to 300 ms for the answer, and for the device lock while the queue
    // worker sends: off the GUI thread, answered when it is done.
    if (!m_versionQueries->enqueue(message(), connection())) {
        fail(ErrorFailed,
             QStringLiteral("too many version queries are waiting (%1); ask again "
                            "once they are answered")
                 .arg(VersionQueries::Capacity));
        return QString();
    }
    setDelayedReply(true);
    return QString();
}
