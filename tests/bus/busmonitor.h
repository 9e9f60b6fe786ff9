// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QElapsedTimer>
#include <QProcess>
#include <QString>
#include <QTest>

// `gdbus monitor` on the program's object, as a client outside would watch it, started and
// listening. It prints "Monitoring…" and, once it has found the name's owner, "The name … is
// owned by …", and only then subscribes to the owner's signals: a signal sent right after
// either line can still be missed (nearly always, without a pause). So the monitor counts as
// listening once a probe signal from this process has come through: the suites run the
// program's bus service in-process, on the session connection that owns the name.
class BusMonitor
{
public:
    static constexpr const char *ProbeMember = "MonitorProbe";

    BusMonitor(const QString &service, const QString &path)
        : m_path(path)
    {
        m_process.start(QStringLiteral("stdbuf"),
                        {QStringLiteral("-oL"), QStringLiteral("gdbus"), QStringLiteral("monitor"),
                         QStringLiteral("--session"), QStringLiteral("--dest"), service,
                         QStringLiteral("--object-path"), path});
    }
    ~BusMonitor()
    {
        m_process.kill();
        m_process.waitForFinished();
    }
    BusMonitor(const BusMonitor &) = delete;
    BusMonitor &operator=(const BusMonitor &) = delete;

    // Probes until the monitor prints one (false after 10 s). What it printed until then is
    // not part of read().
    bool waitUntilListening()
    {
        QByteArray said;
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000) {
            send(QLatin1String(ProbeMember));
            QTest::qWait(50);
            said += m_process.readAllStandardOutput();
            if (said.contains(ProbeMember)) {
                return true;
            }
        }
        return false;
    }

    // A signal of the suite's own from this process, on the watched object; the monitor prints
    // it as "<path>: io.github.headset_companion.Test.<member> ()".
    void send(const QString &member) const
    {
        QDBusConnection::sessionBus().send(QDBusMessage::createSignal(
            m_path, QStringLiteral("io.github.headset_companion.Test"), member));
    }

    // What the monitor printed since the last call.
    QByteArray read() { return m_process.readAllStandardOutput(); }

private:
    QString m_path;
    QProcess m_process;
};
