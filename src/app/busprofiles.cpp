// SPDX-License-Identifier: GPL-3.0-or-later
// The profile methods and properties of the bus interface: the running program's profiles,
// applied and saved through the model as the tray does, failures answered as D-Bus errors.
#include "app/busservice.h"

#include "model/profilecontroller.h"

namespace {

const char ErrorFailed[] = "io.github.headset_companion.HeadsetCompanion1.Error.Failed";

ProfileController::Outcome noProfiles()
{
    return {ProfileController::Outcome::WriteFailed, QStringLiteral("profiles are not available")};
}

} // namespace

void BusService::setProfiles(ProfileController *profiles)
{
    m_profiles = profiles;
    connect(m_profiles, &ProfileController::profilesChanged, this,
            [this] { mark({QStringLiteral("Profiles")}); });
    connect(m_profiles, &ProfileController::activeProfileChanged, this,
            [this] { mark({QStringLiteral("ActiveProfile")}); });
}

QStringList BusService::profiles() const
{
    return m_profiles ? m_profiles->names() : QStringList();
}

QString BusService::activeProfile() const
{
    return m_profiles ? m_profiles->activeProfile() : QString();
}

bool BusService::answerProfile(const ProfileController::Outcome &outcome)
{
    using Outcome = ProfileController::Outcome;
    switch (outcome.kind) {
    case Outcome::Done:
        return true;
    case Outcome::BadName:
    case Outcome::NoProfile:
    case Outcome::Damaged:
        // The profile itself is refused: its name, its absence or its file (named, with the
        // line, in the message).
        refuse(outcome.message);
        return false;
    case Outcome::NotConnected:
        return answer(OperationResult::NotConnected);
    case Outcome::OpenFailed:
        return answer(OperationResult::OpenFailed);
    case Outcome::WriteFailed:
        fail(ErrorFailed, outcome.message);
        return false;
    }
    return false;
}

QStringList BusService::ListProfiles()
{
    return profiles();
}

void BusService::ApplyProfile(const QString &name)
{
    answerProfile(m_profiles ? m_profiles->apply(name, Feedback::Quiet) : noProfiles());
}

void BusService::SaveProfile(const QString &name)
{
    answerProfile(m_profiles ? m_profiles->save(name) : noProfiles());
}

void BusService::DeleteProfile(const QString &name)
{
    answerProfile(m_profiles ? m_profiles->remove(name) : noProfiles());
}

void BusService::RenameProfile(const QString &from, const QString &to)
{
    answerProfile(m_profiles ? m_profiles->rename(from, to) : noProfiles());
}
