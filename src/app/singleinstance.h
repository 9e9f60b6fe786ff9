// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Keeps a second copy of the program from running. The marker is a lock file named after
// the key, held with flock() for the life of the process: the kernel drops it when the
// process ends in any way (a SIGKILL included), so a crash never blocks the next start,
// and of two copies started at the same moment exactly one gets it.
//
// The file lives in a directory only the user can write, the one every process of the
// user's session finds with or without XDG_RUNTIME_DIR (device/lockdirectory.h): the runtime
// directory, else <cache>/headset-companion, made 0700. A directory or a lock file that
// another user owns is never used: whoever owns it could hold the lock and keep the program
// from starting.
class SingleInstance
{
public:
    static constexpr const char *Key = "Single_myexe_App";

    explicit SingleInstance(const QString &key = QString::fromLatin1(Key));
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when another copy holds the marker. When no directory can take the marker at
    // all, the program runs anyway.
    bool anotherCopyRuns();

    // The marker in use once anotherCopyRuns() has found one; empty before, or without one.
    QString lockFilePath() const { return m_path; }

    // The directories tried for the marker, in order.
    static QStringList lockDirectories();

private:
    QString m_key;
    QString m_path;
    int m_fd = -1;
};
