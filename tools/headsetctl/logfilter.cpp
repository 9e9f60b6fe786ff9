// SPDX-License-Identifier: GPL-3.0-or-later
#include "headsetctl/logfilter.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <atomic>
#include <cstdio>

namespace HeadsetCtl::LogFilter {
namespace {

// Atomic because the handler can run on whichever thread logs, while setVerbose may be called from
// another.
std::atomic<bool> verboseOutput {false};

void handle(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    // Critical and fatal messages always reach stderr; debug, info and warning messages are
    // dropped unless setVerbose(true) was called.
    const bool serious = type == QtCriticalMsg || type == QtFatalMsg;
    if (!serious && !verboseOutput) {
        return;
    }
    const QByteArray text = message.toLocal8Bit();
    // Flushed at once so the line is out even when a fatal message ends the process right after
    // the handler returns.
    std::fprintf(stderr, "headsetctl: %s\n", text.constData());
    std::fflush(stderr);
}

} // namespace

void install()
{
    qInstallMessageHandler(handle);
}

void setVerbose(bool verbose)
{
    verboseOutput = verbose;
}

} // namespace HeadsetCtl::LogFilter
