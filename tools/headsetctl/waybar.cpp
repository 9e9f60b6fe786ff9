// SPDX-License-Identifier: GPL-3.0-or-later
#include "headsetctl/waybar.h"

#include <QJsonArray>
#include <QStringList>

namespace HeadsetCtl::Waybar {
namespace {

// True and false give "on" and "off", and a string is returned as is. Null, a number or a missing
// member gives `unknown`.
QString known(const QJsonValue &value, const QString &unknown = QStringLiteral("unknown"))
{
    if (value.isBool()) {
        return value.toBool() ? QStringLiteral("on") : QStringLiteral("off");
    }
    if (value.isString()) {
        return value.toString();
    }
    return unknown;
}

// A volume is shown only when it is a number, so 45 gives "Speaker: 45%" and null gives "Speaker:
// unknown". A null muted reads as false and adds nothing.
QString volumeLine(const QString &label, const QJsonValue &volume, const QJsonValue &muted)
{
    QString line = label + QStringLiteral(": ")
        + (volume.isDouble() ? QStringLiteral("%1%").arg(volume.toInt())
                             : QStringLiteral("unknown"));
    if (muted.toBool()) {
        line += QStringLiteral(" (muted)");
    }
    return line;
}

} // namespace

QJsonObject fromStatus(const QJsonObject &status)
{
    const auto value = [&](const char *member) { return status.value(QLatin1String(member)); };
    QJsonObject result;
    // A missing or null "running" counts as stopped. The checks go stopped, then disconnected, and
    // only then the full module.
    if (!value("running").toBool()) {
        result.insert(QStringLiteral("text"), QString());
        result.insert(QStringLiteral("alt"), QStringLiteral("stopped"));
        result.insert(QStringLiteral("tooltip"),
                      QStringLiteral("Headset Companion is not running"));
        result.insert(QStringLiteral("class"), QJsonArray {QStringLiteral("stopped")});
        return result;
    }
    // A null "connected", as the watcher reports while the program is away, also reads as
    // disconnected; this is reached only when running is true.
    if (!value("connected").toBool()) {
        result.insert(QStringLiteral("text"), QString());
        result.insert(QStringLiteral("alt"), QStringLiteral("disconnected"));
        result.insert(QStringLiteral("tooltip"),
                      QStringLiteral("Headset Companion: no headset connected"));
        result.insert(QStringLiteral("class"), QJsonArray {QStringLiteral("disconnected")});
        return result;
    }

    // Present only if the program reported a property that maps to "activeProfile"; otherwise it
    // is empty and the tooltip says "none".
    const QString profile = value("activeProfile").toString();
    const QString environment = value("environment").toString();
    // A null surround, mute or noise-cancelling value reads as false for the classes and icon,
    // while the tooltip still shows it as unknown.
    const bool surround = value("surround").toBool();
    const bool micMuted = value("microphoneMuted").toBool();
    const bool noiseCancelling = value("noiseCancelling").toBool();

    QJsonArray classes {QStringLiteral("connected")};
    if (surround) {
        classes.append(QStringLiteral("surround"));
    }
    if (micMuted) {
        classes.append(QStringLiteral("mic-muted"));
    }
    if (noiseCancelling) {
        classes.append(QStringLiteral("noise-cancelling"));
    }
    if (!profile.isEmpty()) {
        classes.append(QStringLiteral("profile"));
    }

    QString surroundText = known(value("surround"));
    const QString rotation = value("rotation").toString();
    // Rotation is mentioned only while surround is on and the rotation is neither empty nor "off".
    if (surround && !rotation.isEmpty() && rotation != QLatin1String("off")) {
        surroundText += QStringLiteral(", rotating ") + rotation;
    }
    const QStringList tooltip {
        QStringLiteral("Profile: ") + (profile.isEmpty() ? QStringLiteral("none") : profile),
        QStringLiteral("Environment: ") + known(value("environment"), QStringLiteral("none")),
        QStringLiteral("Surround: ") + surroundText,
        QStringLiteral("Noise cancelling: ") + known(value("noiseCancelling")),
        volumeLine(QStringLiteral("Microphone"), value("microphoneVolume"),
                   value("microphoneMuted")),
        volumeLine(QStringLiteral("Speaker"), value("speakerVolume"), value("speakerMuted")),
    };

    // With no profile and environment "hall", the text is "hall"; with both empty, it is "custom".
    result.insert(QStringLiteral("text"),
                  !profile.isEmpty()           ? profile
                      : !environment.isEmpty() ? environment
                                               : QStringLiteral("custom"));
    // A muted microphone takes precedence over surround when picking the icon.
    result.insert(QStringLiteral("alt"),
                  micMuted       ? QStringLiteral("mic-muted")
                      : surround ? QStringLiteral("surround")
                                 : QStringLiteral("stereo"));
    result.insert(QStringLiteral("tooltip"), tooltip.join(QLatin1Char('\n')));
    result.insert(QStringLiteral("class"), classes);
    // "percentage" is omitted while the speaker volume is unknown.
    if (value("speakerVolume").isDouble()) {
        result.insert(QStringLiteral("percentage"), value("speakerVolume").toInt());
    }
    return result;
}

} // namespace HeadsetCtl::Waybar
