#pragma once

#include <QString>

// Keeps a second copy of the program from running. The marker is a lock file named after
// the key, held with flock() for the life of the process: the kernel drops it when the
// process ends in any way (a SIGKILL included), so a crash never blocks the next start,
// and of two copies started at the same moment exactly one gets it.
class SingleInstance
{
public:
    static constexpr const char *Key = "Single_myexe_App";

    explicit SingleInstance(const QString &key = QString::fromLatin1(Key));
    ~SingleInstance();
    SingleInstance(const SingleInstance &) = delete;
    SingleInstance &operator=(const SingleInstance &) = delete;

    // True when another copy holds the marker. When the marker cannot be made at all
    // (no writable runtime directory), the program runs anyway.
    bool anotherCopyRuns();

    QString lockFilePath() const { return m_path; }

private:
    QString m_path;
    int m_fd = -1;
};
