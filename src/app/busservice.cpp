// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/busservice.h"

#include "app/busadaptor.h"

#include "app/busreadlimit.h"
#include "app/versionqueries.h"
#include "model/headsetmodel.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace {

// Which properties each of the model's signals changes.
struct Announced
{
    // A parameterless HeadsetModel signal, connected to mark() in the constructor.
    void (HeadsetModel::*signal)();
    // Up to two property names per signal, with nullptr filling the unused slot. The microphone
    // and speaker signals each change two properties.
    const char *names[2];
};

// A new property needs a row here, an entry in properties() and a place in the adaptor. Profiles
// and ActiveProfile are marked from setProfiles instead.
const Announced AnnouncedSignals[] = {
    {&HeadsetModel::connectedChanged, {"Connected", nullptr}},
    {&HeadsetModel::productIdChanged, {"ProductId", nullptr}},
    {&HeadsetModel::curveChanged, {"Equalizer", nullptr}},
    {&HeadsetModel::presetChanged, {"Preset", nullptr}},
    {&HeadsetModel::environmentChanged, {"Environment", nullptr}},
    {&HeadsetModel::surroundChanged, {"Surround", nullptr}},
    {&HeadsetModel::rotationChanged, {"Rotation", nullptr}},
    {&HeadsetModel::levelsChanged, {"SurroundLevels", nullptr}},
    {&HeadsetModel::noiseCancellingChanged, {"NoiseCancelling", nullptr}},
    {&HeadsetModel::lightingChanged, {"Lighting", nullptr}},
    {&HeadsetModel::microphoneChanged, {"MicrophoneVolume", "MicrophoneMuted"}},
    {&HeadsetModel::speakerChanged, {"SpeakerVolume", "SpeakerMuted"}},
    {&HeadsetModel::languageChanged, {"Language", nullptr}},
    {&HeadsetModel::versionChanged, {"Version", nullptr}},
};

} // namespace

// ServiceName is the well-known name claimed in registerOn. ObjectPath is where this object is
// exported. InterfaceName is the interface named in PropertiesChanged.
const char BusService::ServiceName[] = "io.github.headset_companion.HeadsetCompanion";
const char BusService::ObjectPath[] = "/io/github/headset_companion/HeadsetCompanion";
const char BusService::InterfaceName[] = "io.github.headset_companion.HeadsetCompanion1";

// The service is a child of the window and is deleted with it. m_bus starts as a connection with
// an empty name, which is not connected, until registerOn succeeds.
BusService::BusService(HeadsetModel *model, ConfigFlows *configFlows, QWidget *window)
    : QObject(window)
    , m_model(model)
    , m_configFlows(configFlows)
    , m_window(window)
    , m_bus(QString())
{
    // BusGains is registered before the adaptor that carries it is created.
    BusGains::registerType();
    // The version callback runs on the queue's worker thread. It posts the version to the GUI
    // thread with a queued call, and the QPointer drops the version when this object has been
    // deleted before that call runs.
    const QPointer<BusService> self(this);
    m_versionQueries = std::make_unique<VersionQueries>([self](const QString &version) {
        QMetaObject::invokeMethod(
            qApp,
            [self, version] {
                if (self) {
                    self->setVersion(version);
                }
            },
            Qt::QueuedConnection);
    });
    // The adaptor is a child of this object. registerOn exports this object, which makes the
    // adaptor's interface the one callers see.
    new HeadsetCompanionAdaptor(this);
    // The names for each signal are built once, here. Every emission then only adds them to the
    // pending set.
    for (const Announced &entry : AnnouncedSignals) {
        QStringList names;
        for (const char *name : entry.names) {
            if (name) {
                names << QLatin1String(name);
            }
        }
        connect(m_model, entry.signal, this, [this, names] { mark(names); });
    }
}

BusService::~BusService() = default;

// A set DBUS_SESSION_BUS_ADDRESS is enough. Otherwise the default socket is looked for: with
// XDG_RUNTIME_DIR=/run/user/1000, the check is whether /run/user/1000/bus exists.
bool BusService::sessionBusExpected()
{
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) {
        return true;
    }
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    const bool socket = !runtime.isEmpty() && QFileInfo::exists(runtime + QStringLiteral("/bus"));
    if (!socket) {
        qDebug() << "no session bus in this session; running without it";
    }
    return socket;
}

bool BusService::registerOn(QDBusConnection bus)
{
    if (!bus.isConnected()) {
        qDebug() << "session bus not reachable; running without it:" << bus.lastError().message();
        return false;
    }
    // Done before anything is exported. A failure is only logged inside lift, and registration
    // goes on.
    BusReadLimit::lift(bus);
    if (!bus.registerObject(QLatin1String(ObjectPath), this)) {
        qDebug() << "session bus: cannot register" << ObjectPath << bus.lastError().message();
        return false;
    }
    // Never queued for the name and never taking it over: a second copy that got past the
    // single-instance lock stays off the bus instead of stealing it.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply
        = bus.interface()->registerService(QLatin1String(ServiceName),
                                           QDBusConnectionInterface::DontQueueService,
                                           QDBusConnectionInterface::DontAllowReplacement);
    // Any answer other than ServiceRegistered, including an invalid reply, gives up the bus. The
    // object is unregistered and m_registered stays false, so announceChanges sends nothing.
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        warnNameTaken(bus);
        bus.unregisterObject(QLatin1String(ObjectPath));
        return false;
    }
    // Kept so that PropertiesChanged goes out on the same connection the object is exported on.
    m_bus = bus;
    m_registered = true;
    return true;
}

void BusService::warnNameTaken(QDBusConnection bus)
{
    // Said once, at start, where the user looks: scripts and headsetctl reach the other
    // process, not this one.
    QString owner;
    // The bus daemon is asked which process owns the name. If that fails, owner stays empty and
    // the warning says only that the name is owned.
    const QDBusReply<uint> pid = bus.interface()->servicePid(QLatin1String(ServiceName));
    if (pid.isValid()) {
        // /proc/<pid>/comm holds the process's short name; at most 64 bytes are read, and the
        // trailing newline is trimmed.
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid.value()));
        QString name;
        if (comm.open(QIODevice::ReadOnly)) {
            name = QString::fromLocal8Bit(comm.read(64)).trimmed();
        }
        // For example, pid 4242 with the name "headset-compan" gives " by process 4242
        // (headset-compan)". An unreadable name gives " by process 4242".
        owner = name.isEmpty() ? QStringLiteral(" by process %1").arg(pid.value())
                               : QStringLiteral(" by process %1 (%2)").arg(pid.value()).arg(name);
    }
    qWarning().noquote() << QStringLiteral("session bus: the name %1 is owned%2; this copy runs "
                                           "without the bus")
                                .arg(QLatin1String(ServiceName), owner);
}

// The properties.

bool BusService::connected() const
{
    // Flag up and the last open worked (see HeadsetModel::connected).
    return m_model->connected();
}

// Each getter reads the model at the moment it is asked; nothing is cached in this object.
ushort BusService::productId() const
{
    return m_model->productId();
}

QList<int> BusService::equalizer() const
{
    return m_model->curve();
}

int BusService::preset() const
{
    return m_model->preset();
}

QString BusService::environment() const
{
    return m_model->environmentName();
}

bool BusService::surround() const
{
    return m_model->surround();
}

QString BusService::rotation() const
{
    return m_model->rotationName();
}

QList<int> BusService::surroundLevels() const
{
    return m_model->levelList();
}

int BusService::noiseCancelling() const
{
    return m_model->noiseCancellingState();
}

QVariantMap BusService::lighting() const
{
    return m_model->lightingMap();
}

int BusService::microphoneVolume() const
{
    return m_model->microphoneVolume();
}

int BusService::microphoneMuted() const
{
    return m_model->microphoneMuted();
}

int BusService::speakerVolume() const
{
    return m_model->speakerVolume();
}

int BusService::speakerMuted() const
{
    return m_model->speakerMuted();
}

QString BusService::language() const
{
    return m_model->language();
}

QString BusService::version() const
{
    return m_model->version();
}

QVariantMap BusService::properties() const
{
    // The keys must match the names passed to mark(). announceChanges looks changed names up here,
    // and a name missing from this map would be sent with an invalid value.
    return {
        {QStringLiteral("Connected"), connected()},
        {QStringLiteral("ProductId"), QVariant::fromValue(productId())},
        {QStringLiteral("Equalizer"), QVariant::fromValue(equalizer())},
        {QStringLiteral("Preset"), preset()},
        {QStringLiteral("Environment"), environment()},
        {QStringLiteral("Surround"), surround()},
        {QStringLiteral("Rotation"), rotation()},
        {QStringLiteral("SurroundLevels"), QVariant::fromValue(surroundLevels())},
        {QStringLiteral("NoiseCancelling"), noiseCancelling()},
        {QStringLiteral("Lighting"), lighting()},
        {QStringLiteral("MicrophoneVolume"), microphoneVolume()},
        {QStringLiteral("MicrophoneMuted"), microphoneMuted()},
        {QStringLiteral("SpeakerVolume"), speakerVolume()},
        {QStringLiteral("SpeakerMuted"), speakerMuted()},
        {QStringLiteral("Language"), language()},
        {QStringLiteral("Version"), version()},
        {QStringLiteral("Profiles"), profiles()},
        {QStringLiteral("ActiveProfile"), activeProfile()},
    };
}

// Announcing changes.

void BusService::mark(const QStringList &names)
{
    // A non-empty set means a zero-timeout call is already queued. Marks made in the same
    // event-loop pass therefore merge: curveChanged followed by presetChanged yields one signal
    // carrying Equalizer and Preset.
    const bool pending = !m_changed.isEmpty();
    for (const QString &name : names) {
        m_changed.insert(name);
    }
    if (!pending) {
        // Runs once control is back in the event loop. Because the timer is tied to this object,
        // it does not fire after the object is gone.
        QTimer::singleShot(0, this, &BusService::announceChanges);
    }
}

void BusService::announceChanges()
{
    // The set is emptied before anything else, so the next mark() queues a new announcement. While
    // the object is unregistered, the names are dropped rather than kept.
    const QSet<QString> names = std::exchange(m_changed, {});
    if (names.isEmpty() || !m_registered) {
        return;
    }
    // All properties are read, and only the changed ones are copied into the signal.
    const QVariantMap current = properties();
    QVariantMap changed;
    for (const QString &name : names) {
        changed.insert(name, current.value(name));
    }
    QDBusMessage signal = QDBusMessage::createSignal(
        QLatin1String(ObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    // The standard PropertiesChanged arguments: the interface, a map of changed values, and an
    // empty list of invalidated names.
    signal << QLatin1String(InterfaceName) << changed << QStringList();
    m_bus.send(signal);
}

// Reached on the GUI thread through the queued call set up in the constructor.
void BusService::setVersion(const QString &version)
{
    m_model->setVersion(version);
}
