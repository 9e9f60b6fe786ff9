// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The private sound server of scripts/pulse-test-server, for the benches that need a real one.

#include <QProcess>
#include <QString>

#include <cstdio>

namespace BenchSupport {

// Runs `scripts/pulse-test-server <action> <dir>`; its standard output into `output`.
inline bool runPulseTestServer(const char *action, const QString &dir, QString *output = nullptr)
{
    QProcess process;
    process.start(QStringLiteral(HC_SOURCE_DIR "/scripts/pulse-test-server"), {action, dir});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        std::fprintf(stderr, "pulse-test-server %s: %s\n", action,
                     process.readAllStandardError().constData());
        return false;
    }
    if (output) {
        *output = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }
    return true;
}

} // namespace BenchSupport
