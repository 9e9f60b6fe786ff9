#include "platform/pulseaudioendpoints.h"

#include <pulse/context.h>
#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/mainloop-api.h>
#include <pulse/operation.h>
#include <pulse/rtclock.h>
#include <pulse/thread-mainloop.h>
#include <pulse/timeval.h>
#include <pulse/volume.h>

#include <algorithm>
#include <cstdint>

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

// Reply structures live on the calling thread's stack; libpulse fills them on its own
// thread, under the main-loop lock, then wakes the caller.
struct DeviceReply
{
    pa_threaded_mainloop *mainloop = nullptr;
    bool received = false;
    uint32_t index = PA_INVALID_INDEX;
    pa_cvolume volume{};
    int error = PA_OK;
};

struct SuccessReply
{
    pa_threaded_mainloop *mainloop = nullptr;
    bool success = false;
    int error = PA_OK;
};

void onSourceInfo(pa_context *context, const pa_source_info *info, int eol, void *userdata)
{
    auto *reply = static_cast<DeviceReply *>(userdata);
    if (eol < 0) {
        reply->error = pa_context_errno(context);
    } else if (info) {
        reply->received = true;
        reply->index = info->index;
        reply->volume = info->volume;
    }
    pa_threaded_mainloop_signal(reply->mainloop, 0);
}

void onSinkInfo(pa_context *context, const pa_sink_info *info, int eol, void *userdata)
{
    auto *reply = static_cast<DeviceReply *>(userdata);
    if (eol < 0) {
        reply->error = pa_context_errno(context);
    } else if (info) {
        reply->received = true;
        reply->index = info->index;
        reply->volume = info->volume;
    }
    pa_threaded_mainloop_signal(reply->mainloop, 0);
}

void onSuccess(pa_context *context, int success, void *userdata)
{
    auto *reply = static_cast<SuccessReply *>(userdata);
    reply->success = success != 0;
    if (!success) {
        reply->error = pa_context_errno(context);
    }
    pa_threaded_mainloop_signal(reply->mainloop, 0);
}

} // namespace

// Everything below runs with libpulse's main-loop lock held: a public call takes it for its
// whole length (it is released only inside pa_threaded_mainloop_wait), and libpulse holds it
// while it runs our callbacks. That one lock guards every member.
class PulseAudioEndpoints::Connection
{
public:
    Connection(int timeoutMs, const QByteArray &server);
    ~Connection();
    Connection(const Connection &) = delete;
    Connection &operator=(const Connection &) = delete;

    AudioStatus setVolumePercent(bool capture, int percent);
    AudioStatus setMute(bool capture, bool mute);
    AudioStatus volumeScalar(bool capture, float &volume);

private:
    class Call;

    void startContext();
    void dropContext();
    void armReconnect();
    static pa_usec_t now() { return pa_rtclock_now(); }

    static void onContextState(pa_context *context, void *userdata);
    static void onReconnect(pa_mainloop_api *api, pa_time_event *event, const struct timeval *,
                            void *userdata);

    const pa_usec_t m_timeout;
    const QByteArray m_server;
    pa_threaded_mainloop *m_mainloop = nullptr;
    pa_mainloop_api *m_api = nullptr;
    pa_context *m_context = nullptr;
    pa_time_event *m_reconnectTimer = nullptr;
    pa_usec_t m_reconnectDelay = ReconnectFirstDelay;
    // Set when a call ran into its deadline: until then calls fail at once instead of
    // waiting again on a server that does not answer. A fresh connection clears it.
    pa_usec_t m_quietUntil = 0;
};

// One public call: holds the lock and one deadline for its whole length, and a reference to
// the context it works on, so that a reconnect started by another thread cannot free it.
class PulseAudioEndpoints::Connection::Call
{
public:
    explicit Call(Connection &connection)
        : m_owner(connection)
    {
        if (m_owner.m_mainloop) {
            pa_threaded_mainloop_lock(m_owner.m_mainloop);
        }
    }

    ~Call()
    {
        if (!m_owner.m_mainloop) {
            return;
        }
        if (m_deadline) {
            m_owner.m_api->time_free(m_deadline);
        }
        if (m_context) {
            pa_context_unref(m_context);
        }
        pa_threaded_mainloop_unlock(m_owner.m_mainloop);
    }

    Call(const Call &) = delete;
    Call &operator=(const Call &) = delete;

    pa_context *context() const { return m_context; }
    pa_threaded_mainloop *mainloop() const { return m_owner.m_mainloop; }

    // Connected within the deadline, or why not.
    AudioStatus connect()
    {
        Connection &c = m_owner;
        if (!c.m_mainloop) {
            return AudioStatus::failure(StepConnect, QStringLiteral("no libpulse main loop"));
        }
        if (now() < c.m_quietUntil) {
            return AudioStatus::failure(
                StepConnect, QStringLiteral("the sound server did not answer a moment ago"));
        }
        if (!c.m_context || !PA_CONTEXT_IS_GOOD(pa_context_get_state(c.m_context))) {
            c.startContext();
        }
        if (!c.m_context) {
            return AudioStatus::failure(StepConnect, QStringLiteral("cannot create a context"));
        }
        m_context = pa_context_ref(c.m_context);
        m_deadline = pa_context_rttime_new(m_context, now() + c.m_timeout, &Call::onDeadline, this);

        for (;;) {
            const pa_context_state_t state = pa_context_get_state(m_context);
            if (state == PA_CONTEXT_READY) {
                return AudioStatus::success();
            }
            if (!PA_CONTEXT_IS_GOOD(state)) {
                return AudioStatus::failure(StepConnect, errorText(pa_context_errno(m_context)));
            }
            if (m_timedOut) {
                return timedOut(StepConnect);
            }
            pa_threaded_mainloop_wait(c.m_mainloop);
        }
    }

    enum class Outcome { Done, Failed, TimedOut };

    // Waits for `operation` (which may be null: the request was not even sent).
    Outcome wait(pa_operation *operation)
    {
        if (!operation) {
            return Outcome::Failed;
        }
        Outcome outcome = Outcome::Done;
        while (pa_operation_get_state(operation) == PA_OPERATION_RUNNING) {
            if (m_timedOut) {
                // Cancelled under the lock, the callback can no longer run on the reply,
                // which lives on our stack.
                pa_operation_cancel(operation);
                outcome = Outcome::TimedOut;
                break;
            }
            if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context))) {
                pa_operation_cancel(operation);
                outcome = Outcome::Failed;
                break;
            }
            pa_threaded_mainloop_wait(m_owner.m_mainloop);
        }
        if (outcome == Outcome::Done && pa_operation_get_state(operation) != PA_OPERATION_DONE) {
            outcome = Outcome::Failed;   // cancelled by libpulse: the connection broke
        }
        pa_operation_unref(operation);
        return outcome;
    }

    // The failure of `step` after `outcome`; `serverError` is what the server answered.
    AudioStatus failed(const char *step, Outcome outcome, int serverError)
    {
        if (outcome == Outcome::TimedOut) {
            return timedOut(step);
        }
        int error = serverError;
        if (error == PA_OK) {
            error = pa_context_errno(m_context);
        }
        // The default device named by @DEFAULT_SOURCE@ / @DEFAULT_SINK@ does not exist.
        if (error == PA_ERR_NOENTITY) {
            return AudioStatus::failure(StepDefaultEndpoint, errorText(error));
        }
        return AudioStatus::failure(step, errorText(error));
    }

private:
    AudioStatus timedOut(const char *step)
    {
        m_owner.m_quietUntil = now() + 2 * m_owner.m_timeout;
        return AudioStatus::failure(step, QStringLiteral("the sound server did not answer within %1 ms")
                                              .arg(m_owner.m_timeout / PA_USEC_PER_MSEC));
    }

    static void onDeadline(pa_mainloop_api *, pa_time_event *, const struct timeval *,
                           void *userdata)
    {
        auto *call = static_cast<Call *>(userdata);
        call->m_timedOut = true;
        pa_threaded_mainloop_signal(call->m_owner.m_mainloop, 0);
    }

    Connection &m_owner;
    pa_context *m_context = nullptr;
    pa_time_event *m_deadline = nullptr;
    bool m_timedOut = false;
};

PulseAudioEndpoints::Connection::Connection(int timeoutMs, const QByteArray &server)
    : m_timeout(pa_usec_t(std::max(timeoutMs, 1)) * PA_USEC_PER_MSEC)
    , m_server(server)
{
    m_mainloop = pa_threaded_mainloop_new();
    if (!m_mainloop) {
        return;
    }
    pa_threaded_mainloop_set_name(m_mainloop, "pulse-endpoints");
    m_api = pa_threaded_mainloop_get_api(m_mainloop);
    if (pa_threaded_mainloop_start(m_mainloop) < 0) {
        pa_threaded_mainloop_free(m_mainloop);
        m_mainloop = nullptr;
    }
}

PulseAudioEndpoints::Connection::~Connection()
{
    if (!m_mainloop) {
        return;
    }
    pa_threaded_mainloop_lock(m_mainloop);
    if (m_reconnectTimer) {
        m_api->time_free(m_reconnectTimer);
        m_reconnectTimer = nullptr;
    }
    dropContext();
    pa_threaded_mainloop_unlock(m_mainloop);
    pa_threaded_mainloop_stop(m_mainloop);
    pa_threaded_mainloop_free(m_mainloop);
}

void PulseAudioEndpoints::Connection::dropContext()
{
    if (!m_context) {
        return;
    }
    // Our own disconnect must not look like the server going away.
    pa_context_set_state_callback(m_context, nullptr, nullptr);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
}

void PulseAudioEndpoints::Connection::startContext()
{
    dropContext();
    m_context = pa_context_new(m_api, "Headset Companion");
    if (!m_context) {
        return;   // out of memory; the next call tries again
    }
    pa_context_set_state_callback(m_context, &Connection::onContextState, this);
    // Never spawn a server: we adjust the user's own, and a spawn from inside a GUI program
    // would outlast the deadline anyway.
    const char *server = m_server.isEmpty() ? nullptr : m_server.constData();
    if (pa_context_connect(m_context, server, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
        && pa_context_get_state(m_context) == PA_CONTEXT_UNCONNECTED) {
        // Refused before any state change, so the state callback will not arm the retry.
        armReconnect();
    }
}

void PulseAudioEndpoints::Connection::armReconnect()
{
    if (!m_context) {
        return;
    }
    // rttime only borrows the context for its choice of clock.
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
    if (!c->m_context || !PA_CONTEXT_IS_GOOD(pa_context_get_state(c->m_context))) {
        c->startContext();
    }
}

void PulseAudioEndpoints::Connection::onContextState(pa_context *context, void *userdata)
{
    auto *c = static_cast<Connection *>(userdata);
    const pa_context_state_t state = pa_context_get_state(context);
    if (context == c->m_context) {
        if (state == PA_CONTEXT_READY) {
            c->m_reconnectDelay = ReconnectFirstDelay;
            c->m_quietUntil = 0;
        } else if (!PA_CONTEXT_IS_GOOD(state)) {
            c->armReconnect();
        }
    }
    pa_threaded_mainloop_signal(c->m_mainloop, 0);
}

AudioStatus PulseAudioEndpoints::Connection::setVolumePercent(bool capture, int percent)
{
    Call call(*this);
    AudioStatus status = call.connect();
    if (!status.ok()) {
        return status;
    }

    // The device's own channel volumes: a volume must carry the device's channel count, and
    // scaling them keeps the user's balance, like a master volume does.
    DeviceReply device;
    device.mainloop = call.mainloop();
    Call::Outcome outcome = call.wait(
        capture ? pa_context_get_source_info_by_name(call.context(), DefaultSource, &onSourceInfo, &device)
                : pa_context_get_sink_info_by_name(call.context(), DefaultSink, &onSinkInfo, &device));
    if (outcome != Call::Outcome::Done || !device.received) {
        return call.failed(StepSetVolume, outcome, device.error);
    }

    // Linear: a percentage here is what the desktop's own volume controls show for it.
    const auto level = pa_volume_t(uint64_t(PA_VOLUME_NORM) * uint64_t(percent) / 100);
    pa_cvolume volume = device.volume;
    pa_cvolume_scale(&volume, level);

    SuccessReply reply;
    reply.mainloop = call.mainloop();
    outcome = call.wait(
        capture ? pa_context_set_source_volume_by_index(call.context(), device.index, &volume, &onSuccess, &reply)
                : pa_context_set_sink_volume_by_index(call.context(), device.index, &volume, &onSuccess, &reply));
    if (outcome != Call::Outcome::Done || !reply.success) {
        // By index: the device we read is gone, not "no default device".
        if (reply.error == PA_ERR_NOENTITY) {
            return AudioStatus::failure(StepSetVolume, errorText(reply.error));
        }
        return call.failed(StepSetVolume, outcome, reply.error);
    }
    return AudioStatus::success();
}

AudioStatus PulseAudioEndpoints::Connection::setMute(bool capture, bool mute)
{
    Call call(*this);
    AudioStatus status = call.connect();
    if (!status.ok()) {
        return status;
    }
    SuccessReply reply;
    reply.mainloop = call.mainloop();
    const Call::Outcome outcome = call.wait(
        capture ? pa_context_set_source_mute_by_name(call.context(), DefaultSource, mute, &onSuccess, &reply)
                : pa_context_set_sink_mute_by_name(call.context(), DefaultSink, mute, &onSuccess, &reply));
    if (outcome != Call::Outcome::Done || !reply.success) {
        return call.failed(mute ? StepMute : StepUnmute, outcome, reply.error);
    }
    return AudioStatus::success();
}

AudioStatus PulseAudioEndpoints::Connection::volumeScalar(bool capture, float &volume)
{
    Call call(*this);
    AudioStatus status = call.connect();
    if (!status.ok()) {
        return status;
    }
    DeviceReply device;
    device.mainloop = call.mainloop();
    const Call::Outcome outcome = call.wait(
        capture ? pa_context_get_source_info_by_name(call.context(), DefaultSource, &onSourceInfo, &device)
                : pa_context_get_sink_info_by_name(call.context(), DefaultSink, &onSinkInfo, &device));
    if (outcome != Call::Outcome::Done || !device.received) {
        return call.failed(StepGetVolume, outcome, device.error);
    }
    // The loudest channel is the master level (setting scales the others along with it).
    // Above 100 % (amplified) reads as full scale, the top of our range.
    const float level = float(pa_cvolume_max(&device.volume)) / float(PA_VOLUME_NORM);
    volume = std::min(level, 1.0f);
    return AudioStatus::success();
}

// ---- PulseAudioEndpoints -------------------------------------------------------------------

PulseAudioEndpoints::PulseAudioEndpoints(int timeoutMs, const QByteArray &server)
    : m_connection(std::make_unique<Connection>(timeoutMs, server))
{
}

PulseAudioEndpoints::~PulseAudioEndpoints() = default;

AudioStatus PulseAudioEndpoints::setVolumePercent(int deviceType, int percent)
{
    // One unsigned comparison rejects both negatives and values above 100.
    if (unsigned(percent) > 100u) {
        return AudioStatus::failure(StepInvalidArg, QStringLiteral("volume %1 %").arg(percent));
    }
    return m_connection->setVolumePercent(deviceType != 0, percent);
}

AudioStatus PulseAudioEndpoints::setMute(int deviceType, bool mute)
{
    return m_connection->setMute(deviceType != 0, mute);
}

AudioStatus PulseAudioEndpoints::volumeScalar(int deviceType, float &volume)
{
    return m_connection->volumeScalar(deviceType != 0, volume);
}
