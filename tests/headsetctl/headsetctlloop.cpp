// SPDX-License-Identifier: GPL-3.0-or-later
// headsetctl's commands run one after another in one process, on the virtual headset linked
// in and set up from the environment (VHS_*): the second writer of tst_twowriters. Each run
// goes the way a `headsetctl` invocation goes (open, the message or query, close).
//
//   headsetctl_loop COUNT
//
// Every tenth run is `version`; the rest are `eq` with changing curves. Prints
// "eq N version N wrong-version N failed N" at the end.
#include "headsetctl/headsetctl.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int count = argc > 1 ? QString::fromLatin1(argv[1]).toInt() : 100;
    const QString expectedVersion = QStringLiteral("HW:1.00 FW:2.13.0");
    int equalizers = 0;
    int versions = 0;
    int wrongVersions = 0;
    int failed = 0;
    for (int i = 0; i < count; ++i) {
        QString out;
        QString err;
        QTextStream outStream(&out);
        QTextStream errStream(&err);
        // Always the writer itself: a copy of the program another suite runs on the shared
        // session bus would otherwise take the commands (and refuse this headset's path).
        QStringList arguments {QStringLiteral("--direct")};
        const bool version = i % 10 == 9;
        if (version) {
            arguments << QStringLiteral("version");
        } else {
            arguments << QStringLiteral("eq");
            for (int band = 0; band < 10; ++band) {
                arguments << QString::number((i + band) % 25 - 12);
            }
        }
        const int status = HeadsetCtl::run(arguments, outStream, errStream);
        outStream.flush();
        if (status != 0) {
            ++failed;
            std::fprintf(stderr, "run %d failed (%d): %s\n", i, status, qPrintable(err));
        } else if (version) {
            ++versions;
            if (out.trimmed() != expectedVersion) {
                ++wrongVersions;
            }
        } else {
            ++equalizers;
        }
    }
    std::printf("eq %d version %d wrong-version %d failed %d\n", equalizers, versions,
                wrongVersions, failed);
    return 0;
}
