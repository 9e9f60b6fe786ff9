// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QJsonObject>
#include <QStringList>
#include <QVariantMap>

// What `status` and `watch` print: the running program's properties as JSON members (named
// as headsetctl's other JSON is, unknown values as null) and as lines for a person.
namespace HeadsetCtl::StatusReport {

// One member per property given, "running": true added. Unknown values (-1, "", an empty
// lighting) become null.
QJsonObject fromProperties(const QVariantMap &properties);

// The member a property is reported under ("NoiseCancelling": "noiseCancelling").
QString memberName(const QString &property);

// Without the program only the enumeration can tell anything: every other member is null.
QJsonObject withoutProgram(bool connected, quint16 productId);

// "connected         yes" lines, in a fixed order, unknown values as "unknown".
QString text(const QJsonObject &status);

} // namespace HeadsetCtl::StatusReport
