// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusArgument>
#include <QDBusMetaType>
#include <QList>
#include <QMetaType>

#include <initializer_list>

// The gains a caller hands SetEqualizer (an array of int on the bus). Qt would turn the whole
// array into a list on the window's thread before the method could look at its size, which
// for an array of millions stalled the window for seconds. Read through this type, at most
// `Cap` values are taken from the message and the rest is never decoded: the method then
// refuses the call for having too many.
struct BusGains
{
    // More than any method takes (ten bands), so that "too many" is still told apart.
    static constexpr int Cap = 16;

    BusGains() = default;
    BusGains(std::initializer_list<int> gains)
        : values(gains)
    {
    }

    QList<int> values;
    // The array held more than Cap values; `values` has the first Cap of them.
    bool tooMany = false;

    // Makes the type known to the bus; before the object that takes it is registered.
    static void registerType();
};

Q_DECLARE_METATYPE(BusGains)

// Header only: the program's adaptor and headsetctl's proxy are both generated with this type.
inline QDBusArgument &operator<<(QDBusArgument &argument, const BusGains &gains)
{
    argument.beginArray(qMetaTypeId<int>());
    for (int gain : gains.values) {
        argument << gain;
    }
    argument.endArray();
    return argument;
}

inline const QDBusArgument &operator>>(const QDBusArgument &argument, BusGains &gains)
{
    gains = BusGains();
    argument.beginArray();
    while (!argument.atEnd()) {
        if (gains.values.size() == BusGains::Cap) {
            // The rest stays undecoded: leaving the array early is what spares the window.
            gains.tooMany = true;
            break;
        }
        int gain = 0;
        argument >> gain;
        gains.values << gain;
    }
    argument.endArray();
    // The signature Qt's D-Bus demarshalling asks for; the argument outlives the call.
    // NOLINTNEXTLINE(bugprone-return-const-ref-from-parameter)
    return argument;
}

inline void BusGains::registerType()
{
    qDBusRegisterMetaType<BusGains>();
}
