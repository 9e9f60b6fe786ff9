// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "model/profile.h"

#include <QString>
#include <QStringList>

// The saved profiles: one INI file per profile, NAME.ini, in one folder
// ($XDG_CONFIG_HOME/headset-companion/profiles by default). Files are read and written by
// the same code as config.ini: a save replaces the file in one step (two programs saving one
// profile at once leave one whole file, never a mix), keeps what it does not know of the old
// file, and never follows odd files (a FIFO, a device, anything above 1 MiB).
//
// Every failure comes back as one sentence for the user that names the file, and, for a
// damaged file, the line.
class ProfileStore
{
public:
    // The longest name, in characters.
    static constexpr int MaxNameLength = 64;

    // Profiles in `directory`; by default the per-user folder.
    explicit ProfileStore(const QString &directory = defaultDirectory());

    static QString defaultDirectory();
    QString directory() const { return m_directory; }
    // The file a profile of this name lives in (the name is not checked).
    QString filePath(const QString &name) const;

    // Empty when `name` may name a profile: 1 to 64 characters, no "/", not starting with
    // ".", no control characters, and short enough for a file name. Otherwise why not.
    static QString checkName(const QString &name);

    // The names of the saved profiles, in name order (letter case ignored first). A damaged
    // profile is listed too: reading it says what is wrong. An unreadable folder gives none,
    // with `error` (if given) saying why; a missing one is no error.
    QStringList names(QString *error = nullptr) const;

    bool contains(const QString &name) const;

    // False, with `error` naming the file and what is wrong, for a bad name, a missing file,
    // one that cannot be read, or one that holds no valid profile.
    bool read(const QString &name, Profile &profile, QString &error) const;

    // Saves `profile` under `name`, replacing the parts it holds in an existing file.
    bool save(const QString &name, const Profile &profile, QString &error) const;

    bool remove(const QString &name, QString &error) const;

    // Gives profile `from` the name `to`; refuses, in one step with the rename, when a profile
    // is called `to` already.
    bool rename(const QString &from, const QString &to, QString &error) const;

    // The name `step` places after `current` in `names` (1: next, -1: previous), going round
    // at the ends. Without a current one in the list: the first for a step forward, the last
    // for a step back. Empty when the list is.
    static QString step(const QStringList &names, const QString &current, int step);

    // Name order: letter case ignored, then as spelt.
    static bool nameLess(const QString &a, const QString &b);

private:
    QString m_directory;
};
