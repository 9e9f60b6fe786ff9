// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pages/pageoperation.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QVariantMap>

#include <memory>

class ConfigFlows;
class VersionQueries;
class MainWindow;

// The running program on the session bus: the interface described in
// data/io.github.headset_companion.HeadsetCompanion1.xml, reached through its generated
// adaptor. Every method is one of the pages' typed operations, asked for quietly: a failure
// goes back to the caller as a D-Bus error, never as a box. The properties are what the
// pages show; a change from any source is announced once the event loop comes round.
//
// Who may call: anyone on the session bus. That bus is the logged-in user's own, and the calls
// do nothing the window does not let that user do.
class BusService : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_PROPERTY(bool Connected READ connected)
    Q_PROPERTY(ushort ProductId READ productId)
    Q_PROPERTY(QList<int> Equalizer READ equalizer)
    Q_PROPERTY(int Preset READ preset)
    Q_PROPERTY(QString Environment READ environment)
    Q_PROPERTY(bool Surround READ surround)
    Q_PROPERTY(QString Rotation READ rotation)
    Q_PROPERTY(QList<int> SurroundLevels READ surroundLevels)
    Q_PROPERTY(int NoiseCancelling READ noiseCancelling)
    Q_PROPERTY(QVariantMap Lighting READ lighting)
    Q_PROPERTY(int MicrophoneVolume READ microphoneVolume)
    Q_PROPERTY(int MicrophoneMuted READ microphoneMuted)
    Q_PROPERTY(int SpeakerVolume READ speakerVolume)
    Q_PROPERTY(int SpeakerMuted READ speakerMuted)
    Q_PROPERTY(QString Language READ language)
    Q_PROPERTY(QString Version READ version)

public:
    static const char ServiceName[];
    static const char ObjectPath[];
    static const char InterfaceName[];

    explicit BusService(MainWindow *window);
    ~BusService() override;

    // Puts the object on `bus` and asks for the program's name. False when the bus cannot be
    // reached (a trace) or the name has another owner (a copy the single-instance lock did
    // not see; a warning naming its process): the program then runs without the bus.
    bool registerOn(QDBusConnection bus);
    // Whether the session has a bus to register on. Without its address and without the
    // user's bus socket, asking for one would make libdbus autolaunch a bus of its own.
    static bool sessionBusExpected();

    bool connected() const;
    ushort productId() const;
    QList<int> equalizer() const;
    int preset() const;
    QString environment() const;
    bool surround() const;
    QString rotation() const;
    QList<int> surroundLevels() const;
    int noiseCancelling() const;
    QVariantMap lighting() const;
    int microphoneVolume() const;
    int microphoneMuted() const;
    int speakerVolume() const;
    int speakerMuted() const;
    QString language() const;
    QString version() const { return m_version; }

    // Every property's current value, as the bus carries it.
    QVariantMap properties() const;

public slots:
    // Invoked by the adaptor, one per method of the interface.
    void SetEqualizer(const QList<int> &gains);
    void SetBand(int band, int gain);
    void LoadPreset(int preset);
    void ResetEqualizer();
    void SetEnvironment(const QString &name);
    void SetSurround(bool on);
    void Rotate(const QString &direction);
    void ResetStage();
    void SetSurroundLevel(int channel, int level);
    void SetNoiseCancelling(bool on);
    void SetLightingSingle(const QString &colour);
    void SetLightingBreathing(int speed);
    void SetLightingSingleBreathing(int speed, const QString &colour);
    void SetMicrophoneVolume(int percent);
    void SetMicrophoneMuted(bool muted);
    void SetSpeakerVolume(int percent);
    void SetSpeakerMuted(bool muted);
    void ApplyConfig(const QString &path);
    QString Save();
    void ShowWindow();
    QString ReadVersion(QString &replyText);

    // Compares the properties with those last announced and announces what differs; runs
    // once per turn of the event loop however many changes asked for it.
    void scheduleAnnouncement();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void announceChanges();
    // Answers the caller for `result`; true when it was sent.
    bool answer(OperationResult result);
    void refuse(const QString &message);
    void fail(const char *error, const QString &message);
    void setVersion(const QString &version);
    static void warnNameTaken(QDBusConnection bus);

    MainWindow *m_window;
    std::unique_ptr<ConfigFlows> m_configFlows;
    std::unique_ptr<VersionQueries> m_versionQueries;
    QDBusConnection m_bus;
    bool m_registered = false;
    bool m_announcementPending = false;
    QVariantMap m_announced;
    QString m_version;
};
