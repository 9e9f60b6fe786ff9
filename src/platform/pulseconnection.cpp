// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/pulseconnection.h"

#include <pulse/error.h>
#include <pulse/introspect.h>
#include <pulse/rtclock.h>
#include <pulse/timeval.h>

#include <algorithm>

namespace {

// Background reconnection after the server went away: soon at first (a restart is quick),
// then ever more rarely, so that a machine without a sound server pays next to nothing.
constexpr pa_usec_t ReconnectFirstDelay = 250 * PA_USEC_PER_MSEC;
constexpr pa_usec_t ReconnectMaxDelay = 10 * PA_USEC_PER_SEC;

AudioServerError serverError(int error)
{
    return {QString::fromUtf8(pa_strerror(error)), error == PA_ERR_NOENTITY};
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

// A source and a sink are asked the same things through calls of different names and record
// types; this table is the one place that tells them apart.
struct PulseConnection::Calls
{
    const char *defaultDevice;
    pa_subscription_event_type_t facility; // of the events that concern this kind
    pa_operation *(*read)(pa_context *, const char *name, void *device); // answers to onInfo
    pa_operation *(*setMute)(pa_context *, const char *name, int mute, pa_context_success_cb_t,
                             void *);
    pa_operation *(*setVolume)(pa_context *, uint32_t index, const pa_cvolume *,
                               pa_context_success_cb_t, void *);
};

const PulseConnection::Calls PulseConnection::SourceCalls
    = {"@DEFAULT_SOURCE@", PA_SUBSCRIPTION_EVENT_SOURCE, &PulseConnection::readSource,
       &pa_context_set_source_mute_by_name, &pa_context_set_source_volume_by_index};

const PulseConnection::Calls PulseConnection::SinkCalls
    = {"@DEFAULT_SINK@", PA_SUBSCRIPTION_EVENT_SINK, &PulseConnection::readSink,
       &pa_context_set_sink_mute_by_name, &pa_context_set_sink_volume_by_index};

pa_operation *PulseConnection::readSource(pa_context *context, const char *name, void *device)
{
    return pa_context_get_source_info_by_name(context, name, &onInfo<pa_source_info>, device);
}

pa_operation *PulseConnection::readSink(pa_context *context, const char *name, void *device)
{
    return pa_context_get_sink_info_by_name(context, name, &onInfo<pa_sink_info>, device);
}

AudioEndpointState PulseConnection::Device::state() const
{
    AudioEndpointState state;
    // The loudest channel is the master level (setting scales the others along with it).
    // Above 100 % (amplified) reads as full scale, the top of our range.
    state.volume = std::min(float(pa_cvolume_max(&volume)) / float(PA_VOLUME_NORM), 1.0f);
    state.muted = muted;
    // A copy of its own: the report leaves this thread, and the next answer replaces ours.
    state.description = QString(description.unicode(), description.size());
    return state;
}

PulseConnection::PulseConnection(AudioRequestQueue::Reports &reports, int timeoutMs,
                                 const QByteArray &server)
    : m_server(server)
    , m_queue(*this, reports, timeoutMs)
    , m_reconnectDelay(ReconnectFirstDelay)
{
    m_microphone.owner = this;
    m_microphone.capture = true;
    m_microphone.calls = &SourceCalls;
    m_speaker.owner = this;
    m_speaker.capture = false;
    m_speaker.calls = &SinkCalls;

    if (!m_requests.isValid()) {
        return;
    }
    m_mainloop = pa_threaded_mainloop_new();
    if (!m_mainloop) {
        return;
    }
    pa_threaded_mainloop_set_name(m_mainloop, "pulse-endpoints");
    m_api = pa_threaded_mainloop_get_api(m_mainloop);
    m_wakeEvent
        = m_api->io_new(m_api, m_requests.fd(), PA_IO_EVENT_INPUT, &PulseConnection::onWake, this);
    if (!m_wakeEvent || pa_threaded_mainloop_start(m_mainloop) < 0) {
        if (m_wakeEvent) {
            m_api->io_free(m_wakeEvent);
        }
        pa_threaded_mainloop_free(m_mainloop);
        m_mainloop = nullptr;
    }
}

PulseConnection::~PulseConnection()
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
        for (Device *d : {&m_microphone, &m_speaker}) {
            if (d->deadline) {
                m_api->time_free(d->deadline);
                d->deadline = nullptr;
            }
        }
        dropContext();
        m_api->io_free(m_wakeEvent);
    }
    pa_threaded_mainloop_stop(m_mainloop);
    pa_threaded_mainloop_free(m_mainloop);
}

// ---- requests ------------------------------------------------------------------------------

void PulseConnection::post(const AudioRequest &request)
{
    m_requests.post(request);
}

void PulseConnection::onWake(pa_mainloop_api *, pa_io_event *, int, pa_io_event_flags_t,
                             void *userdata)
{
    auto &c = *static_cast<PulseConnection *>(userdata);
    c.m_queue.take(c.m_requests.take());
}

bool PulseConnection::isReady() const
{
    return m_context && pa_context_get_state(m_context) == PA_CONTEXT_READY;
}

bool PulseConnection::isConnecting() const
{
    return m_context && PA_CONTEXT_IS_GOOD(pa_context_get_state(m_context));
}

std::optional<AudioServerError> PulseConnection::read(bool capture)
{
    Device &d = device(capture);
    d.received = false;
    d.operation = PulseOperation(d.calls->read(m_context, d.calls->defaultDevice, &d));
    return sent(d);
}

std::optional<AudioServerError> PulseConnection::writeMute(bool capture, bool mute)
{
    Device &d = device(capture);
    d.operation = PulseOperation(
        d.calls->setMute(m_context, d.calls->defaultDevice, mute ? 1 : 0, &onWriteDone, &d));
    return sent(d);
}

std::optional<AudioServerError> PulseConnection::writeVolume(bool capture, int percent)
{
    Device &d = device(capture);
    // Linear: a percentage here is what the desktop's own volume controls show for it.
    const auto level = pa_volume_t(uint64_t(PA_VOLUME_NORM) * uint64_t(percent) / 100);
    pa_cvolume volume = d.volume;
    pa_cvolume_scale(&volume, level);
    d.operation = PulseOperation(d.calls->setVolume(m_context, d.index, &volume, &onWriteDone, &d));
    return sent(d);
}

std::optional<AudioServerError> PulseConnection::sent(const Device &d) const
{
    if (d.operation) {
        return std::nullopt;
    }
    return serverError(pa_context_errno(m_context));
}

// ---- answers (libpulse's thread) -----------------------------------------------------------

template<typename Info>
void PulseConnection::onInfo(pa_context *context, const Info *info, int eol, void *userdata)
{
    auto &d = *static_cast<Device *>(userdata);
    if (info) {
        d.received = true;
        d.index = info->index;
        d.volume = info->volume;
        d.muted = info->mute != 0;
        d.description = QString::fromUtf8(info->description ? info->description : info->name);
        return;
    }
    d.operation.detach();
    int error = eol < 0 ? pa_context_errno(context) : PA_OK;
    if (error == PA_OK && !d.received) {
        error = PA_ERR_NOENTITY;
    }
    if (error == PA_OK) {
        d.owner->m_queue.readAnswered(d.capture, d.state());
    } else {
        d.owner->m_queue.readRefused(d.capture, serverError(error));
    }
}

void PulseConnection::onWriteDone(pa_context *context, int success, void *userdata)
{
    auto &d = *static_cast<Device *>(userdata);
    d.operation.detach();
    if (success) {
        d.owner->m_queue.writeAnswered(d.capture);
    } else {
        d.owner->m_queue.writeRefused(d.capture, serverError(pa_context_errno(context)));
    }
}

void PulseConnection::onSubscription(pa_context *, pa_subscription_event_type_t type, uint32_t,
                                     void *userdata)
{
    auto &c = *static_cast<PulseConnection *>(userdata);
    const auto facility = pa_subscription_event_type_t(type & PA_SUBSCRIPTION_EVENT_FACILITY_MASK);
    // A server event is a new default device, of either kind.
    const bool server = facility == PA_SUBSCRIPTION_EVENT_SERVER;
    c.m_queue.devicesChanged(server || facility == c.m_microphone.calls->facility,
                             server || facility == c.m_speaker.calls->facility);
}

// ---- deadlines -----------------------------------------------------------------------------

bool PulseConnection::armDeadline(bool capture, int ms)
{
    Device &d = device(capture);
    const pa_usec_t when = pa_rtclock_now() + pa_usec_t(ms) * PA_USEC_PER_MSEC;
    if (d.deadline) {
        pa_context_rttime_restart(m_context, d.deadline, when);
    } else {
        // rttime only borrows the context for its choice of clock.
        d.deadline = pa_context_rttime_new(m_context, when, &PulseConnection::onDeadline, &d);
    }
    return d.deadline != nullptr;
}

void PulseConnection::disarmDeadline(bool capture)
{
    m_api->time_restart(device(capture).deadline, nullptr);
}

void PulseConnection::onDeadline(pa_mainloop_api *api, pa_time_event *event, const struct timeval *,
                                 void *userdata)
{
    auto &d = *static_cast<Device *>(userdata);
    api->time_restart(event, nullptr);
    d.owner->m_queue.deadlinePassed(d.capture);
}

// ---- the connection ------------------------------------------------------------------------

void PulseConnection::dropContext()
{
    if (!m_context) {
        return;
    }
    m_microphone.operation.cancel();
    m_speaker.operation.cancel();
    m_queue.operationsDropped();
    // Our own disconnect must not look like the server going away.
    pa_context_set_state_callback(m_context, nullptr, nullptr);
    pa_context_set_subscribe_callback(m_context, nullptr, nullptr);
    pa_context_disconnect(m_context);
    pa_context_unref(m_context);
    m_context = nullptr;
}

void PulseConnection::connect()
{
    dropContext();
    m_context = pa_context_new(m_api, "Headset Companion");
    if (!m_context) {
        return; // out of memory; the next request tries again
    }
    pa_context_set_state_callback(m_context, &PulseConnection::onContextState, this);
    // Never spawn a server: we adjust the user's own, and a spawn from inside a GUI program
    // would outlast the deadline anyway.
    const char *server = m_server.isEmpty() ? nullptr : m_server.constData();
    if (pa_context_connect(m_context, server, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0
        && pa_context_get_state(m_context) == PA_CONTEXT_UNCONNECTED) {
        // Refused before any state change, so the state callback will not answer or retry.
        m_queue.connectionLost(serverError(pa_context_errno(m_context)).text);
        armReconnect();
    }
}

void PulseConnection::armReconnect()
{
    if (!m_context) {
        return;
    }
    const pa_usec_t when = pa_rtclock_now() + m_reconnectDelay;
    m_reconnectDelay = std::min(m_reconnectDelay * 2, ReconnectMaxDelay);
    if (m_reconnectTimer) {
        pa_context_rttime_restart(m_context, m_reconnectTimer, when);
    } else {
        m_reconnectTimer
            = pa_context_rttime_new(m_context, when, &PulseConnection::onReconnect, this);
    }
}

void PulseConnection::onReconnect(pa_mainloop_api *api, pa_time_event *event,
                                  const struct timeval *, void *userdata)
{
    auto &c = *static_cast<PulseConnection *>(userdata);
    api->time_restart(event, nullptr); // idle until the next failure arms it
    if (!c.isConnecting()) {
        c.connect();
    }
}

void PulseConnection::onContextState(pa_context *context, void *userdata)
{
    auto &c = *static_cast<PulseConnection *>(userdata);
    if (context != c.m_context) {
        return;
    }
    const pa_context_state_t state = pa_context_get_state(context);
    if (state == PA_CONTEXT_READY) {
        c.m_reconnectDelay = ReconnectFirstDelay;
        pa_context_set_subscribe_callback(context, &PulseConnection::onSubscription, &c);
        const auto mask = pa_subscription_mask_t(
            PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SOURCE | PA_SUBSCRIPTION_MASK_SERVER);
        // Nothing waits on its answer: the events follow once it is in effect.
        PulseOperation(pa_context_subscribe(context, mask, nullptr, nullptr)).detach();
        c.m_queue.connected();
    } else if (!PA_CONTEXT_IS_GOOD(state)) {
        // What was under way will not be answered on this connection.
        c.m_microphone.operation.cancel();
        c.m_speaker.operation.cancel();
        c.m_queue.connectionLost(serverError(pa_context_errno(context)).text);
        c.armReconnect();
    }
}
