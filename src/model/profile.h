// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "device/headsetmessages.h"

#include <QByteArray>
#include <QList>
#include <QPointF>
#include <QString>
#include <QVector>

#include <optional>

class QSettings;

// A named snapshot of everything the headset can be told again, as plain data: the curve in
// force, the environment chosen, the surround switch, rotation, levels and speaker places,
// noise cancelling and lighting. It is kept in config.ini's own groups (so that the window's
// Load reads a profile file as it reads any settings file) plus groups of its own for what
// config.ini has never held. A part left empty is not in the file and not sent.
struct Profile
{
    enum class Rotation { Off, Clockwise, CounterClockwise };

    struct Lighting
    {
        enum class Mode { Single, Breathing, SingleBreathing };
        Mode mode = Mode::Single;
        quint8 red = 0;
        quint8 green = 0;
        quint8 blue = 0;
        // The lighting page's slider position, breathing modes only (ranges in HeadsetLimits).
        int speed = 0;

        bool operator==(const Lighting &other) const;
        bool operator!=(const Lighting &other) const { return !(*this == other); }
    };

    struct Surround
    {
        bool on = false;
        Rotation rotation = Rotation::Off;
        // In the channel table's order (C, L, LS, LB, W, RB, RS, R); always eight of each.
        QVector<int> levels;
        QVector<QPointF> positions;

        bool operator==(const Surround &other) const;
        bool operator!=(const Surround &other) const { return !(*this == other); }
    };

    // The curve the headset holds: sent as one whole-curve message.
    std::optional<HeadsetMessages::Gains> equalizer;
    // The environment button shown as chosen. Its curve is not sent on its own: as after the
    // window's Load, the equalizer curve above is the one in force.
    std::optional<HeadsetMessages::Environment> environment;
    std::optional<Surround> surround;
    std::optional<bool> noiseCancelling;
    std::optional<Lighting> lighting;

    bool isEmpty() const;
    bool operator==(const Profile &other) const;
    bool operator!=(const Profile &other) const { return !(*this == other); }

    // What the headset is sent to bring it to this profile, in order, each part once: the
    // whole curve, the surround switch, noise cancelling, lighting. The rotation's direction
    // and the levels and places of the speakers live on the stage only (the headset hears
    // the direction through the position reports the running program sends while it turns).
    QList<QByteArray> messages() const;

    // Why a file does not hold a profile: in words, with the line it is on (0: none).
    struct ReadError
    {
        QString text;
        int line = 0;
    };

    // Reads a profile from the settings object of a profile file; `text` is that file's text,
    // for the line numbers of what is wrong. Group and key names match without regard to
    // letter case. False, with `error` filled, for a value that is out of range or no
    // number, or a file that holds no part of a profile at all.
    static bool read(QSettings *settings, const QByteArray &text, Profile &profile,
                     ReadError &error);

    // Writes the parts this holds into `settings`, and takes out the keys of the parts it
    // does not hold; every other group and key is left as it is.
    void write(QSettings *settings) const;
};
