// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audiorequestqueue.h"
#include "platform/mailbox.h"
#include "platform/pulseoperation.h"

#include <QByteArray>
#include <QString>

#include <pulse/context.h>
#include <pulse/mainloop-api.h>
#include <pulse/subscribe.h>
#include <pulse/thread-mainloop.h>
#include <pulse/volume.h>

#include <cstdint>

// One connection to the sound server, kept for the object's life and driven by libpulse's own
// thread, on which the request queue runs too. It subscribes to the server's device and server
// events, so changes made elsewhere are read as they happen, and when the server goes away it
// is rebuilt in the background, and at the latest on the next request.
//
// Everything but post() runs on libpulse's thread with its main-loop lock held (libpulse holds
// it while it runs our callbacks); that lock guards every member. The GUI thread never takes
// it: libpulse's thread holds it while it works, and a GUI thread waiting for it would wait
// whenever that thread is descheduled. Requests come in through a mailbox instead.
class PulseConnection final : private AudioRequestQueue::Server
{
public:
    // `server` as in PULSE_SERVER; empty takes libpulse's default.
    PulseConnection(AudioRequestQueue::Reports &reports, int timeoutMs, const QByteArray &server);
    ~PulseConnection() override;
    PulseConnection(const PulseConnection &) = delete;
    PulseConnection &operator=(const PulseConnection &) = delete;

    // False when libpulse's thread could not be started; nothing would answer a request then.
    bool isRunning() const { return m_mainloop != nullptr; }

    // Any thread; returns at once.
    void post(const AudioRequest &request);

private:
    struct Calls;
    static const Calls SourceCalls;
    static const Calls SinkCalls;

    // One default endpoint: the libpulse calls for its kind, the operation under way and what
    // the last answer said about the device.
    struct Device
    {
        PulseConnection *owner = nullptr;
        bool capture = false;
        const Calls *calls = nullptr;

        PulseOperation operation;
        pa_time_event *deadline = nullptr;

        bool received = false;
        uint32_t index = PA_INVALID_INDEX;
        pa_cvolume volume {};
        bool muted = false;
        QString description;

        AudioEndpointState state() const;
    };

    Device &device(bool capture) { return capture ? m_microphone : m_speaker; }

    // AudioRequestQueue::Server
    bool isReady() const override;
    bool isConnecting() const override;
    void connect() override;
    std::optional<AudioServerError> read(bool capture) override;
    std::optional<AudioServerError> writeMute(bool capture, bool mute) override;
    std::optional<AudioServerError> writeVolume(bool capture, int percent) override;
    bool armDeadline(bool capture, int ms) override;
    void disarmDeadline(bool capture) override;

    std::optional<AudioServerError> sent(const Device &d) const;
    void dropContext();
    void armReconnect();

    static void onWake(pa_mainloop_api *api, pa_io_event *event, int fd, pa_io_event_flags_t flags,
                       void *userdata);
    static void onContextState(pa_context *context, void *userdata);
    static void onSubscription(pa_context *context, pa_subscription_event_type_t type,
                               uint32_t index, void *userdata);
    static void onReconnect(pa_mainloop_api *api, pa_time_event *event, const struct timeval *tv,
                            void *userdata);
    static void onDeadline(pa_mainloop_api *api, pa_time_event *event, const struct timeval *tv,
                           void *userdata);
    template<typename Info>
    static void onInfo(pa_context *context, const Info *info, int eol, void *userdata);
    static void onWriteDone(pa_context *context, int success, void *userdata);
    static pa_operation *readSource(pa_context *context, const char *name, void *userdata);
    static pa_operation *readSink(pa_context *context, const char *name, void *userdata);

    const QByteArray m_server;
    AudioRequestQueue m_queue;
    pa_threaded_mainloop *m_mainloop = nullptr;
    pa_mainloop_api *m_api = nullptr;
    pa_context *m_context = nullptr;
    pa_time_event *m_reconnectTimer = nullptr;
    pa_usec_t m_reconnectDelay;
    Device m_microphone;
    Device m_speaker;

    Mailbox<AudioRequest> m_requests;
    pa_io_event *m_wakeEvent = nullptr;
};
