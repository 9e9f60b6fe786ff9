#include "platform/pulseaudioendpoints.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/mainloop-api.h>
#include <pulse/operation.h>
#include <pulse/rtclock.h>
#include <pulse/subscribe.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>
#include <pulse/volume.h>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include <sys/eventfd.h>
#include <unistd.h>

namespace {

const char *const DefaultSource = "@DEFAULT_SOURCE@";
const char *const DefaultSink = "@DEFAULT_SINK@";

// Background reconnection after the server went away: soon at first (a restart is quick),
// then ever more rarely, so that a machine without a sound server pays next to nothing.
constexpr pa_usec_t ReconnectFirstDelay = 250 * PA_USEC_PER_MSEC;
constexpr pa_usec_t ReconnectMaxDelay = 10 * PA_USEC_PER_SEC;

QString errorText(int error)
{
    return QString::fromUtf8(pa_strerror(error));
}

class MainloopLock
{
public:
    explicit MainloopLock(pa_threaded_mainloop *mainloop)
        : m_mainloop(mainloop)
    {
        pa_threaded_mainloop_lock(m_mainloop);
    }
    ~MainloopLock() { pa_threaded_mainloop_unlock(m_mainloop); }
    MainloopLock(const MainloopLock &) = delete;
    MainloopLock &operator=(const MainloopLock &) = delete;

private:
    pa_threaded_mainloop *m_mainloop;
};

} // namespace

// Everything but the request hand-over runs on libpulse's thread, with its main-loop lock held
// (libpulse holds it while it runs our callbacks); that lock guards every member. The GUI
// thread never takes it: libpulse's thread holds it while it works, and a GUI thread waiting
// for it would wait whenever that thread is descheduled. Requests are handed over in a queue
// of their own under a mutex that guards nothing else, and an eventfd wakes libpulse's thread.
//
// Each endpoint has at most one operation under way. Writes that arrive meanwhile wait, merged
// by kind, and go out in turn; once no write is left the endpoint is read, so what is reported
// last is what the server holds after the user's latest request.
class PulseAudioEndpoints::Connection
{
public:
    Connection(PulseAudioEndpoints &owner, int timeoutMs, const QByteArray &server);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    void requestVolume(bool capture, int percent, quint64 serial);
    void requestMute(bool capture, bool mute, quint64 serial);
    void requestRead(bool capture);

private:
    enum class Step { Idle, VolumeInfo, VolumeSet, Mute, Read };

    struct Request
    {
        enum class Kind { Volume, Mute, Read } kind;
        bool capture;
        int value;
        quint64 serial;
    };

    struct Endpoint
    {
        Connection *owner = nullptr;
        bool capture = false;

        // Waiting to go out; a newer request replaces an older one of its kind.
        std::optional<int> volume;
        std::optional<bool> mute;
        bool readWanted = false;
        quint64 newestSerial = 0;

        // The operation under way.
        pa_operation *operation = nullptr;
        Step step = Step::Idle;
        int position = 0;            // the write under way, as requestFailed names it
        bool writeReported = false;  // its failure already went out (deadline)
        quint64 readCovers = 0;

        // What the last device reply said.
        bool received = false;
        uint32_t index = PA_INVALID_INDEX;
        pa_cvolume volumeNow{};
        bool mutedNow = false;
        QString description;

        // Armed while the endpoint waits on the server; restarted by every reply.
        pa_time_event *deadline = nullptr;
        bool deadlineArmed = false;
        bool timedOut = false;
        bool readFailureReported = false;

        bool writeUnderWay() const
        {
            return step == Step::VolumeInfo || step == Step::VolumeSet || step == Step::Mute;
        }
    };

    Endpoint &endpoint(bool capture) { return capture ? m_microphone : m_speaker; }
    bool ready() const
    {
        return m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY;
    }
    bool connectedOrConnecting() const
    {
        return m_context && PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context));
    }

    void handOver(const Request &request);
    static void onWake(pa_mainloop_api *api, pa_io_event *event, int fd, pa_io_event_flags_t,
                       void *userdata);
    void pump(Endpoint &e, bool mayConnect);
    void sendNext(Endpoint &e);
    void sendVolume(Endpoint &e);
    void progressed(Endpoint &e);
    void updateDeadline(Endpoint &e);
    void failPendingWrites(Endpoint &e, const char *step, const QString &why);
    void abandon(Endpoint &e, const QString &why);
    void reportRead(Endpoint &e);
    void reportReadFailure(Endpoint &e, const char *step, const QString &why);
    void reportWriteFailure(Endpoint &e, int error);
    static const char *writeStep(const Endpoint &e);

    void startContext();
    void dropContext();
    void armReconnect();
    static pa_usec_t now() { return pa_rtclock_now(); }

    static void onContextState(pa_context *context, void *userdata);
    static void onSubscription(pa_context *context, pa_subscription_event_type_t type, uint32_t index,
                               void *userdata);
    static void onReconnect(pa_mainloop_api *api, pa_time_event *event, const struct timeval *,
                            void *userdata);
    static void onDeadline(pa_mainloop_api *api, pa_time_event *event, const struct timeval *,
                           void *userdata);
    template<typename Info>
    static void onInfo(pa_context *context, const Info *info, int eol, void *userdata);
    static void onInfoDone(Endpoint &e, int error);
    static void onWriteDone(pa_context *context, int success, void *userdata);

    PulseAudioEndpoints &m_owner;
    const pa_usec_t m_timeout;
    const QByteArray m_server;
    pa_threaded_mainloop *m_mainloop = nullptr;
    pa_mainloop_api *m_api = nullptr;
    pa_context *m_context = nullptr;
    pa_time_event *m_reconnectTimer = nullptr;
    pa_usec_t m_reconnectDelay = ReconnectFirstDelay;
    // Set when the server let a deadline pass: writes then fail at once instead of piling up
    // behind one it has not answered. Any reply, and any new connection, clears it.
    bool m_unresponsive = false;
    Endpoint m_microphone;
    Endpoint m_speaker;

    int m_wakeFd = -1;
    pa_io_event *m_wakeEvent = nullptr;
    std::mutex m_requestsMutex;
    std::vector<Request> m_requests;   // guarded by m_requestsMutex alone
};

PulseAudioEndpoints::Connection::Connection(PulseAudioEndpoints &owner, int timeoutMs,
                                            const QByteArray &server)
    : m_owner(owner)
    , m_timeout(pa_usec_t(std::max(timeoutMs, 1)) * PA_USEC_PER_MSEC)
    , m_server(server)
{
    m_microphone.owner = this;
    m_microphone.capture = true;
    m_speaker.owner = this;
    m_speaker.capture = false;

    m_mainloop = pa_threaded_mainloop_new();
    if (!m_mainloop) {
        return;
    }
    pa_threaded_mainloop_set_name(m_mainloop, "pulse-endpoints");
    m_api = pa_threaded_mainloop_get_api(m_mainloop);
    m_wakeFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_wakeFd >= 0) {
        m_wakeEvent = m_api->io_new(m_api, m_wakeFd, PA_IO_EVENT_INPUT, &Connection::onWake, this);
    }
    if (!m_wakeEvent || pa_threaded_mainloop_start(m_mainloop) < 0) {
        if (m_wakeEvent) {
            m_api->io_free(m_wakeEvent);
        }
        pa_threaded_mainloop_free(m_mainloop);
        m_mainloop = nullptr;
        if (m_wakeFd >= 0) {
            ::close(m_wakeFd);
        }
    }
}

PulseAudioEndpoints::Connection::~Connection()
{
    if (!m_mainloop) {
        return;
    }
    {
        MainloopLock lock(m_mainloop);
        if (m_reconnectTimer) {
            m_api->time_free(m_reconnectTimer);
            m_reconnectTimer = nullptr;
        }
        for (Endpoint *e : {&m_microphone, &m_speaker}) {
            if (e->deadline) {
                m_api->time_free(e->deadline);
                e->deadline = nullptr;
            }
        }
        dropContext();
        m_api->io_free(m_wakeEvent);
    }
    pa_threaded_mainloop_stop(m_mainloop);
    pa_threaded_mainloop_free(m_mainloop);
    ::close(m_wakeFd);
}

// ---- requests (GUI thread) -----------------------------------------------------------------

void PulseAudioEndpoints::Connection::requestVolume(bool capture, int percent, quint64 serial)
{
    if (!m_mainloop) {
        m_owner.reportRequestFailure(capture, percent,
                                     AudioStatus::failure(StepConnect, QStringLiteral("no libpulse main loop")));
        return;
    }
    handOver({Request::Kind::Volume, capture, percent, serial});
}

void PulseAudioEndpoints::Connection::requestMute(bool capture, bool mute, quint64 serial)
{
    if (!m_mainloop) {
        m_owner.reportRequestFailure(capture, mute ? MutePosition : UnmutePosition,
                                     AudioStatus::failure(StepConnect, QStringLiteral("no libpulse main loop")));
        return;
    }
    handOver({Request::Kind::Mute, capture, mute ? 1 : 0, serial});
}

void PulseAudioEndpoints::Connection::requestRead(bool capture)
{
    if (!m_mainloop) {
        m_owner.reportReadFailure(capture, AudioStatus::failure(StepConnect, QStringLiteral("no libpulse main loop")),
                                  0);
        return;
    }
    handOver({Request::Kind::Read, capture, 0, 0});
}

void PulseAudioEndpoints::Connection::handOver(const Request &request)
{
    bool wasEmpty;
    {
        const std::lock_guard<std::mutex> lock(m_requestsMutex);
        wasEmpty = m_requests.empty();
        m_requests.push_back(request);
    }
    // A non-empty queue has its wake-up on the way already (onWake reads the eventfd before it
    // takes the queue, so none is lost).
    if (wasEmpty) {
        const uint64_t one = 1;
        // Cannot fail short of a counter at 2^64 - 1, which a pending wake-up never reaches.
        [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof one);
    }
}

void PulseAudioEndpoints::Connection::onWake(pa_mainloop_api *, pa_io_event *, int fd,
                                             pa_io_event_flags_t, void *userdata)
{
    auto &c = *static_cast<Connection *>(userdata);
    uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(fd, &count, sizeof count);
    std::vector<Request> requests;
    {
        const std::lock_guard<std::mutex> lock(c.m_requestsMutex);
        requests.swap(c.m_requests);
    }
    bool touched[2] = {false, false};
    for (const Request &r : requests) {
        Endpoint &e = c.endpoint(r.capture);
        switch (r.kind) {
        case Request::Kind::Volume:
            e.volume = r.value;
            e.newestSerial = r.serial;
            break;
        case Request::Kind::Mute:
            e.mute = r.value != 0;
            e.newestSerial = r.serial;
            break;
        case Request::Kind::Read:
            e.readWanted = true;
            e.readFailureReported = false;   // whoever asks gets an answer
            break;
        }
        touched[r.capture] = true;
    }
    for (bool capture : {true, false}) {
        if (touched[capture]) {
            c.pump(c.endpoint(capture), true);
        }
    }
}

// ---- the per-endpoint queue ----------------------------------------------------------------

// Sends what the endpoint has waiting, if it can. `mayConnect` is true only for a request of
// the user's: reconnecting from inside a failure callback would spin on a refused socket.
void PulseAudioEndpoints::Connection::pump(Endpoint &e, bool mayConnect)
{
    if (m_unresponsive) {
        failPendingWrites(e, StepConnect, QStringLiteral("the sound server did not answer a moment ago"));
    }
    if (ready()) {
        if (!e.operation) {
            sendNext(e);
        }
    } else if (mayConnect && !connectedOrConnecting() && (e.volume || e.mute || e.readWanted)) {
        // May fail at once, in which case the state callback has already answered everything.
        startContext();
    }
    updateDeadline(e);
}

void PulseAudioEndpoints::Connection::sendNext(Endpoint &e)
{
    if (e.volume) {
        e.position = *e.volume;
        e.volume.reset();
        e.writeReported = false;
        e.received = false;
        e.step = Step::VolumeInfo;
        // The device's own channel volumes first: a volume must carry the device's channel
        // count, and scaling them keeps the user's balance, like a master volume does.
        e.operation = e.capture
            ? pa_context_get_source_info_by_name(m_context, DefaultSource, &onInfo<pa_source_info>, &e)
            : pa_context_get_sink_info_by_name(m_context, DefaultSink, &onInfo<pa_sink_info>, &e);
    } else if (e.mute) {
        e.position = *e.mute ? MutePosition : UnmutePosition;
        e.mute.reset();
        e.writeReported = false;
        e.step = Step::Mute;
        e.operation = e.capture
            ? pa_context_set_source_mute_by_name(m_context, DefaultSource, e.position == MutePosition,
                                                 &onWriteDone, &e)
            : pa_context_set_sink_mute_by_name(m_context, DefaultSink, e.position == MutePosition,
                                               &onWriteDone, &e);
    } else if (e.readWanted) {
        e.readWanted = false;
        e.received = false;
        e.readCovers = e.newestSerial;
        e.step = Step::Read;
        e.operation = e.capture
            ? pa_context_get_source_info_by_name(m_context, DefaultSource, &onInfo<pa_source_info>, &e)
            : pa_context_get_sink_info_by_name(m_context, DefaultSink, &onInfo<pa_sink_info>, &e);
    } else {
        return;
    }
    if (!e.operation) {
        // Not even sent: the connection broke under us. Its state callback follows and
        // reconnects; the endpoint is read again once it is back.
        const int error = pa_context_errno(m_context);
        if (e.step == Step::Read) {
            reportReadFailure(e, StepConnect, errorText(error));
        } else {
            reportWriteFailure(e, error);
        }
        e.step = Step::Idle;
        e.readWanted = true;
    }
}

void PulseAudioEndpoints::Connection::sendVolume(Endpoint &e)
{
    // A newer value that came in while the device was read goes out instead.
    if (e.volume) {
        e.position = *e.volume;
        e.volume.reset();
        e.writeReported = false;
    }
    // Linear: a percentage here is what the desktop's own volume controls show for it.
    const auto level = pa_volume_t(uint64_t(PA_VOLUME_NORM) * uint64_t(e.position) / 100);
    pa_cvolume volume = e.volumeNow;
    pa_cvolume_scale(&volume, level);
    e.step = Step::VolumeSet;
    e.operation = e.capture
        ? pa_context_set_source_volume_by_index(m_context, e.index, &volume, &onWriteDone, &e)
        : pa_context_set_sink_volume_by_index(m_context, e.index, &volume, &onWriteDone, &e);
    if (!e.operation) {
        reportWriteFailure(e, pa_context_errno(m_context));
        e.step = Step::Idle;
        e.readWanted = true;
    }
}

// A reply came: the server answers, and the endpoint's deadline starts afresh.
void PulseAudioEndpoints::Connection::progressed(Endpoint &e)
{
    pa_operation_unref(e.operation);
    e.operation = nullptr;
    m_unresponsive = false;
    e.timedOut = false;
    if (e.deadlineArmed) {
        m_api->time_restart(e.deadline, nullptr);
        e.deadlineArmed = false;
    }
}

void PulseAudioEndpoints::Connection::updateDeadline(Endpoint &e)
{
    // Only a server we are connected or connecting to can keep us waiting; without one,
    // everything has been answered already.
    const bool waiting = (e.operation || e.volume || e.mute || e.readWanted) && connectedOrConnecting();
    if (waiting && !e.deadlineArmed && !e.timedOut) {
        const pa_usec_t when = now() + m_timeout;
        if (e.deadline) {
            pa_context_rttime_restart(m_context, e.deadline, when);
        } else {
            // rttime only borrows the context for its choice of clock.
            e.deadline = pa_context_rttime_new(m_context, when, &Connection::onDeadline, &e);
        }
        e.deadlineArmed = e.deadline != nullptr;
    } else if (!waiting && e.deadlineArmed) {
        m_api->time_restart(e.deadline, nullptr);
        e.deadlineArmed = false;
    }
}

void PulseAudioEndpoints::Connection::onDeadline(pa_mainloop_api *api, pa_time_event *event,
                                                 const struct timeval *, void *userdata)
{
    auto &e = *static_cast<Endpoint *>(userdata);
    Connection &c = *e.owner;
    api->time_restart(event, nullptr);
    e.deadlineArmed = false;
    e.timedOut = true;
    c.m_unresponsive = true;

    // The operation under way stays: should the server wake up, its reply moves the queue on
    // and the reading after it shows what the server then holds.
    const QString why = QStringLiteral("the sound server did not answer within %1 ms")
                            .arg(c.m_timeout / PA_USEC_PER_MSEC);
    if (e.writeUnderWay() && !e.writeReported) {
        e.writeReported = true;
        c.m_owner.reportRequestFailure(e.capture, e.position, AudioStatus::failure(writeStep(e), why));
    }
    c.failPendingWrites(e, StepConnect, why);
    if (e.step == Step::Read || (e.readWanted && !c.ready())) {
        c.reportReadFailure(e, c.ready() ? StepGetVolume : StepConnect, why);
    }
}

void PulseAudioEndpoints::Connection::failPendingWrites(Endpoint &e, const char *step, const QString &why)
{
    if (e.volume) {
        m_owner.reportRequestFailure(e.capture, *e.volume, AudioStatus::failure(step, why));
        e.volume.reset();
        e.readWanted = true;
    }
    if (e.mute) {
        m_owner.reportRequestFailure(e.capture, *e.mute ? MutePosition : UnmutePosition,
                                     AudioStatus::failure(step, why));
        e.mute.reset();
        e.readWanted = true;
    }
}

// The connection is gone: what was under way or waiting fails, and the endpoint is read
// again once a new connection is ready.
void PulseAudioEndpoints::Connection::abandon(Endpoint &e, const QString &why)
{
    if (e.operation) {
        pa_operation_cancel(e.operation);   // under the lock: its callback can no longer run
        pa_operation_unref(e.operation);
        e.operation = nullptr;
    }
    if (e.writeUnderWay() && !e.writeReported) {
        m_owner.reportRequestFailure(e.capture, e.position, AudioStatus::failure(writeStep(e), why));
    }
    if (e.step == Step::Read || e.readWanted) {
        reportReadFailure(e, StepConnect, why);
    }
    e.step = Step::Idle;
    failPendingWrites(e, StepConnect, why);
    e.readWanted = true;
    e.timedOut = false;
    if (e.deadlineArmed) {
        m_api->time_restart(e.deadline, nullptr);
        e.deadlineArmed = false;
    }
}

void PulseAudioEndpoints::Connection::reportRead(Endpoint &e)
{
    AudioEndpointState state;
    // The loudest channel is the master level (setting scales the others along with it).
    // Above 100 % (amplified) reads as full scale, the top of our range.
    state.volume = std::min(float(pa_cvolume_max(&e.volumeNow)) / float(PA_VOLUME_NORM), 1.0f);
    state.muted = e.mutedNow;
    // A copy of its own: the report leaves this thread, and the next reply replaces ours.
    state.description = QString(e.description.unicode(), e.description.size());
    e.readFailureReported = false;
    m_owner.reportState(e.capture, state, e.readCovers);
}

// Once per outage, not on every retry of it.
void PulseAudioEndpoints::Connection::reportReadFailure(Endpoint &e, const char *step, const QString &why)
{
    if (e.readFailureReported) {
        return;
    }
    e.readFailureReported = true;
    m_owner.reportReadFailure(e.capture, AudioStatus::failure(step, why), e.newestSerial);
}

const char *PulseAudioEndpoints::Connection::writeStep(const Endpoint &e)
{
    if (e.step == Step::Mute) {
        return e.position == MutePosition ? StepMute : StepUnmute;
    }
    return StepSetVolume;
}

void PulseAudioEndpoints::Connection::reportWriteFailure(Endpoint &e, int error)
{
    if (e.writeReported) {
        return;
    }
    e.writeReported = true;
    // By name, "no such entity" means there is no default device; by index (the volume is
    // set on the device just read), that this device went away meanwhile.
    const bool byName = e.step == Step::Mute || e.step == Step::VolumeInfo;
    const char *step = (byName && error == PA_ERR_NOENTITY) ? StepDefaultEndpoint : writeStep(e);
    m_owner.reportRequestFailure(e.capture, e.position, AudioStatus::failure(step, errorText(error)));
}

// ---- replies (libpulse's thread) -----------------------------------------------------------

// A source's and a sink's record carry the same fields under different types.
template<typename Info>
void PulseAudioEndpoints::Connection::onInfo(pa_context *context, const Info *info, int eol,
                                             void *userdata)
{
    auto &e = *static_cast<Endpoint *>(userdata);
    if (info) {
        e.received = true;
        e.index = info->index;
        e.volumeNow = info->volume;
        e.mutedNow = info->mute != 0;
        e.description = QString::fromUtf8(info->description ? info->description : info->name);
        return;
    }
    onInfoDone(e, eol < 0 ? pa_context_errno(context) : PA_OK);
}

void PulseAudioEndpoints::Connection::onInfoDone(Endpoint &e, int error)
{
    Connection &c = *e.owner;
    c.progressed(e);
    if (error == PA_OK && !e.received) {
        error = PA_ERR_NOENTITY;
    }
    if (e.step == Step::VolumeInfo) {
        if (error == PA_OK) {
            c.sendVolume(e);
        } else {
            c.reportWriteFailure(e, error);
            e.step = Step::Idle;
            e.readWanted = true;
        }
    } else {
        e.step = Step::Idle;
        if (error == PA_OK) {
            c.reportRead(e);
        } else {
            c.reportReadFailure(e, error == PA_ERR_NOENTITY ? StepDefaultEndpoint : StepGetVolume,
                                errorText(error));
        }
    }
    c.pump(e, false);
}

void PulseAudioEndpoints::Connection::onWriteDone(pa_context *context, int success, void *userdata)
{
    auto &e = *static_cast<Endpoint *>(userdata);
    Connection &c = *e.owner;
    c.progressed(e);
    if (!success) {
        c.reportWriteFailure(e, pa_context_errno(context));
    }
    e.step = Step::Idle;
    // Show what the server holds now, once no further write is waiting.
    e.readWanted = true;
    c.pump(e, false);
}

void PulseAudioEndpoints::Connection::onSubscription(pa_context *, pa_subscription_event_type_t type,
                                                     uint32_t, void *userdata)
{
    auto &c = *static_cast<Connection *>(userdata);
    // Any device of a kind may have become the default, or the default changed its volume or
    // mute; one reading of the default answers all of these.
    switch (type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK) {
    case PA_SUBSCRIPTION_EVENT_SOURCE:
        c.m_microphone.readWanted = true;
        break;
    case PA_SUBSCRIPTION_EVENT_SINK:
        c.m_speaker.readWanted = true;
        break;
    case PA_SUBSCRIPTION_EVENT_SERVER:   // a new default device
        c.m_microphone.readWanted = true;
        c.m_speaker.readWanted = true;
        break;
    default:
        return;
    }
    c.pump(c.m_microphone, false);
    c.pump(c.m_speaker, false);
}

// ---- the connection ------------------------------------------------------------------------

void PulseAudioEndpoints::Connection::dropContext()
{
    if (!m_context) {
        return;
    }
    for (Endpoint *e : {&m_microphone, &m_speaker}) {
        if (e->operation) {
            pa_operation_cancel(e->operation);
            pa_operation_unref(e->operation);
            e->operation = nullptr;
        }
        e->step = Step::Idle;
    }
    // Our own disconnect must not look like the server going away.
    pa_context_set_state_callback(m_context, nullptr, nullptr);
    pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
}

void PulseAudioEndpoints::Connection::startContext()
{
    dropContext();
    m_context = pa_context_new(m_api, "Headset Companion");
    if (!m_context) {
        return;   // out of memory; the next request tries again
    }
    pa_context_set_state_callback(m_context, &Connection::onContextState, this);
    // Never spawn a server: we adjust the user's own, and a spawn from inside a GUI program
    // would outlast the deadline anyway.
    const char *server = m_server.isEmpty() ? nullptr : m_server.constData();
    if (pa_context_connect(m_context, server, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
        && pa_context_get_state(m_context) == PA_CONTEXT_UNCONNECTED) {
        // Refused before any state change, so the state callback will not answer or retry.
        for (Endpoint *e : {&m_microphone, &m_speaker}) {
            abandon(*e, errorText(pa_context_errno(m_context)));
        }
        armReconnect();
    }
}

void PulseAudioEndpoints::Connection::armReconnect()
{
    if (!m_context) {
        return;
    }
    const pa_usec_t when = now() + m_reconnectDelay;
    m_reconnectDelay = std::min(m_reconnectDelay * 2, ReconnectMaxDelay);
    if (m_reconnectTimer) {
        pa_context_rttime_restart(m_context, m_reconnectTimer, when);
    } else {
        m_reconnectTimer = pa_context_rttime_new(m_context, when, &Connection::onReconnect, this);
    }
}

void PulseAudioEndpoints::Connection::onReconnect(pa_mainloop_api *api, pa_time_event *event,
                                                  const struct timeval *, void *userdata)
{
    auto *c = static_cast<Connection *>(userdata);
    api->time_restart(event, nullptr);   // idle until the next failure arms it
    if (!c->connectedOrConnecting()) {
        c->startContext();
    }
}

void PulseAudioEndpoints::Connection::onContextState(pa_context *context, void *userdata)
{
    auto *c = static_cast<Connection *>(userdata);
    if (context != c->m_context) {
        return;
    }
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY) {
        c->m_reconnectDelay = ReconnectFirstDelay;
        c->m_unresponsive = false;
        pa_context_set_subscribe_callback(context, &Connection::onSubscription, c);
        const auto mask = pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE
                                                 | PA_SUBSCRIPTION_MASK_SERVER);
        if (pa_operation *subscribe = pa_context_subscribe(context, mask, nullptr, nullptr)) {
            pa_operation_unref(subscribe);
        }
        // Whatever changed while we were away: read both afresh.
        for (Endpoint *e : {&c->m_microphone, &c->m_speaker}) {
            e->readWanted = true;
            e->timedOut = false;
            c->pump(*e, false);
        }
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
        c->m_unresponsive = false;   // a new connection will be tried, not this server's silence
        const QString why = errorText(pa_context_errno(context));
        for (Endpoint *e : {&c->m_microphone, &c->m_speaker}) {
            c->abandon(*e, why);
        }
        c->armReconnect();
    }
}

// ---- PulseAudioEndpoints -------------------------------------------------------------------

PulseAudioEndpoints::PulseAudioEndpoints(int timeoutMs, const QByteArray &server, QObject *parent)
    : AudioEndpoints(parent)
    , m_connection(std::make_unique<Connection>(*this, timeoutMs, server))
{
}

// The connection goes first: once its thread has stopped, nothing reports to this object any
// more, and what it reported already is dropped with the base's queue.
PulseAudioEndpoints::~PulseAudioEndpoints() = default;

void PulseAudioEndpoints::requestVolume(bool capture, int percent, quint64 serial)
{
    m_connection->requestVolume(capture, percent, serial);
}

void PulseAudioEndpoints::requestMute(bool capture, bool mute, quint64 serial)
{
    m_connection->requestMute(capture, mute, serial);
}

void PulseAudioEndpoints::requestRead(bool capture)
{
    m_connection->requestRead(capture);
}
