// SPDX-License-Identifier: GPL-3.0-or-later
#include "headsetctl/statusreport.h"

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QJsonArray>

namespace HeadsetCtl::StatusReport {
namespace {

// The members in the order a person reads them, with the label of their line.
struct Member
{
    // The JSON member key, spelled as memberName() spells the property (first letter lowercased);
    // `label` is the prefix of the line that text() prints for it.
    const char *name;
    const char *label;
};

// The order here is the order text() prints lines in, and these are the only members it prints.
// withoutProgram() sets each of them to null. A member that fromProperties() adds but that is
// missing here appears in the JSON but never as a line.
const Member Members[] = {
    {"running", "running"},
    {"connected", "connected"},
    {"productId", "product"},
    {"equalizer", "equalizer"},
    {"preset", "preset"},
    {"environment", "environment"},
    {"surround", "surround"},
    {"rotation", "rotation"},
    {"surroundLevels", "surround levels"},
    {"noiseCancelling", "noise cancelling"},
    {"lighting", "lighting"},
    {"microphoneVolume", "microphone volume"},
    {"microphoneMuted", "microphone muted"},
    {"speakerVolume", "speaker volume"},
    {"speakerMuted", "speaker muted"},
    {"language", "language"},
    {"version", "version"},
};

// qdbus_cast reads the list whether the variant holds a plain QList<int> or a QDBusArgument still
// to be demarshalled, as values in a D-Bus reply do.
QJsonValue intList(const QVariant &value)
{
    QJsonArray array;
    for (int item : qdbus_cast<QList<int>>(value)) {
        array.append(item);
    }
    return array;
}

// -1 is how the interface says "unknown" for a number or a yes/no.
QJsonValue knownInt(const QVariant &value)
{
    const int number = value.toInt();
    return number < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(number);
}

// Like knownInt, but a known value becomes a yes/no: -1 gives null, 0 gives false, 1 or 2 give
// true.
QJsonValue knownBool(const QVariant &value)
{
    const int number = value.toInt();
    return number < 0 ? QJsonValue(QJsonValue::Null) : QJsonValue(number != 0);
}

// An empty string is this interface's "unknown" for text.
QJsonValue knownText(const QVariant &value)
{
    const QString text = value.toString();
    return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text);
}

// An empty map means no lighting is known, so it gives null. Otherwise a string stays a string and
// every other value goes through toInt(). Keys pass through memberName(), so "Mode" becomes
// "mode", the key that shown() looks up.
QJsonValue lighting(const QVariant &value)
{
    const QVariantMap map = qdbus_cast<QVariantMap>(value);
    if (map.isEmpty()) {
        return QJsonValue::Null;
    }
    QJsonObject object;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        const QVariant &item = it.value();
        const QJsonValue json = item.type() == QVariant::String ? QJsonValue(item.toString())
                                                                : QJsonValue(item.toInt());
        object.insert(memberName(it.key()), json);
    }
    return object;
}

// Dispatches on the D-Bus property name. For example, ProductId 0x4000 becomes "4000" and 0xab
// becomes "00ab" (four lowercase hex digits, zero-padded), while 0 becomes null.
QJsonValue convert(const QString &property, const QVariant &value)
{
    if (property == QLatin1String("Connected") || property == QLatin1String("Surround")) {
        // These two are always true or false, never null, unlike the yes/no properties that
        // knownBool() handles.
        return value.toBool();
    }
    if (property == QLatin1String("ProductId")) {
        const uint id = value.toUInt();
        return id == 0 ? QJsonValue(QJsonValue::Null)
                       : QJsonValue(QStringLiteral("%1").arg(id, 4, 16, QLatin1Char('0')));
    }
    if (property == QLatin1String("Equalizer") || property == QLatin1String("SurroundLevels")) {
        return intList(value);
    }
    if (property == QLatin1String("Preset")) {
        // Kept as a plain number with no -1 check; text() shows 0 as "none".
        return value.toInt();
    }
    if (property == QLatin1String("NoiseCancelling") || property == QLatin1String("MicrophoneMuted")
        || property == QLatin1String("SpeakerMuted")) {
        return knownBool(value);
    }
    if (property == QLatin1String("MicrophoneVolume")
        || property == QLatin1String("SpeakerVolume")) {
        return knownInt(value);
    }
    if (property == QLatin1String("Lighting")) {
        return lighting(value);
    }
    // Environment, Rotation, Language, Version, and whatever a newer program adds.
    if (value.type() == QVariant::String) {
        return knownText(value);
    }
    // A value that is not a string falls back to Qt's generic variant-to-JSON mapping.
    return QJsonValue::fromVariant(value);
}

// Renders one converted value for a person: null becomes "unknown", true and false become "yes"
// and "no", and arrays and lighting objects become space-joined words.
QString shown(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QStringLiteral("unknown");
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("yes") : QStringLiteral("no");
    case QJsonValue::Double:
        return QString::number(value.toInt());
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Array: {
        QStringList items;
        const QJsonArray array = value.toArray();
        // Each item is rendered recursively, so [3, -2, 0] prints as "3 -2 0".
        for (const QJsonValue item : array) {
            items << shown(item);
        }
        return items.join(QLatin1Char(' '));
    }
    case QJsonValue::Object: {
        // The lighting: its mode, then the speed and the colour it has.
        const QJsonObject object = value.toObject();
        // The mode always comes first, even when it is absent (it is then an empty word); speed
        // and colour follow only if present.
        QStringList parts {object.value(QStringLiteral("mode")).toString()};
        if (object.contains(QStringLiteral("speed"))) {
            parts << QStringLiteral("speed %1").arg(object.value(QStringLiteral("speed")).toInt());
        }
        if (object.contains(QStringLiteral("colour"))) {
            parts << object.value(QStringLiteral("colour")).toString();
        }
        return parts.join(QLatin1Char(' '));
    }
    }
    return QString();
}

} // namespace

// Only the first character changes, so "NoiseCancelling" becomes "noiseCancelling" and an empty
// name stays empty.
QString memberName(const QString &property)
{
    return property.left(1).toLower() + property.mid(1);
}

QJsonObject fromProperties(const QVariantMap &properties)
{
    // "running" is set first, so a property that maps to "running" would replace it.
    QJsonObject status {{QStringLiteral("running"), true}};
    for (auto it = properties.cbegin(); it != properties.cend(); ++it) {
        status.insert(memberName(it.key()), convert(it.key(), it.value()));
    }
    return status;
}

// Every listed member is nulled first so that a JSON reader always finds the same keys. A
// productId of 0 stays null, formatted otherwise as in convert().
QJsonObject withoutProgram(bool connected, quint16 productId)
{
    QJsonObject status;
    for (const Member &member : Members) {
        status.insert(QLatin1String(member.name), QJsonValue::Null);
    }
    status.insert(QStringLiteral("running"), false);
    status.insert(QStringLiteral("connected"), connected);
    if (productId != 0) {
        status.insert(QStringLiteral("productId"),
                      QStringLiteral("%1").arg(productId, 4, 16, QLatin1Char('0')));
    }
    return status;
}

QString text(const QJsonObject &status)
{
    QString lines;
    for (const Member &member : Members) {
        const QString name = QLatin1String(member.name);
        // A partial status prints only the lines it has.
        if (!status.contains(name)) {
            continue;
        }
        QString value = shown(status.value(name));
        if (name == QLatin1String("preset") && value == QLatin1String("0")) {
            value = QStringLiteral("none");
        }
        // arg(label, -19) left-aligns the label in 19 columns, so "connected" gets 10 spaces
        // before its value.
        lines += QStringLiteral("%1%2\n").arg(QLatin1String(member.label), -19).arg(value);
    }
    return lines;
}

} // namespace HeadsetCtl::StatusReport
