// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/commandline.h"

#include "buildconfig.h"

#include <QFile>
#include <QLoggingCategory>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstring>
#include <iterator>

namespace CommandLine {
namespace {

const char Program[] = "headset-companion";

// Printed verbatim on standard output for -h or --help; the options it lists are the ones parse
// accepts by name, so a new option needs an entry in both places.
const char Help[] = R"(Usage: headset-companion [--hidden] [--verbose]
       headset-companion --help | --version

The companion program of the USB gaming headset (vendor 0x3206): equalizer,
sound environments, 7.1 surround, noise cancellation, lighting and the volume
of the default microphone and speaker, in a window and the system tray.

Options:
      --hidden    start in the system tray without showing the window, or
                  minimized when the desktop has no system tray
      --verbose   print the program's traces on standard error; without it
                  only warnings are printed (the traces also show with
                  QT_LOGGING_RULES="default.debug=true")
  -h, --help      show this help and exit
      --version   show the version and exit

Qt's own options (-platform, -style, -reverse, ...) are passed on to Qt.
)";

// Qt's own options, read by QApplication and its platform plugin from the same argv. Qt
// takes them with one dash or two.
const char *const QtOptionsWithValue[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "geometry",
    "qwindowtitle",
    "title",
    "qwindowicon",
    "icon",
    "session",
    "style",
    "stylesheet",
    "display",
    "name",
    "visual",
};
// Bare Qt flags take no value, so parse skips only the flag itself.
const char *const QtFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync", "testability"};
// These carry their value after '=' in the same argument and are matched by prefix:
// "-style=fusion" is one argument, while "-style fusion" is two and goes through
// QtOptionsWithValue.
const char *const QtOptionsJoined[] = {"style=", "stylesheet=", "qmljsdebugger="};

// The name of an option without its dashes; empty for anything else.
QString qtOptionName(const QString &argument)
{
    // Two dashes are tested before one, so "--style" gives "style" and not "-style"; with three
    // dashes one remains, which parse turns into an unknown option.
    if (argument.startsWith(QLatin1String("--"))) {
        return argument.mid(2);
    }
    if (argument.startsWith(QLatin1Char('-'))) {
        return argument.mid(1);
    }
    return QString();
}

// Exact, case-sensitive match against each of the `count` entries; callers pass std::size of the
// array.
bool isOneOf(const QString &name, const char *const *names, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (name == QLatin1String(names[i])) {
            return true;
        }
    }
    return false;
}

bool startsWithOneOf(const QString &name, const char *const *prefixes, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        if (name.startsWith(QLatin1String(prefixes[i]))) {
            return true;
        }
    }
    return false;
}

// Builds a Usage result, which report writes to standard error with exit status 2, e.g.
// "headset-companion: unknown option '--foo'" followed by the line pointing to --help.
Options usage(const QString &problem)
{
    Options options;
    options.action = Options::Action::Usage;
    options.output = QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n")
                         .arg(QLatin1String(Program), problem);
    return options;
}

// The platform asked for by -platform (the last one given) or QT_QPA_PLATFORM; empty: Qt's own
// choice, which is X11 or Wayland.
QString requestedPlatform(const QStringList &arguments)
{
    // The environment gives the starting value and any -platform on the command line replaces it.
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM");
    // Starts at 1 to skip the program's name and stops one short of the end, so a trailing
    // -platform with no value is ignored here (parse reports it); when several are given the last
    // one wins.
    for (int i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-platform")
            || arguments.at(i) == QLatin1String("--platform")) {
            platform = arguments.at(i + 1);
        }
    }
    return platform;
}

bool x11Reachable()
{
    // Without DISPLAY there is no X server to try.
    if (qEnvironmentVariable("DISPLAY").isEmpty()) {
        return false;
    }
    // xcb_connect reads DISPLAY itself and returns a connection object even on failure, so the
    // disconnect is needed on both paths.
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    const bool reachable = !xcb_connection_has_error(connection);
    xcb_disconnect(connection);
    return reachable;
}

bool waylandReachable()
{
    // WAYLAND_SOCKET names an already connected descriptor, taken as reachable without testing it.
    if (!qEnvironmentVariable("WAYLAND_SOCKET").isEmpty()) {
        return true;
    }
    const QString name = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (name.isEmpty()) {
        return false;
    }
    // A relative name lives in the runtime directory: "wayland-0" becomes
    // "$XDG_RUNTIME_DIR/wayland-0".
    const QString path = name.startsWith(QLatin1Char('/'))
        ? name
        : qEnvironmentVariable("XDG_RUNTIME_DIR") + QLatin1Char('/') + name;
    const QByteArray encoded = QFile::encodeName(path);
    sockaddr_un address {};
    // The zeroed address keeps a terminating NUL only if the path is shorter than sun_path, so a
    // path that would fill it counts as unreachable.
    if (encoded.size() >= static_cast<int>(sizeof address.sun_path)) {
        return false;
    }
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, encoded.constData(), static_cast<std::size_t>(encoded.size()));
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return false;
    }
    // A successful connect means a compositor is listening; the socket is closed at once either
    // way.
    const bool reachable
        = ::connect(socket, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(socket);
    return reachable;
}

} // namespace

QString displayProblem(const QStringList &arguments)
{
    const QString platform = requestedPlatform(arguments);
    if (!platform.isEmpty()) {
        // Qt takes a list to try in turn ("wayland;xcb").
        for (const QString &name : platform.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // Any entry that is neither X11 nor Wayland leaves the whole decision to Qt:
            // "offscreen" and "wayland;offscreen" both return empty here.
            if (!name.startsWith(QLatin1String("xcb"))
                && !name.startsWith(QLatin1String("wayland"))) {
                return QString();
            }
        }
    }
    if (x11Reachable() || waylandReachable()) {
        return QString();
    }
    const QString display = qEnvironmentVariable("DISPLAY");
    const QString wayland = qEnvironmentVariable("WAYLAND_DISPLAY");
    QString why;
    if (display.isEmpty() && wayland.isEmpty()) {
        why = QStringLiteral("neither DISPLAY nor WAYLAND_DISPLAY is set");
    } else {
        QStringList failed;
        if (!display.isEmpty()) {
            failed << QStringLiteral("the X display \"%1\"").arg(display);
        }
        if (!wayland.isEmpty()) {
            failed << QStringLiteral("the Wayland display \"%1\"").arg(wayland);
        }
        // E.g. "the X display ":0" and the Wayland display "wayland-0" cannot be opened".
        why = failed.join(QLatin1String(" and ")) + QStringLiteral(" cannot be opened");
    }
    return QStringLiteral("%1: no display to show the window on (%2); run it in a desktop session, "
                          "see '%1 --help'\n")
        .arg(QLatin1String(Program), why);
}

Options parse(const QStringList &arguments)
{
    Options options;
    for (int i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        // Help and version return at once, so later arguments are never checked: "--help --bogus"
        // still prints the help.
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h")) {
            options.action = Options::Action::Print;
            options.output = QString::fromUtf8(Help);
            return options;
        }
        if (argument == QLatin1String("--version")) {
            options.action = Options::Action::Print;
            options.output
                = QStringLiteral("%1 %2\n").arg(QLatin1String(Program), QLatin1String(HC_VERSION));
            return options;
        }
        if (argument == QLatin1String("--hidden")) {
            options.hidden = true;
            continue;
        }
        if (argument == QLatin1String("--verbose")) {
            options.verbose = true;
            continue;
        }

        const QString name = qtOptionName(argument);
        // An empty name means no leading dash (a plain argument); a name still starting with '-'
        // came from three or more dashes.
        if (name.isEmpty() || name.startsWith(QLatin1Char('-'))) {
            return name.isEmpty() ? usage(QStringLiteral("unexpected argument '%1'").arg(argument))
                                  : usage(QStringLiteral("unknown option '%1'").arg(argument));
        }
        // The next argument is taken as the value unchecked, even when it looks like an option: in
        // "-style --hidden" the "--hidden" is the style, and hidden stays false.
        if (isOneOf(name, QtOptionsWithValue, std::size(QtOptionsWithValue))) {
            if (i + 1 >= arguments.size()) {
                return usage(QStringLiteral("option '%1' needs a value").arg(argument));
            }
            ++i;
            continue;
        }
        if (isOneOf(name, QtFlags, std::size(QtFlags))
            || startsWithOneOf(name, QtOptionsJoined, std::size(QtOptionsJoined))) {
            continue;
        }
        return usage(QStringLiteral("unknown option '%1'").arg(argument));
    }
    return options;
}

Options parse(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        // Decoded with the local encoding, the one the system uses for argv.
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return parse(arguments);
}

int report(const Options &options)
{
    const bool usage = options.action == Options::Action::Usage;
    std::FILE *stream = usage ? stderr : stdout;
    // Encoded back for the terminal and flushed, so the text is out before the caller exits.
    std::fputs(options.output.toLocal8Bit().constData(), stream);
    std::fflush(stream);
    return usage ? 2 : 0;
}

void installTraceRules(bool verbose)
{
    // Replaces any rules set earlier through setFilterRules; only the "default" category's debug
    // output is switched.
    QLoggingCategory::setFilterRules(verbose ? QStringLiteral("default.debug=true")
                                             : QStringLiteral("default.debug=false"));
}

} // namespace CommandLine
