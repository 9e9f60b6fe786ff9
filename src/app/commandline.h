// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// The program's own options. They are read before the Qt application exists, so that
// --help and --version answer without a display; Qt's own options (-platform, -style, ...)
// are let through for QApplication to read.
namespace CommandLine {

struct Options
{
    enum class Action {
        Run, // start the program
        Print, // print `output` on standard output, exit 0 (--help, --version)
        Usage, // print `output` on standard error, exit 2 (an unknown option)
    };

    Action action = Action::Run;
    bool hidden = false; // start in the tray, or minimized without one
    bool verbose = false; // show the traces
    QString output;
};

// `arguments` as in argv, the program's name first.
Options parse(const QStringList &arguments);
Options parse(int argc, char *argv[]);

// Prints what an action other than Run has to say, where it belongs, and returns the exit
// status that goes with it.
int report(const Options &options);

// Empty when the window has somewhere to go; else one line saying why not, for standard
// error. Qt aborts when it cannot open its display, so this is asked first. Only X11 and
// Wayland are checked (reachable if either is): a platform given with -platform or
// QT_QPA_PLATFORM that is neither is left to Qt. `arguments` as in argv.
QString displayProblem(const QStringList &arguments);

// Traces (debug output of the "default" category) are off unless `verbose`; QT_LOGGING_RULES
// still overrides this either way, because Qt applies its rules after ours. Call before the
// application object exists, so that none of its start-up traces slip through.
void installTraceRules(bool verbose);

} // namespace CommandLine
