// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/operationresult.h"
#include "model/profile.h"
#include "model/profilestore.h"

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <optional>

class HeadsetModel;

// The running program's profiles: saving what the model holds as a profile, bringing the
// headset to a saved one through the model's operations (so that the window, when up, shows
// it), and which profile is in effect.
//
// The active profile is the one last applied or saved, for as long as the model's state is
// that profile's: any change that departs from it, whoever made it, clears it at once, and
// so does the headset going away (it no longer holds what it was told).
class ProfileController : public QObject
{
    Q_OBJECT

public:
    // What a profile action came to. Anything but Done changed nothing and sent nothing.
    struct Outcome
    {
        enum Kind {
            Done,
            BadName, // a name no profile may have
            NoProfile, // no such profile, or the new name of a rename is taken
            Damaged, // the file cannot be read or holds no valid profile
            NotConnected, // the headset is absent
            OpenFailed, // present but could not be opened
            WriteFailed, // the file could not be written or removed
        };
        Kind kind = Done;
        QString message; // for the user; names the file (and line) where one is concerned
        bool ok() const { return kind == Done; }
    };

    // `model` outlives the controller; `store` says where the profile files are.
    ProfileController(HeadsetModel *model, const ProfileStore &store, QObject *parent = nullptr);

    const ProfileStore &store() const { return m_store; }
    QStringList names() const;
    // "" while no profile is in effect.
    QString activeProfile() const { return m_active; }

    // The model's state as a profile: every part it knows.
    Profile snapshot() const;
    // What the headset is sent to bring it to the model's state again.
    QList<QByteArray> currentMessages() const { return snapshot().messages(); }

    // Brings the headset to the profile `name`: each part once, in the order of
    // Profile::messages(). With Feedback::TellUser a missing headset raises the window's box
    // (a damaged file is only reported: the caller shows the message).
    Outcome apply(const QString &name, Feedback feedback = Feedback::TellUser);
    // The same for a profile in hand; `name` becomes the active one when all of it was sent.
    Outcome applyProfile(const Profile &profile, const QString &name, Feedback feedback);
    // Saves the model's state as `name`, which becomes the active profile.
    Outcome save(const QString &name);
    Outcome remove(const QString &name);
    Outcome rename(const QString &from, const QString &to);

    // Whether an arriving headset is given the current settings again. Off by default; kept
    // in the program's settings file (see setOptionsFile).
    bool reapplyOnArrival() const { return m_reapplyOnArrival; }
    void setReapplyOnArrival(bool on);
    // Writes the option to the settings file at `path` ("" keeps it in memory only), and
    // reads it from `readFrom` (by default the same file).
    void setOptionsFile(const QString &path, const QString &readFrom = QString());
    // Sends the current settings to a headset that has just arrived, when the option is on.
    // True when something was sent.
    bool headsetArrived();

    // Whether the model's state is the profile's, part for part.
    bool inEffect(const Profile &profile) const;

signals:
    void profilesChanged();
    void activeProfileChanged(const QString &name);
    void reapplyOnArrivalChanged(bool on);
    // A profile action failed; `message` is for the user.
    void failed(const QString &message);

private:
    void setActive(const QString &name, const std::optional<Profile> &profile);
    void modelChanged();
    Outcome refuseName(const QString &name) const;
    Outcome checkExisting(const QString &name) const;

    HeadsetModel *m_model;
    ProfileStore m_store;
    QString m_active;
    std::optional<Profile> m_activeProfile;
    bool m_applying = false;
    bool m_reapplyOnArrival = false;
    QString m_optionsFile;
};
