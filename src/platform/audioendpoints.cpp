#include "platform/audioendpoints.h"

#include "platform/pulseaudioendpoints.h"

#include <QSocketNotifier>

#include <sys/eventfd.h>
#include <unistd.h>

// The one place that picks this platform's implementation.
using Impl = PulseAudioEndpoints;

const char *const AudioEndpoints::StepConnect = "ConnectSoundServer";
const char *const AudioEndpoints::StepDefaultEndpoint = "GetDefaultAudioEndpoint";
const char *const AudioEndpoints::StepSetVolume = "SetMasterVolumeLevelScalar";
const char *const AudioEndpoints::StepMute = "SetMute";
const char *const AudioEndpoints::StepUnmute = "SetUnMute";
const char *const AudioEndpoints::StepGetVolume = "GetMasterVolumeLevelScalar";
const char *const AudioEndpoints::StepInvalidArg = "Invalid Arg";

AudioEndpoints &AudioEndpoints::shared()
{
    // Connects on the first request and lives until the program ends.
    static Impl instance;
    return instance;
}

AudioEndpoints::AudioEndpoints(QObject *parent)
    : QObject(parent)
{
    qRegisterMetaType<AudioStatus>();
    qRegisterMetaType<AudioEndpointState>();
    m_postFd = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (m_postFd >= 0) {
        m_postNotifier = new QSocketNotifier(m_postFd, QSocketNotifier::Read, this);
        connect(m_postNotifier, &QSocketNotifier::activated, this, &AudioEndpoints::deliverPosted);
    }
}

// An implementation stops its thread in its own destructor, before this one runs, so nothing
// posts any more.
AudioEndpoints::~AudioEndpoints()
{
    delete m_postNotifier;
    if (m_postFd >= 0) {
        ::close(m_postFd);
    }
}

void AudioEndpoints::post(std::function<void()> report)
{
    if (m_postFd < 0) {
        QMetaObject::invokeMethod(this, std::move(report), Qt::QueuedConnection);
        return;
    }
    bool wasEmpty;
    {
        const std::lock_guard<std::mutex> lock(m_postedMutex);
        wasEmpty = m_posted.empty();
        m_posted.push_back(std::move(report));
    }
    // deliverPosted reads the eventfd before it takes the queue, so no report is stranded.
    if (wasEmpty) {
        const uint64_t one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_postFd, &one, sizeof one);
    }
}

void AudioEndpoints::deliverPosted()
{
    uint64_t count = 0;
    [[maybe_unused]] const ssize_t read = ::read(m_postFd, &count, sizeof count);
    std::vector<std::function<void()>> reports;
    {
        const std::lock_guard<std::mutex> lock(m_postedMutex);
        reports.swap(m_posted);
    }
    for (const auto &report : reports) {
        report();
    }
}

AudioStatus AudioEndpoints::setVolumePercent(int deviceType, int percent)
{
    // One unsigned comparison rejects both negatives and values above 100.
    if (unsigned(percent) > 100u) {
        return AudioStatus::failure(StepInvalidArg, QStringLiteral("volume %1 %").arg(percent));
    }
    const bool capture = deviceType != 0;
    requestVolume(capture, percent, ++m_known[capture].serial);
    return AudioStatus::success();
}

AudioStatus AudioEndpoints::setMute(int deviceType, bool mute)
{
    const bool capture = deviceType != 0;
    requestMute(capture, mute, ++m_known[capture].serial);
    return AudioStatus::success();
}

void AudioEndpoints::refresh()
{
    requestRead(true);
    requestRead(false);
}

AudioStatus AudioEndpoints::state(int deviceType, AudioEndpointState &state) const
{
    const Known &known = m_known[deviceType != 0];
    if (!known.read) {
        return known.lastFailure.ok()
            ? AudioStatus::failure(StepGetVolume, QStringLiteral("not read yet"))
            : known.lastFailure;
    }
    state = known.state;
    return AudioStatus::success();
}

void AudioEndpoints::reportState(bool capture, const AudioEndpointState &state, quint64 covered)
{
    post([this, capture, state, covered] { deliverState(capture, state, covered); });
}

void AudioEndpoints::reportReadFailure(bool capture, const AudioStatus &status, quint64 covered)
{
    post([this, capture, status, covered] { deliverReadFailure(capture, status, covered); });
}

void AudioEndpoints::reportRequestFailure(bool capture, int position, const AudioStatus &status)
{
    post([this, capture, position, status] { emit requestFailed(capture ? 1 : 0, position, status); });
}

void AudioEndpoints::deliverState(bool capture, const AudioEndpointState &state, quint64 covered)
{
    Known &known = m_known[capture];
    if (covered < known.serial) {
        return;
    }
    known.read = true;
    known.state = state;
    known.lastFailure = AudioStatus::success();
    emit stateChanged(capture ? 1 : 0, state);
}

void AudioEndpoints::deliverReadFailure(bool capture, const AudioStatus &status, quint64 covered)
{
    Known &known = m_known[capture];
    if (covered < known.serial) {
        return;
    }
    // What was read before is no longer known to hold (the device may be gone).
    known.read = false;
    known.lastFailure = status;
    emit readFailed(capture ? 1 : 0, status);
}
