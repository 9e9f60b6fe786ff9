// SPDX-License-Identifier: GPL-3.0-or-later
// Takes the single-instance marker like the program does and reports what happened:
// prints "running" and holds the marker until killed, or prints "refused" and exits 0.
// Either line is followed by the marker's path (empty when there is none).
//
//   singleinstance_probe [--runtime-root DIR] [KEY]
//
// --runtime-root stands in for /run/user, where the login manager makes runtime directories.
#include "app/singleinstance.h"
#include "device/lockdirectory.h"

#include <QCoreApplication>
#include <QStringList>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    if (arguments.size() >= 2 && arguments.first() == QLatin1String("--runtime-root")) {
        LockDirectory::setRuntimeRootForTesting(arguments.at(1));
        arguments = arguments.mid(2);
    }
    SingleInstance instance(arguments.isEmpty() ? QString::fromLatin1(SingleInstance::Key)
                                                : arguments.first());
    const bool refused = instance.anotherCopyRuns();
    std::printf("%s\n%s\n", refused ? "refused" : "running", qPrintable(instance.lockFilePath()));
    std::fflush(stdout);
    if (refused) {
        return 0;
    }
    for (;;) {
        pause();
    }
}
