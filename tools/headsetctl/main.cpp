// SPDX-License-Identifier: GPL-3.0-or-later
#include "headsetctl/headsetctl.h"
#include "headsetctl/logfilter.h"
#include "settings/filesafety.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>

int main(int argc, char *argv[])
{
    // No QApplication: the tool must run without a display (ssh, a login script).
    FileSafety::ignoreFileSizeLimitSignal();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("headsetctl"));
    HeadsetCtl::LogFilter::install();

    QTextStream out(stdout);
    QTextStream err(stderr);
    const int status = HeadsetCtl::run(QCoreApplication::arguments().mid(1), out, err);
    out.flush();
    err.flush();
    return status;
}
