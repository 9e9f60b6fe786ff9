// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "headsetctl/commandline.h"
#include "headsetctl/headsetlink.h"

#include <QDBusConnection>
#include <QVariantMap>

#include <memory>

class HeadsetCompanionProxy;
class QDBusError;

// headsetctl's way to the running Headset Companion: its interface on the session bus. While
// the program runs it owns the headset, so the commands go to it and its window follows.
namespace HeadsetCtl {

class BusClient
{
public:
    static const char ServiceName[];
    static const char ObjectPath[];
    static const char InterfaceName[];

    // The running program, when the session bus can be reached and the program's name has an
    // owner on it; null otherwise. Never starts a bus: without DBUS_SESSION_BUS_ADDRESS and
    // without the user's bus socket, there is none to ask.
    static std::unique_ptr<BusClient> find();
    static bool sessionBusReachable();

    ~BusClient();
    BusClient(const BusClient &) = delete;
    BusClient &operator=(const BusClient &) = delete;

    // Each of these sets `gone` when the program had left the bus before it could act: nothing
    // was done, and the caller may open the headset itself.
    // `reply` (if given) receives what the method returns.
    LinkResult call(const BusCall &call, quint16 productId, bool &gone,
                    QVariantList *reply = nullptr);
    LinkResult properties(QVariantMap &values, bool &gone);
    LinkResult version(QString &version, QString &reply, quint16 productId, bool &gone);

    // The D-Bus name of the last error a call came back with ("" after a success); tells a
    // program without a method (org.freedesktop.DBus.Error.UnknownMethod) from a refusal.
    QString lastErrorName() const { return m_lastErrorName; }

private:
    explicit BusClient(const QDBusConnection &connection);
    LinkResult failure(const QDBusError &error, quint16 productId, bool &gone) const;

    QDBusConnection m_connection;
    std::unique_ptr<HeadsetCompanionProxy> m_proxy;
    mutable QString m_lastErrorName;
};

} // namespace HeadsetCtl
