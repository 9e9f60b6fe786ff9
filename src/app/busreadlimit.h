// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QDBusConnection;

// libdbus stops reading a connection while the messages it has read and not yet freed
// exceed 63 MiB, and reads on once they are freed. Qt frees a method call on the thread of
// the object it called (the GUI thread), and Qt 5's socket notifier cannot be enabled from
// there: the connection would stay deaf for good after one large call. So the read limit is
// lifted to what no caller can reach (the bus daemon bounds what it queues for us and the
// size of a message); large calls are then refused by the methods, and the next call is
// answered. False when libdbus does not offer the setting.
namespace BusReadLimit {
bool lift(const QDBusConnection &bus);
} // namespace BusReadLimit
