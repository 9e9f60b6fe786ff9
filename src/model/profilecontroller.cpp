// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/profilecontroller.h"

#include "model/headsetlimits.h"
#include "model/headsetlink.h"
#include "model/headsetmodel.h"
#include "settings/configfile.h"
#include "settings/configsave.h"

#include <QDebug>
#include <QSettings>

#include <memory>

namespace {

using Outcome = ProfileController::Outcome;

// The group and key where setOptionsFile reads and setReapplyOnArrival writes the re-apply choice,
// stored as 1 or 0.
const char OptionsGroup[] = "Profiles";
const char ReapplyKey[] = "reapplyOnArrival";

// Converts the model's lighting to the profile's form, zeroing what the mode does not use so the
// result compares equal to a profile read from a file; any model mode other than Breathing or
// SingleBreathing becomes Single.
Profile::Lighting profileLighting(const HeadsetModel::Lighting &lighting)
{
    Profile::Lighting result;
    switch (lighting.mode) {
    case HeadsetModel::Lighting::Breathing:
        result.mode = Profile::Lighting::Mode::Breathing;
        break;
    case HeadsetModel::Lighting::SingleBreathing:
        result.mode = Profile::Lighting::Mode::SingleBreathing;
        break;
    default:
        result.mode = Profile::Lighting::Mode::Single;
        break;
    }
    if (result.mode != Profile::Lighting::Mode::Breathing) {
        // The model packs the colour as 0xRRGGBB: e.g. 0x12AB34 gives red 0x12, green 0xAB, blue
        // 0x34.
        result.red = quint8(lighting.colour >> 16);
        result.green = quint8(lighting.colour >> 8);
        result.blue = quint8(lighting.colour);
    }
    result.speed = result.mode == Profile::Lighting::Mode::Single ? 0 : lighting.speed;
    return result;
}

HeadsetModel::Lighting modelLighting(const Profile::Lighting &lighting)
{
    HeadsetModel::Lighting result;
    switch (lighting.mode) {
    case Profile::Lighting::Mode::Single:
        result.mode = HeadsetModel::Lighting::Single;
        break;
    case Profile::Lighting::Mode::Breathing:
        result.mode = HeadsetModel::Lighting::Breathing;
        break;
    case Profile::Lighting::Mode::SingleBreathing:
        result.mode = HeadsetModel::Lighting::SingleBreathing;
        break;
    }
    // Packs the three channels back into 0xRRGGBB, the inverse of profileLighting.
    result.colour = (quint32(lighting.red) << 16) | (quint32(lighting.green) << 8) | lighting.blue;
    result.speed = lighting.speed;
    return result;
}

// The environment the model shows once the profile is in force: the profile's, while the
// curve it holds is that environment's (an environment is only in force with its curve).
std::optional<HeadsetModel::Environment> environmentInForce(const Profile &profile)
{
    if (!profile.environment) {
        return std::nullopt;
    }
    // E.g. a profile that names an environment but holds an edited curve: the curves differ, so no
    // environment is in force and only the curve is applied.
    if (profile.equalizer
        && *profile.equalizer != HeadsetMessages::environmentGains(*profile.environment)) {
        return std::nullopt;
    }
    return profile.environment;
}

// Invalid and Failed both come out as Damaged: the headset has not taken the whole profile.
Outcome outcomeOf(OperationResult result)
{
    switch (result) {
    case OperationResult::Sent:
        // An empty Outcome is the success value callers test with ok().
        return {};
    case OperationResult::NotConnected:
        return {Outcome::NotConnected, QStringLiteral("device is not connected..")};
    case OperationResult::OpenFailed:
        return {Outcome::OpenFailed, QStringLiteral("the headset could not be opened")};
    case OperationResult::Invalid:
    case OperationResult::Failed:
        break;
    }
    return {Outcome::Damaged, QStringLiteral("the headset did not take a part of the profile")};
}

} // namespace

ProfileController::ProfileController(HeadsetModel *model, const ProfileStore &store,
                                     QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_store(store)
{
    // Every model change rechecks whether the active profile still holds.
    connect(m_model, &HeadsetModel::changed, this, &ProfileController::modelChanged);
}

QStringList ProfileController::names() const
{
    return m_store.names();
}

// The equalizer and surround parts are always set; environment, noise cancelling and lighting are
// taken as the model reports them, lighting only when the model has one.
Profile ProfileController::snapshot() const
{
    Profile profile;
    profile.equalizer = m_model->gains();
    profile.environment = m_model->environment();
    Profile::Surround surround;
    surround.on = m_model->surround();
    switch (m_model->rotation()) {
    case HeadsetModel::Rotation::Clockwise:
        surround.rotation = Profile::Rotation::Clockwise;
        break;
    case HeadsetModel::Rotation::CounterClockwise:
        surround.rotation = Profile::Rotation::CounterClockwise;
        break;
    case HeadsetModel::Rotation::Off:
        break;
    }
    // The stage keeps eight levels; before the window has reported them, each is a reset's.
    surround.levels = m_model->levels();
    // A levels list of any other length is replaced by ChannelCount copies of ResetLevel.
    if (surround.levels.size() != HeadsetLimits::ChannelCount) {
        surround.levels = QVector<int>(HeadsetLimits::ChannelCount, HeadsetLimits::ResetLevel);
    }
    surround.positions = m_model->stagePositions();
    profile.surround = surround;
    profile.noiseCancelling = m_model->noiseCancelling();
    if (const auto lighting = m_model->lighting()) {
        profile.lighting = profileLighting(*lighting);
    }
    return profile;
}

// Checks only the parts the profile holds; speaker positions and rotation are never compared.
bool ProfileController::inEffect(const Profile &profile) const
{
    // The headset gone ends a profile; a failed open meanwhile does not (the worker's open can
    // lag behind an arrival, and nothing the headset holds has changed).
    if (!m_model->link()->isConnected()) {
        return false;
    }
    if (profile.equalizer && *profile.equalizer != m_model->gains()) {
        return false;
    }
    const auto environment = environmentInForce(profile);
    // Environments must agree when the profile names one or one is in force; a profile whose curve
    // overrides its environment needs the model to show none.
    if ((profile.environment || environment) && environment != m_model->environment()) {
        return false;
    }
    if (profile.surround) {
        if (profile.surround->on != m_model->surround()) {
            return false;
        }
        // Levels count once the stage has reported them (a snapshot taken before says a
        // reset's levels, which nothing has departed from).
        const QVector<int> levels = m_model->levels();
        // Levels are compared only when both sides hold a full set.
        if (profile.surround->levels.size() == HeadsetLimits::ChannelCount
            && levels.size() == HeadsetLimits::ChannelCount && profile.surround->levels != levels) {
            return false;
        }
    }
    if (profile.noiseCancelling && profile.noiseCancelling != m_model->noiseCancelling()) {
        return false;
    }
    if (profile.lighting) {
        const auto lighting = m_model->lighting();
        // The model's lighting is normalised through profileLighting first, so a colour left over
        // in Breathing mode or a speed in Single mode does not break the match.
        if (!lighting || profileLighting(*lighting) != *profile.lighting) {
            return false;
        }
    }
    return true;
}

// The profile is stored even when the name stays the same; the signal goes out only when the name
// changes.
void ProfileController::setActive(const QString &name, const std::optional<Profile> &profile)
{
    m_activeProfile = profile;
    if (name != m_active) {
        m_active = name;
        emit activeProfileChanged(m_active);
    }
}

void ProfileController::modelChanged()
{
    // Skipped while applyProfile is sending parts, since the model then passes through mixed
    // states; otherwise a departure clears the active profile.
    if (m_applying || !m_activeProfile || inEffect(*m_activeProfile)) {
        return;
    }
    qDebug() << "profile" << m_active << "is no longer in effect";
    setActive(QString(), std::nullopt);
}

Outcome ProfileController::refuseName(const QString &name) const
{
    // An empty reason means the name is acceptable.
    const QString why = ProfileStore::checkName(name);
    if (why.isEmpty()) {
        return {};
    }
    return {Outcome::BadName, why};
}

Outcome ProfileController::checkExisting(const QString &name) const
{
    Outcome outcome = refuseName(name);
    // The name is checked first; a missing profile is reported only for a well-formed name.
    if (outcome.ok() && !m_store.contains(name)) {
        outcome = {Outcome::NoProfile, tr("There is no profile called \"%1\".").arg(name)};
    }
    return outcome;
}

Outcome ProfileController::apply(const QString &name, Feedback feedback)
{
    Outcome outcome = checkExisting(name);
    if (!outcome.ok()) {
        return outcome;
    }
    Profile profile;
    QString error;
    // A profile that cannot be read is reported as Damaged with the store's message, and nothing
    // is sent.
    if (!m_store.read(name, profile, error)) {
        return {Outcome::Damaged, error};
    }
    return applyProfile(profile, name, feedback);
}

Outcome ProfileController::applyProfile(const Profile &profile, const QString &name,
                                        Feedback feedback)
{
    // The gate first: without the headset nothing is sent and nothing changes.
    const OperationResult gate = m_model->checkConnected(feedback);
    if (gate != OperationResult::Sent) {
        return outcomeOf(gate);
    }
    // While the parts go out one by one the state is half the old and half the new one: the
    // active profile is judged once all of it is in force.
    m_applying = true;
    OperationResult result = OperationResult::Sent;
    // Keeps the first result that is not Sent, so a later success cannot hide an earlier failure.
    const auto step = [&result](OperationResult next) {
        if (result == OperationResult::Sent) {
            result = next;
        }
    };
    const auto environment = environmentInForce(profile);
    if (environment) {
        // One whole-curve message: the environment's, which is the profile's curve.
        step(m_model->chooseEnvironment(*environment, feedback));
    } else if (profile.equalizer) {
        step(m_model->setBands(*profile.equalizer, feedback));
    }
    // Each later part is skipped once a step has failed; the parts already sent stay on the
    // headset.
    if (profile.surround && result == OperationResult::Sent) {
        step(m_model->setSurround(profile.surround->on, feedback));
        // The levels live on the stage: nothing is sent for them.
        const QVector<int> &levels = profile.surround->levels;
        for (int channel = 0; channel < levels.size() && result == OperationResult::Sent;
             ++channel) {
            // Only levels that differ from the model's are set, one channel at a time; a model
            // holding fewer levels gets every missing one.
            if (channel >= m_model->levels().size()
                || m_model->levels().at(channel) != levels.at(channel)) {
                step(m_model->setLevel(channel, levels.at(channel), feedback));
            }
        }
    }
    if (profile.noiseCancelling && result == OperationResult::Sent) {
        step(m_model->setNoiseCancelling(*profile.noiseCancelling, feedback));
    }
    if (profile.lighting && result == OperationResult::Sent) {
        step(m_model->setLighting(modelLighting(*profile.lighting), feedback));
    }
    // Cleared before setActive and modelChanged below, so the check that was held back during
    // sending runs now.
    m_applying = false;
    if (result != OperationResult::Sent) {
        // Any failure clears the active profile, whichever one it was, since the headset now holds
        // a mix.
        setActive(QString(), std::nullopt);
        return outcomeOf(result);
    }
    // An unnamed profile makes nothing active; modelChanged instead rechecks whether the current
    // active profile still holds.
    if (name.isEmpty()) {
        modelChanged();
    } else {
        setActive(name, profile);
    }
    return {};
}

// Saves what the model holds now rather than a file, and makes it active, since it matches the
// model as soon as it is taken.
Outcome ProfileController::save(const QString &name)
{
    Outcome outcome = refuseName(name);
    if (!outcome.ok()) {
        return outcome;
    }
    const Profile profile = snapshot();
    QString error;
    if (!m_store.save(name, profile, error)) {
        return {Outcome::WriteFailed, error};
    }
    emit profilesChanged();
    setActive(name, profile);
    return {};
}

Outcome ProfileController::remove(const QString &name)
{
    Outcome outcome = checkExisting(name);
    if (!outcome.ok()) {
        return outcome;
    }
    QString error;
    if (!m_store.remove(name, error)) {
        return {Outcome::WriteFailed, error};
    }
    // Only the removal of the active profile clears it; removing any other leaves it in place.
    if (name == m_active) {
        setActive(QString(), std::nullopt);
    }
    emit profilesChanged();
    return {};
}

Outcome ProfileController::rename(const QString &from, const QString &to)
{
    Outcome outcome = checkExisting(from);
    if (outcome.ok()) {
        outcome = refuseName(to);
    }
    if (!outcome.ok()) {
        return outcome;
    }
    // Renaming to the same name goes on to the store; any other name already taken is refused
    // before anything is written.
    if (from != to && m_store.contains(to)) {
        return {Outcome::NoProfile, tr("A profile called \"%1\" exists already.").arg(to)};
    }
    QString error;
    if (!m_store.rename(from, to, error)) {
        return {Outcome::WriteFailed, error};
    }
    if (from == m_active) {
        // The active profile keeps its contents under the new name.
        setActive(to, m_activeProfile);
    }
    emit profilesChanged();
    return {};
}

// The value in memory changes even when saving fails; the failure goes out through failed and
// reapplyOnArrivalChanged is still emitted.
void ProfileController::setReapplyOnArrival(bool on)
{
    if (on == m_reapplyOnArrival) {
        return;
    }
    m_reapplyOnArrival = on;
    // With no options file set, the choice lasts only for this run.
    if (!m_optionsFile.isEmpty()) {
        QString error;
        const bool saved = ConfigFile::save(
            m_optionsFile,
            [on](QSettings *settings) {
                settings->beginGroup(QLatin1String(OptionsGroup));
                settings->setValue(QLatin1String(ReapplyKey), on ? 1 : 0);
                settings->endGroup();
            },
            &error);
        if (!saved) {
            qWarning().noquote() << "re-apply option not saved:" << error;
            emit failed(error);
        }
    }
    emit reapplyOnArrivalChanged(on);
}

void ProfileController::setOptionsFile(const QString &path, const QString &readFrom)
{
    m_optionsFile = path;
    // `readFrom` lets the first value come from another file than the one later saves write to;
    // when it is empty, `path` serves for both.
    const QString source = readFrom.isEmpty() ? path : readFrom;
    if (source.isEmpty()) {
        return;
    }
    QString error;
    const std::unique_ptr<QSettings> settings(ConfigFile::open(source, nullptr, &error));
    if (!settings) {
        // A file that cannot be opened leaves the current value as it is.
        return;
    }
    settings->beginGroup(QLatin1String(OptionsGroup));
    // Only 1 counts as on; a missing key reads as 0.
    const bool on = settings->value(QLatin1String(ReapplyKey), 0).toInt() == 1;
    settings->endGroup();
    if (on != m_reapplyOnArrival) {
        m_reapplyOnArrival = on;
        emit reapplyOnArrivalChanged(on);
    }
}

// Sends the messages straight to the link, one after another, instead of through the model's
// operations; returns whether any message went out, false also when re-applying is off.
bool ProfileController::headsetArrived()
{
    if (!m_reapplyOnArrival) {
        return false;
    }
    const QList<QByteArray> messages = currentMessages();
    for (const QByteArray &message : messages) {
        m_model->link()->send(message);
    }
    qDebug() << "re-applied the current settings to the arriving headset:" << messages.size()
             << "messages";
    return !messages.isEmpty();
}
