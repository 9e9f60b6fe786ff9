// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// The device link traces to Qt's default category like the rest of the program, but through
// qCDebug, so a trace costs nothing beyond a flag test while debug output is filtered out
// (QT_LOGGING_RULES="default.debug=false"): slider drags enqueue on every step.
inline const QLoggingCategory &deviceTrace()
{
    return *QLoggingCategory::defaultCategory();
}
