// SPDX-License-Identifier: GPL-3.0-or-later
#include "headsetctl/watcher.h"

#include "headsetctl/busclient.h"
#include "headsetctl/statusreport.h"
#include "headsetctl/waybar.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTextStream>

namespace HeadsetCtl {

// Keeps a copy of the connection and only a reference to `out`, which must outlive the watcher.
Watcher::Watcher(const QDBusConnection &connection, QTextStream &out)
    : m_connection(connection)
    , m_out(out)
{
}

bool Watcher::start()
{
    // Subscribed before the first reading, so that no change falls between the two.
    const QString service = QString::fromLatin1(BusClient::ServiceName);
    const bool subscribed = m_connection.connect(
        service, QString::fromLatin1(BusClient::ObjectPath),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
        this, SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    // The {service} argument filter delivers only owner changes of the program's own bus name.
    const bool watching = m_connection.connect(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameOwnerChanged"), {service},
        QString(), this, SLOT(ownerChanged(QString, QString, QString)));
    // On failure nothing is printed, and a subscription that did succeed stays connected.
    if (!subscribed || !watching) {
        return false;
    }
    // A failed query is treated the same as the program being absent.
    const QDBusReply<bool> owned = m_connection.interface()->isServiceRegistered(service);
    if (owned.isValid() && owned.value()) {
        readAll();
    } else {
        m_status = StatusReport::withoutProgram(false, 0);
        // Without the program nothing is known about the headset either.
        m_status.insert(QStringLiteral("connected"), QJsonValue::Null);
        // The first line's "changed" lists every member.
        print(m_status.keys());
    }
    return true;
}

void Watcher::readAll()
{
    QDBusMessage request = QDBusMessage::createMethodCall(
        QString::fromLatin1(BusClient::ServiceName), QString::fromLatin1(BusClient::ObjectPath),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
    request << QString::fromLatin1(BusClient::InterfaceName);
    const QDBusReply<QVariantMap> reply = m_connection.call(request);
    if (!reply.isValid()) {
        // Gone again already: its NameOwnerChanged follows.
        return;
    }
    // The status is replaced, not merged, so members the program no longer reports disappear.
    m_status = StatusReport::fromProperties(reply.value());
    print(m_status.keys());
}

void Watcher::propertiesChanged(const QString &interface, const QVariantMap &changed,
                                const QStringList &invalidated)
{
    if (interface != QLatin1String(BusClient::InterfaceName)) {
        return;
    }
    if (!invalidated.isEmpty()) {
        // The program never invalidates; should a newer one, read everything afresh.
        readAll();
        return;
    }
    // Only members whose value differs from the stored one are applied and listed, so a repeated
    // value prints nothing. "running": true is listed only when the stored status said false.
    const QJsonObject update = StatusReport::fromProperties(changed);
    QStringList names;
    for (auto it = update.constBegin(); it != update.constEnd(); ++it) {
        if (m_status.value(it.key()) != it.value()) {
            m_status.insert(it.key(), it.value());
            names << it.key();
        }
    }
    if (!names.isEmpty()) {
        print(names);
    }
}

// An empty new owner means the name was released; a non-empty one means a program took it, and
// everything is read afresh.
void Watcher::ownerChanged(const QString &name, const QString &, const QString &newOwner)
{
    if (name != QLatin1String(BusClient::ServiceName)) {
        return;
    }
    if (!newOwner.isEmpty()) {
        readAll();
        return;
    }
    // The changed names are collected before m_status is overwritten. Members that only the old
    // status had are dropped without being listed.
    QJsonObject gone = StatusReport::withoutProgram(false, 0);
    gone.insert(QStringLiteral("connected"), QJsonValue::Null);
    QStringList names;
    for (auto it = gone.constBegin(); it != gone.constEnd(); ++it) {
        if (m_status.value(it.key()) != it.value()) {
            names << it.key();
        }
    }
    m_status = gone;
    // Unlike propertiesChanged, this prints even when nothing differs.
    print(names);
}

void Watcher::print(const QStringList &changed)
{
    // In status-bar mode the changed list is ignored, and a line is written only when its compact
    // bytes differ from the last one written.
    if (m_waybar) {
        const QByteArray line
            = QJsonDocument(Waybar::fromStatus(m_status)).toJson(QJsonDocument::Compact);
        if (line != m_lastWaybarLine) {
            m_lastWaybarLine = line;
            m_out << QString::fromUtf8(line) << '\n';
            m_out.flush();
        }
        return;
    }
    QJsonObject line = m_status;
    // "changed" goes into a copy, so the stored status never carries it.
    line.insert(QStringLiteral("changed"), QJsonArray::fromStringList(changed));
    m_out << QString::fromUtf8(QJsonDocument(line).toJson(QJsonDocument::Compact)) << '\n';
    m_out.flush();
}

} // namespace HeadsetCtl
