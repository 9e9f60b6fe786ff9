// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/audioendpoints.h"

#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

// Two endpoints in memory. Records every write in words ("volume mic 56", "mute speaker",
// "unmute mic"), so a test can compare what the page did with what the user did. Answers as
// the real one does: later, on the event loop, with the state the endpoint then holds.
//
// With `holding` set the fake is a server that does not answer: requests wait until
// release(), which carries them out in order.
class FakeAudioEndpoints final : public AudioEndpoints
{
public:
    struct Device
    {
        float volume = 0.5f;
        bool muted = false;
        QString description;
    };

    Device microphone {0.5f, false, "Fake Microphone"};
    Device speaker {0.5f, false, "Fake Speaker"};
    QStringList writes;
    int reads = 0;

    // When set, the operation fails with this step name and changes nothing.
    QString failVolume;
    QString failMute;
    QString failRead;

    bool holding = false;

    Device &device(int deviceType) { return deviceType != 0 ? microphone : speaker; }
    static QString name(int deviceType) { return deviceType != 0 ? "mic" : "speaker"; }

    // Another program changes the endpoint; the change is reported like the real one's.
    void changeElsewhere(int deviceType, float volume, bool muted)
    {
        device(deviceType).volume = volume;
        device(deviceType).muted = muted;
        answerRead(deviceType != 0);
    }

    // The sound server's default device becomes another one; reported like the real change.
    void replaceDefault(int deviceType, const Device &replacement)
    {
        device(deviceType) = replacement;
        answerRead(deviceType != 0);
    }

    void release()
    {
        holding = false;
        const auto held = std::move(m_held);
        m_held.clear();
        for (const auto &request : held) {
            request();
        }
    }

protected:
    void requestVolume(bool capture, int percent, quint64 serial) override
    {
        carryOut([=] {
            if (!failVolume.isEmpty()) {
                reportRequestFailure(capture, percent,
                                     AudioStatus::failure(failVolume, "the fake refuses"));
            } else {
                writes << QString("volume %1 %2").arg(name(capture)).arg(percent);
                device(capture).volume = percent / 100.0f;
            }
            m_covered[capture] = serial;
            answerRead(capture);
        });
    }

    void requestMute(bool capture, bool mute, quint64 serial) override
    {
        carryOut([=] {
            if (!failMute.isEmpty()) {
                reportRequestFailure(capture, mute ? MutePosition : UnmutePosition,
                                     AudioStatus::failure(failMute, "the fake refuses"));
            } else {
                writes << QString("%1 %2").arg(mute ? "mute" : "unmute", name(capture));
                device(capture).muted = mute;
            }
            m_covered[capture] = serial;
            answerRead(capture);
        });
    }

    void requestRead(bool capture) override
    {
        carryOut([=] {
            ++reads;
            answerRead(capture);
        });
    }

private:
    void carryOut(const std::function<void()> &request)
    {
        if (holding) {
            m_held << request;
        } else {
            request();
        }
    }

    void answerRead(bool capture)
    {
        if (!failRead.isEmpty()) {
            reportReadFailure(capture, AudioStatus::failure(failRead, "the fake refuses"),
                              m_covered[capture]);
            return;
        }
        const Device &d = device(capture);
        reportState(capture, {d.volume, d.muted, d.description}, m_covered[capture]);
    }

    QVector<std::function<void()>> m_held;
    quint64 m_covered[2] = {0, 0};
};
