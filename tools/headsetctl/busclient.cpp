// SPDX-License-Identifier: GPL-3.0-or-later
#include "headsetctl/busclient.h"

#include "headsetctl/headsetcompanionproxy.h"

#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDebug>
#include <QFileInfo>

namespace HeadsetCtl {
namespace {

// Long enough for a version query (three reply waits at worst), short enough that a program
// hanging in a modal loop does not keep a key binding waiting for the bus's 25 s.
constexpr int CallTimeoutMs = 5000;

const char ErrorPrefix[] = "io.github.headset_companion.HeadsetCompanion1.Error.";

} // namespace

const char BusClient::ServiceName[] = "io.github.headset_companion.HeadsetCompanion";
const char BusClient::ObjectPath[] = "/io/github/headset_companion/HeadsetCompanion";
const char BusClient::InterfaceName[] = "io.github.headset_companion.HeadsetCompanion1";

// Returns true when DBUS_SESSION_BUS_ADDRESS is set; otherwise only when $XDG_RUNTIME_DIR/bus
// exists, and an unset or empty runtime directory gives false rather than testing a bare "/bus".
bool BusClient::sessionBusReachable()
{
    // libdbus would otherwise fall back to "autolaunch:", which may start a bus of its own on
    // an X display: a command line tool must not leave a daemon behind.
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return true;
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo(runtime + QStringLiteral("/bus")).exists();
}

// Returns null, with a debug note, when there is no session bus, the connection failed, or the
// service is not registered (an invalid reply to that query counts as not registered); only then
// is a client built on the shared session connection.
std::unique_ptr<BusClient> BusClient::find()
{
    if (!sessionBusReachable()) {
        qDebug() << "no session bus: opening the headset here";
        return nullptr;
    }
    const QDBusConnection connection = QDBusConnection::sessionBus();
    if (!connection.isConnected()) {
        qDebug() << "session bus not reachable:" << connection.lastError().message();
        return nullptr;
    }
    const QDBusReply<bool> owned
        = connection.interface()->isServiceRegistered(QString::fromLatin1(ServiceName));
    if (!owned.isValid() || !owned.value()) {
        qDebug() << "Headset Companion is not running: opening the headset here";
        return nullptr;
    }
    qDebug() << "through Headset Companion on the session bus";
    return std::unique_ptr<BusClient>(new BusClient(connection));
}

// m_proxy is built on m_connection, so m_connection must be declared before m_proxy for it to be
// initialized first.
BusClient::BusClient(const QDBusConnection &connection)
    : m_connection(connection)
    , m_proxy(std::make_unique<HeadsetCompanionProxy>(
          QString::fromLatin1(ServiceName), QString::fromLatin1(ObjectPath), m_connection))
{
    // This timeout covers proxy calls only; properties() goes through the connection and passes
    // the same limit itself.
    m_proxy->setTimeout(CallTimeoutMs);
}

BusClient::~BusClient() = default;

// Maps a bus error to an exit code and text, recording the error name in m_lastErrorName. It only
// ever sets gone to true, for a service with no owner, so callers reset it first. For example, the
// service's NotConnected error becomes ExitNoHeadset with noHeadsetText(productId).
LinkResult BusClient::failure(const QDBusError &error, quint16 productId, bool &gone) const
{
    const QString name = error.name();
    m_lastErrorName = name;
    if (error.type() == QDBusError::ServiceUnknown
        || name == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner")) {
        gone = true;
        return {ExitWriteFailed, error.message()};
    }
    if (name == QLatin1String(ErrorPrefix) + QLatin1String("NotConnected")) {
        return {ExitNoHeadset, noHeadsetText(productId)};
    }
    if (name == QLatin1String(ErrorPrefix) + QLatin1String("OpenFailed")) {
        return {ExitOpenRefused, error.message()};
    }
    if (name == QLatin1String(ErrorPrefix) + QLatin1String("Failed")) {
        return {ExitWriteFailed, error.message()};
    }
    // Checked after the service's own names, so only a plain InvalidArgs error becomes a usage
    // error; anything unmatched falls through to ExitWriteFailed.
    if (error.type() == QDBusError::InvalidArgs) {
        return {ExitUsage, error.message()};
    }
    return {ExitWriteFailed,
            QStringLiteral("Headset Companion did not answer: %1").arg(error.message())};
}

// Clears gone and the last error name first so both describe this call alone; the call blocks up
// to the proxy timeout, and reply may be null when the answer's arguments are not needed.
LinkResult BusClient::call(const BusCall &call, quint16 productId, bool &gone, QVariantList *reply)
{
    gone = false;
    m_lastErrorName.clear();
    const QDBusMessage answer
        = m_proxy->callWithArgumentList(QDBus::Block, call.method, call.arguments);
    if (answer.type() == QDBusMessage::ErrorMessage) {
        return failure(QDBusError(answer), productId, gone);
    }
    if (reply) {
        *reply = answer.arguments();
    }
    return {};
}

// Reads every property of the interface in one blocking GetAll; productId 0 is passed because no
// particular headset is asked about.
LinkResult BusClient::properties(QVariantMap &values, bool &gone)
{
    gone = false;
    QDBusMessage request = QDBusMessage::createMethodCall(
        QString::fromLatin1(ServiceName), QString::fromLatin1(ObjectPath),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("GetAll"));
    request << QString::fromLatin1(InterfaceName);
    const QDBusReply<QVariantMap> reply = m_connection.call(request, QDBus::Block, CallTimeoutMs);
    if (!reply.isValid()) {
        return failure(reply.error(), 0, gone);
    }
    values = reply.value();
    return {};
}

LinkResult BusClient::version(QString &version, QString &reply, quint16 productId, bool &gone)
{
    gone = false;
    // The pending reply carries two strings; waitForFinished blocks until both arrive or the proxy
    // timeout ends the wait with an error.
    QDBusPendingReply<QString, QString> answer = m_proxy->ReadVersion();
    answer.waitForFinished();
    if (answer.isError()) {
        return failure(answer.error(), productId, gone);
    }
    version = answer.argumentAt<0>();
    reply = answer.argumentAt<1>();
    return {};
}

} // namespace HeadsetCtl
