// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/headsetmessages.h"
#include "model/operationresult.h"

#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QVector>

#include <optional>

class HeadsetFront;
class HeadsetLink;

// What the headset and the system have been told, in one place: the window's pages, the tray,
// the session bus, the keyboard and screen-reader layer and the tests all read it here, and
// every change is announced by the property's own signal and then by changed().
//
// The state is what is in force. The curve is the last curve sent, from the equalizer or as an
// environment's; the environment is the one chosen while its curve is the curve in force.
// What nobody has been told yet stays unknown (-1, an empty map, "off").
//
// The typed operations check their arguments against HeadsetLimits, build the message with
// HeadsetMessages and hand it to the link. Each comes in two halves, so that a page can keep
// the order of its own click (check, then its widgets, then the message):
//   - checkConnected / openHeadset: the gate, with the box a click raises;
//   - tell...: the message itself, sent without asking, and recorded as the state in force.
// The whole operations (setBands, chooseEnvironment, ...) are the two halves together.
class HeadsetModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool connected READ connected NOTIFY connectedChanged)
    Q_PROPERTY(ushort productId READ productId NOTIFY productIdChanged)
    Q_PROPERTY(QList<int> curve READ curve NOTIFY curveChanged)
    Q_PROPERTY(int preset READ preset NOTIFY presetChanged)
    Q_PROPERTY(QString environment READ environmentName NOTIFY environmentChanged)
    Q_PROPERTY(bool surround READ surround NOTIFY surroundChanged)
    Q_PROPERTY(QString rotation READ rotationName NOTIFY rotationChanged)
    Q_PROPERTY(QList<int> levels READ levelList NOTIFY levelsChanged)
    Q_PROPERTY(QVariantList stagePositions READ stagePositionList NOTIFY stagePositionsChanged)
    Q_PROPERTY(int noiseCancelling READ noiseCancellingState NOTIFY noiseCancellingChanged)
    Q_PROPERTY(QVariantMap lighting READ lightingMap NOTIFY lightingChanged)
    Q_PROPERTY(int microphoneVolume READ microphoneVolume NOTIFY microphoneChanged)
    Q_PROPERTY(int microphoneMuted READ microphoneMuted NOTIFY microphoneChanged)
    Q_PROPERTY(int speakerVolume READ speakerVolume NOTIFY speakerChanged)
    Q_PROPERTY(int speakerMuted READ speakerMuted NOTIFY speakerChanged)
    Q_PROPERTY(QString language READ language NOTIFY languageChanged)
    Q_PROPERTY(QString version READ version NOTIFY versionChanged)

public:
    using Gains = HeadsetMessages::Gains;
    using Environment = HeadsetMessages::Environment;
    enum class Rotation { Off, Clockwise, CounterClockwise };
    enum class AudioTarget { Microphone, Speaker };

    // The lighting last sent: one colour, multi-colour breathing (no colour) or single-colour
    // breathing. `colour` is 0xRRGGBB; `speed` the breathing slider's position (0: none).
    struct Lighting
    {
        enum Mode { Single = 1, Breathing = 2, SingleBreathing = 3 };
        int mode = Single;
        quint32 colour = 0;
        int speed = 0;
        bool operator==(const Lighting &o) const
        {
            return mode == o.mode && colour == o.colour && speed == o.speed;
        }
        bool operator!=(const Lighting &o) const { return !(*this == o); }
    };

    // The whole state at once: what a snapshot keeps and what the faces compare.
    struct State
    {
        bool connected = false;
        Gains curve {};
        int preset = 0;
        std::optional<Environment> environment;
        bool surround = false;
        Rotation rotation = Rotation::Off;
        QVector<int> levels;
        QVector<QPointF> stagePositions;
        std::optional<bool> noiseCancelling;
        std::optional<Lighting> lighting;
        std::optional<int> volume[2];
        std::optional<bool> muted[2];
        QString language;
        QString version;
    };

    // `link` carries the messages; it outlives the model.
    explicit HeadsetModel(HeadsetLink *link, QObject *parent = nullptr);
    ~HeadsetModel() override;

    HeadsetLink *link() const { return m_link; }

    // ---- reading
    bool connected() const;
    ushort productId() const;
    Gains gains() const { return m_curve; }
    QList<int> curve() const;
    // The equalizer preset whose button is chosen: 0 none, 1 or 2.
    int preset() const { return m_preset; }
    // nullopt while the curve in force is not an environment's.
    std::optional<Environment> environment() const { return m_environment; }
    // The environment's command name ("theater"), or "custom".
    QString environmentName() const;
    bool surround() const { return m_surround; }
    Rotation rotation() const { return m_rotation; }
    // "off", "cw" or "ccw".
    QString rotationName() const;
    QVector<int> levels() const { return m_levels; }
    QList<int> levelList() const;
    QVector<QPointF> stagePositions() const { return m_stagePositions; }
    QVariantList stagePositionList() const;
    std::optional<bool> noiseCancelling() const { return m_noiseCancelling; }
    int noiseCancellingState() const; // 1 on, 0 off, -1 never sent
    std::optional<Lighting> lighting() const { return m_lighting; }
    // {Mode: single|breath|breath-single, Colour: "rrggbb", Speed}; empty: never sent.
    QVariantMap lightingMap() const;
    std::optional<int> volume(AudioTarget target) const { return m_volume[index(target)]; }
    std::optional<bool> muted(AudioTarget target) const { return m_muted[index(target)]; }
    int microphoneVolume() const { return m_volume[0].value_or(-1); }
    int microphoneMuted() const;
    int speakerVolume() const { return m_volume[1].value_or(-1); }
    int speakerMuted() const;
    QString language() const { return m_language; }
    QString version() const { return m_version; }
    State state() const;

    // ---- the gates
    // The connection flag: NotConnected, after telling the user "device is not connected..",
    // while the headset is away; Sent otherwise (the caller goes on to send). Quietly, a flag
    // that is down after the node was refused says OpenFailed, and a last open that failed
    // with the flag up is checked by opening afresh (openHeadset).
    OperationResult checkConnected(Feedback feedback) const;
    // Opens the headset afresh (see HeadsetLink::open).
    OperationResult openHeadset(Feedback feedback);
    // While one lives with Feedback::Quiet, the messages sent belong to a caller told of
    // failures by its answer: a failure met later, when they are written, raises no box.
    class QuietMessages
    {
    public:
        QuietMessages(const HeadsetModel &model, Feedback feedback);
        ~QuietMessages();
        QuietMessages(const QuietMessages &) = delete;
        QuietMessages &operator=(const QuietMessages &) = delete;

    private:
        HeadsetLink *m_link;
    };

    // ---- the messages: sent as they are, recorded as the state in force
    void tellCurve(const Gains &gains);
    void tellEnvironment(Environment environment);
    void tellSurround(bool on);
    // "Rotate" in `direction`: the headset hears the same message either way.
    void tellRotate(Rotation direction);
    void tellResetStage();
    void tellRotationPosition(int position);
    void tellNoiseCancelling(bool on);
    void tellLighting(const Lighting &lighting);

    // ---- the whole operations, as a caller without widgets asks for them. With a front set
    // (the window), each goes through it; without one, the model does what needs no widgets:
    // a preset needs the equalizer page and a volume the sound server, so those fail.
    void setFront(HeadsetFront *front) { m_front = front; }
    HeadsetFront *front() const { return m_front; }

    OperationResult setBands(const Gains &gains, Feedback feedback = Feedback::TellUser);
    OperationResult setBand(int band, int gain, Feedback feedback = Feedback::TellUser);
    OperationResult chooseEnvironment(Environment environment,
                                      Feedback feedback = Feedback::TellUser);
    OperationResult setSurround(bool on, Feedback feedback = Feedback::TellUser);
    OperationResult rotate(Rotation direction, Feedback feedback = Feedback::TellUser);
    OperationResult resetStage(Feedback feedback = Feedback::TellUser);
    OperationResult setNoiseCancelling(bool on, Feedback feedback = Feedback::TellUser);
    // Colour 0xRRGGBB; speed in its slider's range (HeadsetLimits).
    OperationResult setSingleColour(quint32 colour, Feedback feedback = Feedback::TellUser);
    OperationResult setBreathing(int speed, Feedback feedback = Feedback::TellUser);
    OperationResult setSingleBreathing(quint32 colour, int speed,
                                       Feedback feedback = Feedback::TellUser);
    OperationResult setLighting(const Lighting &lighting, Feedback feedback = Feedback::TellUser);
    OperationResult loadPreset(int preset, Feedback feedback = Feedback::TellUser);
    OperationResult resetEqualizer(Feedback feedback = Feedback::TellUser);
    OperationResult setLevel(int channel, int level, Feedback feedback = Feedback::TellUser);
    OperationResult setVolume(AudioTarget target, int percent,
                              Feedback feedback = Feedback::TellUser);
    OperationResult setMuted(AudioTarget target, bool muted,
                             Feedback feedback = Feedback::TellUser);
    // Whether a lighting's speed and mode are ones the headset takes.
    static bool validLighting(const Lighting &lighting);

    // ---- what the window and the system report back (nothing is sent)
    void setPreset(int preset);
    void setRotation(Rotation rotation);
    void setSurroundSwitch(bool on);
    void setLevels(const QVector<int> &levels);
    void setStagePositions(const QVector<QPointF> &positions);
    void setAudio(AudioTarget target, std::optional<int> volume, std::optional<bool> muted);
    void setLanguage(const QString &language);
    void setVersion(const QString &version);

public slots:
    // Reads the link's connection flag and product ID again and announces a change.
    void refreshConnected();

signals:
    void connectedChanged();
    void productIdChanged();
    void curveChanged();
    void presetChanged();
    void environmentChanged();
    void surroundChanged();
    void rotationChanged();
    void levelsChanged();
    void stagePositionsChanged();
    void noiseCancellingChanged();
    void lightingChanged();
    void microphoneChanged();
    void speakerChanged();
    void languageChanged();
    void versionChanged();
    // After any of the above, whoever caused it.
    void changed();

private:
    static int index(AudioTarget target) { return target == AudioTarget::Microphone ? 0 : 1; }
    void noteCurve(const Gains &gains, std::optional<Environment> environment);

    HeadsetLink *m_link;
    HeadsetFront *m_front = nullptr;
    bool m_seenConnected = false;
    ushort m_seenProductId = 0;
    Gains m_curve {};
    int m_preset = 0;
    std::optional<Environment> m_environment;
    bool m_surround = false;
    Rotation m_rotation = Rotation::Off;
    QVector<int> m_levels;
    QVector<QPointF> m_stagePositions;
    std::optional<bool> m_noiseCancelling;
    std::optional<Lighting> m_lighting;
    std::optional<int> m_volume[2];
    std::optional<bool> m_muted[2];
    QString m_language;
    QString m_version;
};

// The window's side of the model's whole operations. When the window is up, an operation asked
// of the model (by the session bus, the tray, a test) goes through the page that shows it: the
// page checks, moves its widgets as its own click would, and tells the model the message. So
// the window always shows what was sent, and the bytes are the click's.
class HeadsetFront
{
public:
    using Gains = HeadsetModel::Gains;
    using Environment = HeadsetModel::Environment;
    using Rotation = HeadsetModel::Rotation;
    using Lighting = HeadsetModel::Lighting;
    using AudioTarget = HeadsetModel::AudioTarget;

    virtual ~HeadsetFront();

    virtual OperationResult setBands(const Gains &gains, Feedback feedback) = 0;
    virtual OperationResult setBand(int band, int gain, Feedback feedback) = 0;
    virtual OperationResult loadPreset(int preset, Feedback feedback) = 0;
    virtual OperationResult resetEqualizer(Feedback feedback) = 0;
    virtual OperationResult chooseEnvironment(Environment environment, Feedback feedback) = 0;
    virtual OperationResult setSurround(bool on, Feedback feedback) = 0;
    virtual OperationResult rotate(Rotation direction, Feedback feedback) = 0;
    virtual OperationResult resetStage(Feedback feedback) = 0;
    virtual OperationResult setLevel(int channel, int level, Feedback feedback) = 0;
    virtual OperationResult setNoiseCancelling(bool on, Feedback feedback) = 0;
    virtual OperationResult setLighting(const Lighting &lighting, Feedback feedback) = 0;
    virtual OperationResult setVolume(AudioTarget target, int percent, Feedback feedback) = 0;
    virtual OperationResult setMuted(AudioTarget target, bool muted, Feedback feedback) = 0;
};
