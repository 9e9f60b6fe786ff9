// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

class QTextStream;

// `headsetctl watch`: the running program's properties as one JSON line, then one line after
// every change it announces; "running": false while it is away, everything again when it
// comes back.
namespace HeadsetCtl {

class Watcher : public QObject
{
    Q_OBJECT

public:
    Watcher(const QDBusConnection &connection, QTextStream &out);

    // Subscribes, prints the first line; false when the bus refused the subscription.
    bool start();

    // Lines for a status bar instead (waybar.h): printed only when they change.
    void setWaybar(bool waybar) { m_waybar = waybar; }

private slots:
    void propertiesChanged(const QString &interface, const QVariantMap &changed,
                           const QStringList &invalidated);
    void ownerChanged(const QString &name, const QString &oldOwner, const QString &newOwner);

private:
    void readAll();
    void print(const QStringList &changed);

    QDBusConnection m_connection;
    QTextStream &m_out;
    QJsonObject m_status;
    bool m_waybar = false;
    QByteArray m_lastWaybarLine;
};

} // namespace HeadsetCtl
