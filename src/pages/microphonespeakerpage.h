// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/pagemodel.h"
#include "pages/pageoperation.h"
#include "platform/audioendpoints.h"

#include <QDialog>

#include <optional>

class HeadsetModel;
class QDial;
class QLabel;
class QLCDNumber;
class QPushButton;

namespace Ui {
class microphoneSpeakerPage;
}

// Master volume and mute of the system's default microphone and speaker, each on a dial with
// a read-out and a pair of mute / unmute buttons. Acts on the sound system only; nothing goes
// to the headset.
class microphoneSpeakerPage : public QDialog
{
    Q_OBJECT

public:
    // `endpoints` null takes the platform's shared instance; tests pass a stand-in. What the
    // page reads and sets is handed on to `model` (see PageModel for none).
    explicit microphoneSpeakerPage(QWidget *parent = nullptr, AudioEndpoints *endpoints = nullptr,
                                   HeadsetModel *model = nullptr);
    ~microphoneSpeakerPage() override;

    // `deviceType` non-zero: the default microphone; 0: the default speaker.
    // `position` 0..100 sets that volume, -1 mutes, -2 unmutes; anything else fails at once
    // with "Invalid Arg". Returns without waiting for the sound server: a failure it reports
    // later is traced with its step name, and the page then shows the system's real state.
    AudioStatus adjustVolume(int deviceType, int position);
    // The latest reading of the endpoint, which follows the system; `volume` keeps its value
    // when there is none.
    AudioStatus getVolume(int deviceType, float &volume);

    // The typed operations; volume 0..100 %. Both go to the sound server without waiting
    // for it (Sent: the request is on its way); a refusal it reports later is traced, and the
    // page then shows the system's real state. Setting a volume unmutes, as the dial does.
    // Nothing here raises a box, whatever the feedback.
    enum class AudioTarget { Microphone, Speaker };
    OperationResult setVolume(AudioTarget target, int percent,
                              Feedback feedback = Feedback::TellUser);
    OperationResult setMuted(AudioTarget target, bool muted,
                             Feedback feedback = Feedback::TellUser);
    // What the page shows: the system's latest reading or what the page last asked for;
    // nullopt until either happened.
    std::optional<int> volume(AudioTarget target) const;
    std::optional<bool> muted(AudioTarget target) const;

    // Lets the microphone dial take the mouse again; the main window calls it on every
    // left-button press it receives.
    void resetMicrophoneDial();
    void retranslate();

    bool m_controlPressed = false;

signals:
    // After any change of volume() or muted(), whatever caused it (another mixer included).
    void changed();

private slots:
    void on_microphoneAdjust_sliderMoved(int position);
    void on_microphoneAdjust_valueChanged(int value);
    void on_microphoneAdjust_actionTriggered(int action);
    void on_microphoneAdjust_sliderReleased();
    void on_speakerAdjust_sliderMoved(int position);
    void on_speakerAdjust_valueChanged(int value);
    void on_speakerAdjust_sliderReleased();

    void on_microphoneDisableButton_clicked();
    void on_microphoneEnableButton_clicked();
    void on_speakerDisableButton_clicked();
    void on_speakerEnableButton_clicked();

    void on_microphoneDisableButton_pressed();
    void on_microphoneEnableButton_pressed();
    void on_speakerDisableButton_pressed();
    void on_speakerEnableButton_pressed();

    void showState(int deviceType, const AudioEndpointState &state);
    void traceRequestFailure(int deviceType, int position, const AudioStatus &status);
    void traceReadFailure(int deviceType, const AudioStatus &status);

private:
    // The widgets of one endpoint, so that the microphone and the speaker share one logic.
    struct Endpoint
    {
        int deviceType;
        QDial *dial;
        QLCDNumber *lcd;
        QLabel *mutePicture;
        QPushButton *enableButton;
        QPushButton *disableButton;
        const char *mutePictureFile;
    };

    void intializeVolume();
    void showLevel(const Endpoint &endpoint, float level);
    void showMuted(const Endpoint &endpoint, bool muted);
    void applyDialPosition(const Endpoint &endpoint, int position);
    // The widgets after a volume the page asked for: read-out, unmuted.
    void showVolumeSet(const Endpoint &endpoint, int position);
    void enable(const Endpoint &endpoint);
    void disable(const Endpoint &endpoint);
    // The widgets after a mute or unmute the page asked for.
    void showMuteSet(const Endpoint &endpoint, bool muted);
    // Names the endpoint's device on its controls: in their tips and to screen readers.
    void showDevice(const Endpoint &endpoint);
    Endpoint microphone() const;
    Endpoint speaker() const;
    Endpoint endpointOf(AudioTarget target) const;
    void noticeChange();

    Ui::microphoneSpeakerPage *ui;
    AudioEndpoints &m_endpoints;
    PageModel m_model;
    bool m_shown[2] = {false, false}; // a reading was shown: [0] speaker, [1] microphone
    // What volume() and muted() answer, and what changed() was last emitted for; same order.
    std::optional<int> m_volume[2];
    std::optional<bool> m_muted[2];
    std::optional<int> m_seenVolume[2];
    std::optional<bool> m_seenMuted[2];
    // The default device's name as the sound server describes it; empty once it could not be
    // read, nullopt before the first answer. Same order.
    std::optional<QString> m_device[2];
};
