// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/busservice.h"

#include "app/busadaptor.h"

#include "app/busreadlimit.h"

#include "app/configflows.h"
#include "app/devicepresence.h"
#include "app/mainwindow.h"
#include "app/versionqueries.h"
#include "device/cmaincontrol.h"
#include "device/headsetmessages.h"
#include "device/headsetprotocol.h"
#include "device/hiddevice.h"
#include "pages/app_led.h"
#include "pages/effectpage.h"
#include "pages/equlizerpage.h"
#include "pages/microphonespeakerpage.h"
#include "pages/soundsurround.h"

#include <QColor>
#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <optional>

// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/busservice.h"

#include "app/busadaptor.h"

#include "app/configflows.h"
#include "app/devicepresence.h"
#include "app/mainwindow.h"
#include "device/cmaincontrol.h"
#include "device/headsetmessages.h"
#include "device/hiddevice.h"
#include "pages/app_led.h"
#include "pages/effectpage.h"
#include "pages/equlizerpage.h"
#include "pages/microphonespeakerpage.h"
#include "pages/soundsurround.h"

#include <QColor>
#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDebug>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <optional>

namespace {

using AudioTarget = microphoneSpeakerPage::AudioTarget;

constexpr quint16 NoProductId = 0xFFFF;

QString colourText(const QColor &colour)
{
    return QStringLiteral("%1%2%3")
        .arg(colour.red(), 2, 16, QLatin1Char('0'))
        .arg(colour.green(), 2, 16, QLatin1Char('0'))
        .arg(colour.blue(), 2, 16, QLatin1Char('0'));
}

int tristate(const std::optional<bool> &value)
{
    return value ? int(*value) : -1;
}

// Property values as announced: the lists compared item by item (QVariant cannot compare
// QList<int> itself).
bool same(const QVariant &a, const QVariant &b)
{
    if (a.userType() == qMetaTypeId<QList<int>>() && b.userType() == qMetaTypeId<QList<int>>()) {
        return qvariant_cast<QList<int>>(a) == qvariant_cast<QList<int>>(b);
    }
    return a == b;
}

} // namespace

const char BusService::ServiceName[] = "io.github.headset_companion.HeadsetCompanion";
const char BusService::ObjectPath[] = "/io/github/headset_companion/HeadsetCompanion";
const char BusService::InterfaceName[] = "io.github.headset_companion.HeadsetCompanion1";

BusService::BusService(MainWindow *window)
    : QObject(window)
    , m_window(window)
    , m_configFlows(std::make_unique<ConfigFlows>(window->equalizerPage(), window->effectsPage(),
                                                  window->surroundPage()))
    , m_bus(QString())
{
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
    new HeadsetCompanionAdaptor(this);
    for (QObject *page : {static_cast<QObject *>(window->equalizerPage()),
                          static_cast<QObject *>(window->effectsPage()),
                          static_cast<QObject *>(window->surroundPage()),
                          static_cast<QObject *>(window->ledDialog()),
                          static_cast<QObject *>(window->microphonePage())}) {
        connect(page, SIGNAL(changed()), this, SLOT(scheduleAnnouncement()));
    }
    // Plugged in or out, and the product ID learnt with it.
    connect(window->devicePresence(), &DevicePresence::statusPictureChanged, this,
            &BusService::scheduleAnnouncement);
    // An open that failed or worked again, the worker's included (queued to this thread).
    connect(CMainControl::getInstance(), &CMainControl::lastOpenWorkedChanged, this,
            &BusService::scheduleAnnouncement);
    // A language switch reaches every widget as a LanguageChange; the window's value is set
    // right after, before the announcement runs.
    window->installEventFilter(this);
    m_announced = properties();
}

BusService::~BusService() = default;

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
    if (!reply.isValid() || reply.value() != QDBusConnectionInterface::ServiceRegistered) {
        warnNameTaken(bus);
        bus.unregisterObject(QLatin1String(ObjectPath));
        return false;
    }
    m_bus = bus;
    m_registered = true;
    return true;
}

void BusService::warnNameTaken(QDBusConnection bus)
{
    // Said once, at start, where the user looks: scripts and headsetctl reach the other
    // process, not this one.
    QString owner;
    const QDBusReply<uint> pid = bus.interface()->servicePid(QLatin1String(ServiceName));
    if (pid.isValid()) {
        QFile comm(QStringLiteral("/proc/%1/comm").arg(pid.value()));
        QString name;
        if (comm.open(QIODevice::ReadOnly)) {
            name = QString::fromLocal8Bit(comm.read(64)).trimmed();
        }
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
    // A message the worker could not send was answered when it was queued; this is where
    // its caller learns of it.
    const CMainControl *control = CMainControl::getInstance();
    return control->m_deviceConnected && control->lastOpenWorked();
}

ushort BusService::productId() const
{
    const quint16 id = CMainControl::getInstance()->m_hidDevice.targetDevicePID;
    return id == NoProductId ? 0 : id;
}

QList<int> BusService::equalizer() const
{
    const HeadsetMessages::Gains gains = m_window->equalizerPage()->gains();
    return QList<int>(gains.cbegin(), gains.cend());
}

int BusService::preset() const
{
    return m_window->equalizerPage()->preset();
}

QString BusService::environment() const
{
    const std::optional<HeadsetProtocol::Environment> chosen
        = m_window->effectsPage()->environment();
    return chosen ? QLatin1String(HeadsetProtocol::environmentEntry(*chosen).commandName)
                  : QString();
}

bool BusService::surround() const
{
    return m_window->surroundPage()->surroundOn();
}

QString BusService::rotation() const
{
    const auto direction = m_window->surroundPage()->rotation();
    if (!direction) {
        return QStringLiteral("off");
    }
    return *direction == soundSurround::Rotation::Clockwise ? QStringLiteral("cw")
                                                            : QStringLiteral("ccw");
}

QList<int> BusService::surroundLevels() const
{
    const QVector<int> levels = m_window->surroundPage()->levels();
    return QList<int>(levels.cbegin(), levels.cend());
}

int BusService::noiseCancelling() const
{
    return tristate(m_window->surroundPage()->noiseCancelling());
}

QVariantMap BusService::lighting() const
{
    const std::optional<app_led::Lighting> lighting = m_window->ledDialog()->lighting();
    if (!lighting) {
        return {};
    }
    switch (lighting->mode) {
    case 1:
        return {{QStringLiteral("Mode"), QStringLiteral("single")},
                {QStringLiteral("Colour"), colourText(lighting->colour)}};
    case 2:
        return {{QStringLiteral("Mode"), QStringLiteral("breath")},
                {QStringLiteral("Speed"), lighting->speed}};
    case 3:
        return {{QStringLiteral("Mode"), QStringLiteral("breath-single")},
                {QStringLiteral("Speed"), lighting->speed},
                {QStringLiteral("Colour"), colourText(lighting->colour)}};
    default:
        return {};
    }
}

int BusService::microphoneVolume() const
{
    return m_window->microphonePage()->volume(AudioTarget::Microphone).value_or(-1);
}

int BusService::microphoneMuted() const
{
    return tristate(m_window->microphonePage()->muted(AudioTarget::Microphone));
}

int BusService::speakerVolume() const
{
    return m_window->microphonePage()->volume(AudioTarget::Speaker).value_or(-1);
}

int BusService::speakerMuted() const
{
    return tristate(m_window->microphonePage()->muted(AudioTarget::Speaker));
}

QString BusService::language() const
{
    return m_window->m_strLanguage;
}

QVariantMap BusService::properties() const
{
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
        {QStringLiteral("Version"), m_version},
    };
}

// Announcing changes.

void BusService::scheduleAnnouncement()
{
    if (m_announcementPending) {
        return;
    }
    m_announcementPending = true;
    QTimer::singleShot(0, this, &BusService::announceChanges);
}

bool BusService::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::LanguageChange) {
        scheduleAnnouncement();
    }
    return QObject::eventFilter(watched, event);
}

void BusService::announceChanges()
{
    m_announcementPending = false;
    const QVariantMap current = properties();
    QVariantMap changed;
    for (auto it = current.cbegin(); it != current.cend(); ++it) {
        if (!same(m_announced.value(it.key()), it.value())) {
            changed.insert(it.key(), it.value());
        }
    }
    m_announced = current;
    if (changed.isEmpty() || !m_registered) {
        return;
    }
    QDBusMessage signal = QDBusMessage::createSignal(
        QLatin1String(ObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("PropertiesChanged"));
    signal << QLatin1String(InterfaceName) << changed << QStringList();
    m_bus.send(signal);
}

void BusService::setVersion(const QString &version)
{
    m_version = version;
    scheduleAnnouncement();
}
