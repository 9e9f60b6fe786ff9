// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/headsetmodel.h"

#include "device/headsetprotocol.h"
#include "device/usermessage.h"
#include "model/headsetlimits.h"
#include "model/headsetlink.h"

#include <QDebug>

namespace {

// Keeps only the low 24 bits and pads to six lowercase hex digits, so 0xFF00A5 reads "ff00a5" and
// 0x1000ABC reads "000abc".
QString colourText(quint32 colour)
{
    return QStringLiteral("%1").arg(colour & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

// Turns an optional flag into the property's number: 1 or 0 once something was sent or reported,
// -1 while it is still unknown.
int tristate(const std::optional<bool> &value)
{
    return value ? int(*value) : -1;
}

// The quint8 cast keeps one byte, so any bits above 0xRRGGBB are dropped: for 0x12345678, red() is
// 0x34, green() 0x56 and blue() 0x78.
quint8 red(quint32 colour)
{
    return quint8(colour >> 16);
}
quint8 green(quint32 colour)
{
    return quint8(colour >> 8);
}
quint8 blue(quint32 colour)
{
    return quint8(colour);
}

} // namespace

// The remembered flag and ID start from the link's current values, so the first refreshConnected()
// announces only a real change. `link` is used before any check, so it must not be null.
HeadsetModel::HeadsetModel(HeadsetLink *link, QObject *parent)
    : QObject(parent)
    , m_link(link)
    , m_seenConnected(link->isConnected() && link->lastOpenWorked())
    , m_seenProductId(link->productId())
{
    // Every property signal also says "something changed".
    for (auto signal : {&HeadsetModel::connectedChanged, &HeadsetModel::productIdChanged,
                        &HeadsetModel::curveChanged, &HeadsetModel::presetChanged,
                        &HeadsetModel::environmentChanged, &HeadsetModel::surroundChanged,
                        &HeadsetModel::rotationChanged, &HeadsetModel::levelsChanged,
                        &HeadsetModel::stagePositionsChanged, &HeadsetModel::noiseCancellingChanged,
                        &HeadsetModel::lightingChanged, &HeadsetModel::microphoneChanged,
                        &HeadsetModel::speakerChanged, &HeadsetModel::languageChanged,
                        &HeadsetModel::versionChanged}) {
        // Each property signal is forwarded to changed(). With direct connections, Qt calls slots
        // in the order they were connected, so changed() reaches its listeners before any slot
        // connected to the property signal later.
        connect(this, signal, this, &HeadsetModel::changed);
    }
}

// The model owns neither the link nor the front; both pointers are left alone here.
HeadsetModel::~HeadsetModel() = default;

// ---------------------------------------------------------------- reading

bool HeadsetModel::connected() const
{
    // A message that could not be written was answered when it was sent; this is where its
    // caller learns of it.
    return m_link->isConnected() && m_link->lastOpenWorked();
}

// Read from the link on each call; m_seenProductId only remembers what refreshConnected() last
// announced.
ushort HeadsetModel::productId() const
{
    return m_link->productId();
}

// Copies the fixed set of gains into a QList for the property system.
QList<int> HeadsetModel::curve() const
{
    return QList<int>(m_curve.cbegin(), m_curve.cend());
}

// "custom" stands for any curve that is not an environment's; otherwise the name comes from the
// protocol's environment table.
QString HeadsetModel::environmentName() const
{
    if (!m_environment) {
        return QStringLiteral("custom");
    }
    return QLatin1String(HeadsetProtocol::environmentEntry(*m_environment).commandName);
}

// Off leaves the switch, so a value outside the enum also reads "off".
QString HeadsetModel::rotationName() const
{
    switch (m_rotation) {
    case Rotation::Clockwise:
        return QStringLiteral("cw");
    case Rotation::CounterClockwise:
        return QStringLiteral("ccw");
    case Rotation::Off:
        break;
    }
    return QStringLiteral("off");
}

QList<int> HeadsetModel::levelList() const
{
    return QList<int>(m_levels.cbegin(), m_levels.cend());
}

// Each QPointF is wrapped as a QVariant so that the property can hand the list over.
QVariantList HeadsetModel::stagePositionList() const
{
    QVariantList positions;
    for (const QPointF &point : m_stagePositions) {
        positions.append(point);
    }
    return positions;
}

int HeadsetModel::noiseCancellingState() const
{
    return tristate(m_noiseCancelling);
}

// Empty when nothing was ever sent or the mode is unknown. Breathing has no Colour key because
// tellLighting() stores no colour for it. For example, {SingleBreathing, 0x00FF00, 5} gives Mode
// "breath-single", Speed 5 and Colour "00ff00".
QVariantMap HeadsetModel::lightingMap() const
{
    if (!m_lighting) {
        return {};
    }
    switch (m_lighting->mode) {
    case Lighting::Single:
        return {{QStringLiteral("Mode"), QStringLiteral("single")},
                {QStringLiteral("Colour"), colourText(m_lighting->colour)}};
    case Lighting::Breathing:
        return {{QStringLiteral("Mode"), QStringLiteral("breath")},
                {QStringLiteral("Speed"), m_lighting->speed}};
    case Lighting::SingleBreathing:
        return {{QStringLiteral("Mode"), QStringLiteral("breath-single")},
                {QStringLiteral("Speed"), m_lighting->speed},
                {QStringLiteral("Colour"), colourText(m_lighting->colour)}};
    default:
        return {};
    }
}

// Slot 0 is the microphone and slot 1 the speaker, as index() maps them.
int HeadsetModel::microphoneMuted() const
{
    return tristate(m_muted[0]);
}

int HeadsetModel::speakerMuted() const
{
    return tristate(m_muted[1]);
}

// `connected` is asked of the link now, not taken from m_seenConnected, so a snapshot can differ
// from what was last announced until refreshConnected() runs.
HeadsetModel::State HeadsetModel::state() const
{
    State now;
    now.connected = connected();
    now.curve = m_curve;
    now.preset = m_preset;
    now.environment = m_environment;
    now.surround = m_surround;
    now.rotation = m_rotation;
    now.levels = m_levels;
    now.stagePositions = m_stagePositions;
    now.noiseCancelling = m_noiseCancelling;
    now.lighting = m_lighting;
    for (int i = 0; i < 2; ++i) {
        now.volume[i] = m_volume[i];
        now.muted[i] = m_muted[i];
    }
    now.language = m_language;
    now.version = m_version;
    return now;
}

// ---------------------------------------------------------------- gates

OperationResult HeadsetModel::checkConnected(Feedback feedback) const
{
    if (feedback == Feedback::Quiet) {
        // A caller without a box is owed the truth. With the flag down, why: a node that was
        // refused is not "not connected". With the flag up but the last open (the sending
        // worker's included) failed, the node is tried afresh. Otherwise the message is sent,
        // and a failure met when it is written shows in connected().
        if (!m_link->isConnected()) {
            return m_link->lastOpenRefused() ? OperationResult::OpenFailed
                                             : OperationResult::NotConnected;
        }
        if (m_link->lastOpenWorked()) {
            return OperationResult::Sent;
        }
        return m_link->open(feedback);
    }
    // Outside Quiet, only the flag is consulted; a failed last open does not stop the message
    // here.
    if (m_link->isConnected()) {
        return OperationResult::Sent;
    }
    qDebug() << "device is not connected..";
    // Any other feedback only logs, without a box.
    if (feedback == Feedback::TellUser) {
        UserMessage::information(QStringLiteral("Info"),
                                 QStringLiteral("device is not connected.."));
    }
    return OperationResult::NotConnected;
}

// Unlike checkConnected(), this always tries the headset afresh and ignores the flag.
OperationResult HeadsetModel::openHeadset(Feedback feedback)
{
    return m_link->open(feedback);
}

// The link is kept only for Quiet, so every endQuiet() in the destructor pairs with exactly one
// beginQuiet(). Because the guard lives until the operation returns, it also covers whatever the
// front sends. When one operation calls another (setBand into setBands, resetEqualizer into
// setBands), each makes its own guard, and the link counts the depth.
HeadsetModel::QuietMessages::QuietMessages(const HeadsetModel &model, Feedback feedback)
    : m_link(feedback == Feedback::Quiet ? model.m_link : nullptr)
{
    if (m_link) {
        m_link->beginQuiet();
    }
}

HeadsetModel::QuietMessages::~QuietMessages()
{
    if (m_link) {
        m_link->endQuiet();
    }
}

// Both remembered values are updated before any signal goes out, so a slot that calls back in
// finds nothing new and emits nothing twice. connectedChanged goes before productIdChanged.
void HeadsetModel::refreshConnected()
{
    const bool now = connected();
    const ushort id = m_link->productId();
    const bool idMoved = id != m_seenProductId;
    m_seenProductId = id;
    if (now != m_seenConnected) {
        m_seenConnected = now;
        emit connectedChanged();
    }
    if (idMoved) {
        emit productIdChanged();
    }
}

// ---------------------------------------------------------------- messages

void HeadsetModel::noteCurve(const Gains &gains, std::optional<Environment> environment)
{
    // An environment stays in force while its curve does; a curve sent from the equalizer
    // that departs from it by a band ends it.
    if (!environment && m_environment
        && HeadsetMessages::environmentGains(*m_environment) == gains) {
        // A curve equal to the chosen environment's gains keeps the environment. If tellCurve()
        // sends exactly the current environment's gains, the environment stays; if one band
        // differs, `environment` stays nullopt and environmentChanged follows.
        environment = m_environment;
    }
    // Both comparisons are made before the members change, so each signal reflects its own move.
    const bool curveMoved = gains != m_curve;
    const bool environmentMoved = environment != m_environment;
    m_curve = gains;
    m_environment = environment;
    if (curveMoved) {
        emit curveChanged();
    }
    if (environmentMoved) {
        emit environmentChanged();
    }
}

// The message is built from the gains as given, while the recorded curve is clamped to
// MinGain..MaxGain. setBands() already rejects gains outside the limits, so the clamp matters only
// for callers who use tellCurve() directly.
void HeadsetModel::tellCurve(const Gains &gains)
{
    m_link->send(HeadsetMessages::equalizer(gains));
    Gains sent = gains;
    for (int &gain : sent) {
        gain = qBound(HeadsetLimits::MinGain, gain, HeadsetLimits::MaxGain);
    }
    noteCurve(sent, std::nullopt);
}

// The environment is passed explicitly, so it is recorded even when the same gains belong to some
// other environment.
void HeadsetModel::tellEnvironment(Environment environment)
{
    const Gains gains = HeadsetMessages::environmentGains(environment);
    m_link->send(HeadsetMessages::equalizer(gains));
    noteCurve(gains, environment);
}

void HeadsetModel::tellSurround(bool on)
{
    m_link->send(HeadsetMessages::surroundSwitch(on));
    setSurroundSwitch(on);
}

// The message carries no direction; only the recorded rotation tells clockwise from
// counter-clockwise.
void HeadsetModel::tellRotate(Rotation direction)
{
    m_link->send(HeadsetMessages::surroundRotate());
    setRotation(direction);
}

// A stage reset also records the rotation as Off.
void HeadsetModel::tellResetStage()
{
    m_link->send(HeadsetMessages::surroundReset());
    setRotation(Rotation::Off);
}

// The cast keeps the low byte, so 300 is sent as 44. Nothing is recorded and no signal is emitted.
void HeadsetModel::tellRotationPosition(int position)
{
    m_link->send(HeadsetMessages::rotationPosition(quint8(position)));
}

// The first call always emits, because an unknown value (nullopt) differs from either answer.
void HeadsetModel::tellNoiseCancelling(bool on)
{
    m_link->send(HeadsetMessages::noiseCancellation(on));
    if (m_noiseCancelling != on) {
        m_noiseCancelling = on;
        emit noiseCancellingChanged();
    }
}

// An unknown mode sends nothing and records nothing.
void HeadsetModel::tellLighting(const Lighting &lighting)
{
    switch (lighting.mode) {
    case Lighting::Single:
        m_link->send(HeadsetMessages::ledSingleColour(red(lighting.colour), green(lighting.colour),
                                                      blue(lighting.colour)));
        break;
    case Lighting::Breathing:
        m_link->send(HeadsetMessages::ledBreathing(HeadsetMessages::breathingParameter(
            HeadsetLimits::BreathMin, HeadsetLimits::BreathMax, lighting.speed)));
        break;
    case Lighting::SingleBreathing:
        m_link->send(HeadsetMessages::ledSingleBreathing(
            HeadsetMessages::breathingParameter(HeadsetLimits::BreathSingleMin,
                                                HeadsetLimits::BreathSingleMax, lighting.speed),
            red(lighting.colour), green(lighting.colour), blue(lighting.colour)));
        break;
    default:
        return;
    }
    // The stored copy has its colour masked to 24 bits, and breathing's colour is cleared.
    // Breathing settings that differ only in a stray colour therefore compare equal and raise no
    // signal.
    Lighting kept = lighting;
    kept.colour &= 0xFFFFFFu;
    if (kept.mode == Lighting::Breathing) {
        kept.colour = 0;
    }
    if (!m_lighting || *m_lighting != kept) {
        m_lighting = kept;
        emit lightingChanged();
    }
}

// ---------------------------------------------------------------- whole operations

HeadsetFront::~HeadsetFront() = default;

// Gains are checked before the front is asked, so neither the front nor the headset sees an
// invalid gain. Invalid is returned even while the headset is away.
OperationResult HeadsetModel::setBands(const Gains &gains, Feedback feedback)
{
    const QuietMessages quietly(*this, feedback);
    for (int gain : gains) {
        if (!HeadsetLimits::validGain(gain)) {
            return OperationResult::Invalid;
        }
    }
    if (m_front) {
        return m_front->setBands(gains, feedback);
    }
    const OperationResult gate = checkConnected(feedback);
    if (gate == OperationResult::Sent) {
        tellCurve(gains);
    }
    return gate;
}

// The band is checked before it indexes m_curve. Without a front, the curve in force is copied
// with one band changed, and setBands() checks the gains again under its own guard.
OperationResult HeadsetModel::setBand(int band, int gain, Feedback feedback)
{
    const QuietMessages quietly(*this, feedback);
    if (!HeadsetLimits::validBand(band) || !HeadsetLimits::validGain(gain)) {
        return OperationResult::Invalid;
    }
    if (m_front) {
        return m_front->setBand(band, gain, feedback);
    }
    Gains all = m_curve;
    all[size_t(band)] = gain;
    return setBands(all, feedback);
}

// Opens afresh instead of only checking the flag, so each choice of environment tries the headset
// again.
OperationResult HeadsetModel::chooseEnvironment(Environment environment, Feedback feedback)
{
    const QuietMessages quietly(*this, feedback);
    if (m_front) {
        return m_front->chooseEnvironment(environment, feedback);
    }
    const OperationResult gate = openHeadset(feedback);
    if (gate == OperationResult::Sent) {
        tellEnvironment(environment);
    }
    return gate;
}

OperationResult HeadsetModel::setSurround(bool on, Feedback feedback)
{
    const QuietMessages quietly(*this, feedback);
    if (m_front) {
        return m_front->setSurround(on, feedback);
    }
    const OperationResult gate = checkConnected(feedback);
    if (gate == OperationResult::Sent) {
        tellSurround(on);
    }
    return gate;
}

// Off is rejected because this asks for a rotation; resetStage() is what turns it off.
OperationResult HeadsetModel::rotate(Rotation direction, Feedback feedback)
{
    const QuietMessages quietly(*this, feedback);
    if (direction == Rotation::Off) {
        return OperationResult::Invalid;
    }
    if (m_front) {
        return m_front->rotate(direction, feedback);
    }
    const OperationResult gate = checkConnected(feedback);
    if (gate == OperationResult::Sent) {
        tellRotate(direction);
    }
    return gate;
}

OperationResult HeadsetModel::resetStage(Feedback feedback)
{
    const QuietMessages quietly(*this, feedback);
    if (m_front) {
        return m_front->resetStage(feedback);
    }
    const OperationResult gate = checkConnected(feedback);
    if (gate == OperationResult::Sent) {
        tellResetStage();
    }
    return gate;
}

OperationResult HeadsetModel::setNoiseCancelling(bool on, Feedback feedback)
{
    const QuietMessages quietly(*this, feedback);
    if (m_front) {
        return m_front->setNoiseCancelling(on, feedback);
    }
    const OperationResult gate = checkConnected(feedback);
    if (gate == OperationResult::Sent) {
        tellNoiseCancelling(on);
    }
    return gate;
}

// Single accepts any colour, since bits above 0xRRGGBB are dropped when it is sent and stored.
// Breathing speeds must fall within their own slider's range.
bool HeadsetModel::validLighting(const Lighting &lighting)
{
    switch (lighting.mode) {
    case Lighting::Single:
        return true;
    case Lighting::Breathing:
        return lighting.speed >= HeadsetLimits::BreathMin
            && lighting.speed <= HeadsetLimits::BreathMax;
    case Lighting::SingleBreathing:
        return lighting.speed >= HeadsetLimits::BreathSingleMin
            && lighting.speed <= HeadsetLimits::BreathSingleMax;
    default:
        return false;
    }
}

// A single colour is sent with speed 0, and multi-colour breathing below with colour 0.
OperationResult HeadsetModel::setSingleColour(quint32 colour, Feedback feedback)
{
    return setLighting({Lighting::Single, colour, 0}, feedback);
}

OperationResult HeadsetModel::setBreathing(int speed, Feedback feedback)
{
    return setLighting({Lighting::Breathing, 0, speed}, feedback);
}

OperationResult HeadsetModel::setSingleBreathing(quint32 colour, int speed, Feedback feedback)
{
    return setLighting({Lighting::SingleBreathing, colour, speed}, feedback);
}

OperationResult HeadsetModel::setLighting(const Lighting &lighting, Feedback feedback)
{
    const QuietMessages quietly(*this, feedback);
    if (!validLighting(lighting)) {
        return OperationResult::Invalid;
    }
    if (m_front) {
        return m_front->setLighting(lighting, feedback);
    }
    const OperationResult gate = checkConnected(feedback);
    if (gate == OperationResult::Sent) {
        tellLighting(lighting);
    }
    return gate;
}

// The preset is checked first, so a bad number answers Invalid whether or not a front is set.
OperationResult HeadsetModel::loadPreset(int preset, Feedback feedback)
{
    const QuietMessages quietly(*this, feedback);
    if (!HeadsetLimits::validPreset(preset)) {
        return OperationResult::Invalid;
    }
    return m_front ? m_front->loadPreset(preset, feedback) : OperationResult::Failed;
}

// Gains {} value-initialises every band to 0, so the reset sends a flat curve through setBands().
OperationResult HeadsetModel::resetEqualizer(Feedback feedback)
{
    const QuietMessages quietly(*this, feedback);
    if (m_front) {
        return m_front->resetEqualizer(feedback);
    }
    return setBands(Gains {}, feedback);
}

// No guard is made here, because nothing is sent. The resize pads m_levels with zeros or cuts it
// to ChannelCount before the index is used: with an empty list, channel 2 at level 5 gives 0, 0, 5
// and zeros after. The result is Sent even though the headset hears nothing.
OperationResult HeadsetModel::setLevel(int channel, int level, Feedback feedback)
{
    if (!HeadsetLimits::validChannel(channel) || !HeadsetLimits::validLevel(level)) {
        return OperationResult::Invalid;
    }
    if (m_front) {
        return m_front->setLevel(channel, level, feedback);
    }
    // Levels stay with the stage and the saved settings: the headset is not told.
    QVector<int> levels = m_levels;
    levels.resize(HeadsetLimits::ChannelCount);
    levels[channel] = level;
    setLevels(levels);
    return OperationResult::Sent;
}

// The percentage is checked before the front is asked; without a front the sound server cannot be
// reached, so this fails.
OperationResult HeadsetModel::setVolume(AudioTarget target, int percent, Feedback feedback)
{
    if (!HeadsetLimits::validVolume(percent)) {
        return OperationResult::Invalid;
    }
    return m_front ? m_front->setVolume(target, percent, feedback) : OperationResult::Failed;
}

// No check is made here; any value goes to the front.
OperationResult HeadsetModel::setMuted(AudioTarget target, bool muted, Feedback feedback)
{
    return m_front ? m_front->setMuted(target, muted, feedback) : OperationResult::Failed;
}

// ---------------------------------------------------------------- reported back

void HeadsetModel::setPreset(int preset)
{
    // Like every reporting setter below, this emits only when the value really changes; preset
    // numbers are stored without a check.
    if (preset != m_preset) {
        m_preset = preset;
        emit presetChanged();
    }
}

void HeadsetModel::setRotation(Rotation rotation)
{
    if (rotation != m_rotation) {
        m_rotation = rotation;
        emit rotationChanged();
    }
}

void HeadsetModel::setSurroundSwitch(bool on)
{
    if (on != m_surround) {
        m_surround = on;
        emit surroundChanged();
    }
}

void HeadsetModel::setLevels(const QVector<int> &levels)
{
    if (levels != m_levels) {
        m_levels = levels;
        emit levelsChanged();
    }
}

void HeadsetModel::setStagePositions(const QVector<QPointF> &positions)
{
    if (positions != m_stagePositions) {
        m_stagePositions = positions;
        emit stagePositionsChanged();
    }
}

// One signal per target covers both volume and mute. Passing nullopt returns a value to unknown
// (-1), and nothing is emitted when both values match what is stored.
void HeadsetModel::setAudio(AudioTarget target, std::optional<int> volume,
                            std::optional<bool> muted)
{
    const int i = index(target);
    if (volume == m_volume[i] && muted == m_muted[i]) {
        return;
    }
    m_volume[i] = volume;
    m_muted[i] = muted;
    if (target == AudioTarget::Microphone) {
        emit microphoneChanged();
    } else {
        emit speakerChanged();
    }
}

void HeadsetModel::setLanguage(const QString &language)
{
    if (language != m_language) {
        m_language = language;
        emit languageChanged();
    }
}

// The version is reported by the window or the system and is stored only when it differs.
void HeadsetModel::setVersion(const QString &version)
{
    if (version != m_version) {
        m_version = version;
        emit versionChanged();
    }
}
