// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/busreadlimit.h"

#include <QDBusConnection>
#include <QDebug>

#include <climits>

#include <dlfcn.h>

namespace BusReadLimit {

bool lift(const QDBusConnection &bus)
{
    // Looked up in the libdbus Qt itself is linked to, so both work on one connection;
    // without its development files there is no header to declare it.
    using SetMaxReceivedSize = void (*)(void *connection, long size);
    const auto setMaxReceivedSize = reinterpret_cast<SetMaxReceivedSize>(
        dlsym(RTLD_DEFAULT, "dbus_connection_set_max_received_size"));
    void *connection = bus.internalPointer();
    if (!setMaxReceivedSize || !connection) {
        qDebug() << "session bus: the read limit cannot be lifted; a call over 63 MiB may "
                    "leave the program deaf on the bus";
        return false;
    }
    setMaxReceivedSize(connection, LONG_MAX);
    return true;
}

} // namespace BusReadLimit
