// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVector>

#include <utility>

// pactl as the independent observer of a sound server: what it reports is what the server
// holds, whichever client set it.
class Pactl
{
public:
    explicit Pactl(QString server = qEnvironmentVariable("PULSE_SERVER"))
        : m_server(std::move(server))
    {
    }

    QString server() const { return m_server; }

    // Runs pactl; false when it could not run or reported a failure.
    bool run(const QStringList &arguments, QString *output = nullptr) const
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("PULSE_SERVER", m_server);
        env.insert("LC_ALL", "C");
        process.setProcessEnvironment(env);
        process.start("pactl", arguments);
        if (!process.waitForFinished(10000)) {
            process.kill();
            process.waitForFinished();
            return false;
        }
        if (output) {
            *output = QString::fromUtf8(process.readAllStandardOutput());
        }
        return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    }

    bool answers() const { return !m_server.isEmpty() && run({"info"}); }

    // "source" or "sink"; a device name or @DEFAULT_SOURCE@ / @DEFAULT_SINK@.
    // Raw channel volumes (PA_VOLUME_NORM is 65536); empty when pactl failed.
    QVector<int> volumes(const QString &kind, const QString &device) const
    {
        QString out;
        QVector<int> raw;
        if (!run({"get-" + kind + "-volume", device}, &out)) {
            return raw;
        }
        // "Volume: front-left: 36700 /  56% / -15.11 dB,   front-right: ..."
        const QString firstLine = out.section('\n', 0, 0);
        static const QRegularExpression channel(R"(:\s*(\d+)\s*/\s*\d+%)");
        auto it = channel.globalMatch(firstLine);
        while (it.hasNext()) {
            raw << it.next().captured(1).toInt();
        }
        return raw;
    }

    // Percentages as pactl rounds them.
    QVector<int> percents(const QString &kind, const QString &device) const
    {
        QVector<int> result;
        for (int raw : volumes(kind, device)) {
            result << int((qint64(raw) * 100 + 32768) / 65536);
        }
        return result;
    }

    // 1 muted, 0 not, -1 pactl failed.
    int muted(const QString &kind, const QString &device) const
    {
        QString out;
        if (!run({"get-" + kind + "-mute", device}, &out)) {
            return -1;
        }
        return out.contains("Mute: yes") ? 1 : 0;
    }

    // The device's description, as the desktop's sound settings show it.
    QString description(const QString &kind, const QString &device) const
    {
        QString out;
        if (!run({"list", kind + "s"}, &out)) {
            return QString();
        }
        bool inDevice = false;
        for (const QString &line : out.split('\n')) {
            const QString trimmed = line.trimmed();
            if (trimmed.startsWith("Name: ")) {
                inDevice = trimmed.mid(6) == device;
            } else if (inDevice && trimmed.startsWith("Description: ")) {
                return trimmed.mid(13);
            }
        }
        return QString();
    }

    QString defaultDevice(const QString &kind) const
    {
        QString out;
        run({"info"}, &out);
        const QString key = kind == "sink" ? "Default Sink: " : "Default Source: ";
        for (const QString &line : out.split('\n')) {
            if (line.startsWith(key)) {
                return line.mid(key.size()).trimmed();
            }
        }
        return QString();
    }

    // Takes every device of a kind ("sink" or "source") away by unloading the modules that
    // own them; the monitors of sinks are not sources for this. The module names differ
    // between servers (PipeWire has no module-null-source), the owners do not.
    bool unloadDevices(const QString &kind) const
    {
        QString out;
        if (!run({"list", kind + "s"}, &out)) {
            return false;
        }
        QStringList owners;
        QString owner;
        bool monitor = false;
        const auto flush = [&] {
            if (!owner.isEmpty() && !monitor && !owners.contains(owner)) {
                owners << owner;
            }
            owner.clear();
            monitor = false;
        };
        static const QRegularExpression numbered(R"(^\S+ #\d+)");
        for (const QString &line : out.split('\n')) {
            const QString text = line.trimmed();
            if (numbered.match(line).hasMatch()) {
                flush();
            } else if (text.startsWith("Owner Module: ")) {
                owner = text.mid(14);
                owner = owner == "n/a" || owner == "4294967295" ? QString() : owner;
            } else if (text.startsWith("Monitor of Sink: ")) {
                monitor = text.mid(17) != "n/a";
            }
        }
        flush();
        for (const QString &module : qAsConst(owners)) {
            if (!run({"unload-module", module})) {
                return false;
            }
        }
        return !owners.isEmpty();
    }

private:
    QString m_server;
};
