// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "app/busgains.h"
#include "model/operationresult.h"
#include "model/profilecontroller.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QList>
#include <QObject>
#include <QSet>
#include <QVariantMap>

#include <memory>

class ConfigFlows;
class HeadsetModel;
class QWidget;
class VersionQueries;

// The running program on the session bus: the interface described in
// data/io.github.headset_companion.HeadsetCompanion1.xml, reached through its generated
// adaptor. Every method is one of the model's typed operations, asked for quietly: a failure
// goes back to the caller as a D-Bus error, never as a box. The properties are the model's,
// what is in force; each model signal marks its properties, and the marked ones are announced
// together once the event loop comes round.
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
    Q_PROPERTY(QStringList Profiles READ profiles)
    Q_PROPERTY(QString ActiveProfile READ activeProfile)

public:
    static const char ServiceName[];
    static const char ObjectPath[];
    static const char InterfaceName[];

    // `model` is what the bus reads and calls, `configFlows` loads and saves config.ini, and
    // `window` is what ShowWindow raises; all outlive the service.
    BusService(HeadsetModel *model, ConfigFlows *configFlows, QWidget *window);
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
    QString version() const;
    QStringList profiles() const;
    QString activeProfile() const;

    // The profiles the Profile methods act on (busprofiles.cpp); they outlive the service.
    void setProfiles(ProfileController *profiles);

    // Every property's current value, as the bus carries it.
    QVariantMap properties() const;

public slots:
    // Invoked by the adaptor, one per method of the interface.
    void SetEqualizer(const BusGains &gains);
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
    QList<int> ImportEqualizer(const QString &path, bool apply, double &residual);
    QString Save();
    void ShowWindow();
    QString ReadVersion(QString &replyText);
    QStringList ListProfiles();
    void ApplyProfile(const QString &name);
    void SaveProfile(const QString &name);
    void DeleteProfile(const QString &name);
    void RenameProfile(const QString &from, const QString &to);

private:
    // Marks `names` as changed; they are announced once per turn of the event loop however
    // many changes marked them.
    void mark(const QStringList &names);
    void announceChanges();
    // Answers the caller for `result`; true when it was sent.
    bool answer(OperationResult result);
    void refuse(const QString &message);
    void fail(const char *error, const QString &message);
    void setVersion(const QString &version);
    // Answers the caller for a profile action; true when it was done.
    bool answerProfile(const ProfileController::Outcome &outcome);
    static void warnNameTaken(QDBusConnection bus);

    HeadsetModel *m_model;
    ConfigFlows *m_configFlows;
    QWidget *m_window;
    ProfileController *m_profiles = nullptr;
    std::unique_ptr<VersionQueries> m_versionQueries;
    QDBusConnection m_bus;
    bool m_registered = false;
    QSet<QString> m_changed;
};
