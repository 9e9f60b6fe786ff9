// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A sound server of the test's own, started and stopped with scripts/pulse-test-server (or
// scripts/pipewire-test-server), so a test may stop, restart or freeze it without disturbing
// the shared test server.
class PrivateServer
{
public:
    PrivateServer() = default;
    ~PrivateServer() { stop(); }
    PrivateServer(const PrivateServer &) = delete;
    PrivateServer &operator=(const PrivateServer &) = delete;

    // HC_TEST_SOUND_SERVER=pipewire runs PipeWire's pulse server in its place (scripts/test
    // does, for a second pass); both scripts take the same arguments.
    static QString script()
    {
        const QString kind = qEnvironmentVariable("HC_TEST_SOUND_SERVER", "pulse");
        return qEnvironmentVariable("HC_SOURCE_DIR") + "/scripts/" + kind + "-test-server";
    }

    // False (with the script's complaint in error()) when no server could be started here.
    bool start() { return runScript("start"); }
    bool stop() { return !m_started || runScript("stop"); }

    QString server() const { return "unix:" + m_dir.path() + "/native"; }
    QString error() const { return m_error; }

    // The process id of what answers on the socket (pipewire-pulse under PipeWire), from the
    // pid file the script keeps.
    qint64 pid() const
    {
        QFile file(m_dir.path() + "/pulseaudio.pid");
        if (!file.open(QIODevice::ReadOnly)) {
            return -1;
        }
        return file.readAll().trimmed().toLongLong();
    }

private:
    bool runScript(const char *action)
    {
        if (!m_dir.isValid()) {
            m_error = "no temporary directory";
            return false;
        }
        QProcess process;
        process.start(script(), {action, m_dir.path()});
        if (!process.waitForFinished(30000)) {
            process.kill();
            process.waitForFinished();
            m_error = "pulse-test-server did not finish";
            return false;
        }
        m_error = QString::fromUtf8(process.readAllStandardError()).trimmed();
        const bool ok = process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
        if (ok && QByteArray(action) == "start") {
            m_started = true;
        }
        return ok;
    }

    QTemporaryDir m_dir {QDir::tempPath() + "/hc-pulse-XXXXXX"};
    QString m_error;
    bool m_started = false;
};
