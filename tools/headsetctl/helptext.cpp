// SPDX-License-Identifier: GPL-3.0-or-later
#include "headsetctl/helptext.h"

#include <QMap>

namespace HeadsetCtl::HelpText {
namespace {

// The text for an empty or unknown topic, as text() falls back to it. Each literal is a raw string
// printed as is; the newline before its closing delimiter ends its last line, and run adds none.
// Its exit-status list follows ExitCode in exitcode.h, 2 for ExitUsage through 8 for ExitProfile,
// so a new code needs a line here too.
const char Overview[]
    = R"(Usage: headsetctl [-v] [--json] [--direct] [--product ID] COMMAND [ARGUMENTS]
       headsetctl help [COMMAND]
       headsetctl --version

Set up the USB headset (vendor 0x3206) from a script, a key binding or a
terminal. While Headset Companion runs, each command goes to it over the
session bus: the program sends the same reports a click sends, its window
shows the new setting, and a later save keeps it. When the program does not
run, each command opens the headset itself, sends the same reports, waits for
the headset's reply to each, and exits.

Commands:
  list                       the attached headsets: product ID and device path
  version                    ask the headset for its hardware version
  eq G1 ... G10              equalizer: ten bands, 32 Hz to 16 kHz, -12..12 dB
  effect NAME                sound environment: theater, bathroom, outdoor,
                             livingroom or none
  surround on|off            switch the 7.1 virtual surround on or off
  rotate cw|ccw              press a surround rotation button
  enc on|off                 switch the microphone noise cancellation (ENC)
  led single RRGGBB          light the LED in one colour
  led breath P               multi-colour breathing, P = slider value 50..255
  led breath-single P RRGGBB single-colour breathing, P = slider value 40..255
  apply FILE                 send the equalizer and effect saved in a config.ini
  preset 1|2|reset           load equalizer preset 1 or 2, or reset to 0 dB
  level CHANNEL DB           a surround channel's level (C L LS LB W RB RS R)
  effect next|prev           the next or previous sound environment
  surround toggle            switch the surround to what it is not
  enc toggle                 switch the noise cancellation to what it is not
  mic volume N|+N|-N         the default microphone's volume, in percent
  mic mute|unmute|toggle     mute or unmute the default microphone
  speaker volume N|+N|-N     the default speaker's volume, in percent
  speaker mute|unmute|toggle mute or unmute the default speaker
  profile list               the saved profiles
  profile apply|save NAME    bring the headset to a profile, or save one
  profile delete NAME        delete a profile
  profile rename OLD NEW     rename a profile
  profile next|prev          apply the profile after or before the active one
  status                     every setting the running program knows
  watch [--format waybar]    one JSON line per change, until interrupted
  help [COMMAND]             this text, or the details of one command

Options:
  -h, --help        show the help (after a command: that command's help)
      --version     show headsetctl's own version
      --json        print one JSON object on stdout, on success and on failure:
                    "command", "status" (the exit status), "ok", "error" (the
                    message also shown on stderr), and what the command reports
      --direct      open the headset here even while the program runs (the
                    program's window then does not show the change)
      --product ID  use the headset of this product ID, as 'list' shows it
                    (e.g. 4001), when several are attached; without it, the
                    first one listed
  -v, --verbose     show the device traces on stderr
      --            end of options

Exit status:
  0  done
  2  usage error: unknown command or option, bad argument (nothing was sent)
  3  no headset attached
  4  the headset could not be opened; when access was denied, the message
     tells how to install the udev rule that grants it
  5  a report could not be written (version: the headset did not answer)
  6  watch: the session bus cannot be reached
  7  needs the running program, which does not run (a toggle, a step, a
     relative volume, the active profile, the system volume, a channel
     level, saving a profile), or the program does not know the state yet
  8  no such profile, a damaged profile, or one that could not be written

Examples:
  headsetctl eq 4 3 1 0 0 0 1 2 3 3
  headsetctl effect theater
  headsetctl led single ff8800
  headsetctl apply ~/.config/headset-companion/config.ini
  headsetctl list --json
  headsetctl watch
  headsetctl watch --format waybar
  headsetctl mic mute toggle
  headsetctl profile next

Key bindings: bind 'headsetctl profile next' or 'headsetctl mic mute toggle'
(or any command above) to a key in the desktop's keyboard settings, as a
custom shortcut; see the README.
)";

// Looked up under "list". The JSON it shows is what list() in headsetctl.cpp builds: hex4 writes
// the IDs as four hex digits without "0x", the headsets array is set before finish adds command,
// status and ok, and an empty list still prints before exit status 3.
const char List[] = R"(Usage: headsetctl list [--json] [--product ID]

List the attached headsets: every HID interface of USB vendor 0x3206, with its
product ID (hexadecimal), device path and product name, one per line. The other
commands use the first one listed, or with --product ID the first one of that
product ID (two headsets of the same product cannot be told apart).

--json prints {"headsets": [{"vendorId": "3206", "productId": "4000",
"path": "/dev/hidraw3", "manufacturer": "...", "product": "...",
"serialNumber": "...", "interface": 3}, ...], "command": "list",
"status": 0, "ok": true}.

Exit status 3 when no headset is attached (the JSON list is then empty).
)";

// Looked up under "version". The fields "version" and "reply" are those version() in
// headsetctl.cpp sets; its exit status 5 is ExitWriteFailed, which HeadsetLink::version returns
// both for a failed write and for an empty answer.
const char Version[] = R"(Usage: headsetctl version [--json]

Ask the headset for its hardware version (the query 4E 30 80 18 01 00) and print
what the program makes of the answer: the last 17 characters of the reply's text
(the text ending at the reply's first zero byte).

--json adds "version": "..." and "reply": "..." to the status object, "reply"
being the whole text.

Exit status 5 when the query cannot be written or the headset does not answer.
)";

// Looked up under "eq"; the ten gains named G1 to G10 in the usage line are matched to the bands
// in the order listed.
const char Eq[] = R"(Usage: headsetctl eq G1 G2 G3 G4 G5 G6 G7 G8 G9 G10

Set the equalizer: ten gains in dB, whole numbers from -12 to 12, for the bands
32, 64, 125, 250, 500, 1000, 2000, 4000, 8000 and 16000 Hz, in that order. The
headset gets the complete ten-band equalizer, exactly as when a slider of the
program's equalizer page moves to these values.

Example: headsetctl eq -2 0 2 4 4 2 0 0 -2 -4
)";

// Looked up under "effect", with both usage lines under one topic. Exit status 7 for next and prev
// is ExitNeedsProgram, which send() returns when the invocation needs the program and none answers
// on the bus, or when it quits half-way.
const char Effect[] = R"(Usage: headsetctl effect theater|bathroom|outdoor|livingroom|none
       headsetctl effect next|prev

Choose a sound environment, as the buttons of the program's effect page do. Each
is a fixed equalizer curve and replaces the one set with 'eq' (the last one sent
is in force):
  theater      +8 dB on the six lower bands, 0 above
  bathroom     -12 dB on every band
  outdoor      -6 0 -4 -6 0 7 12 10 12 12
  livingroom   +7 dB on every band
  none         0 dB on every band (flat)

next and prev step through them in this order, round at the ends, from the
one the running program has chosen (needs the program: exit status 7).
)";

// Looked up under "surround"; toggle follows the same exit-status-7 rule as effect next and prev.
const char Surround[] = R"(Usage: headsetctl surround on|off|toggle

Switch the 7.1 virtual surround on or off. The program's button toggles; here
you say which, and the report for that state is sent. toggle switches it to
what the running program does not show (needs the program: exit status 7).
)";

// Looked up under "rotate". It states that both directions send one report, so the direction word
// changes nothing the headset receives from this tool.
const char Rotate[] = R"(Usage: headsetctl rotate cw|ccw

Press the clockwise (cw) or counter-clockwise (ccw) surround rotation button.
Both buttons send the same report; in the program the direction only decides
which way the rotation position it sends every 3 seconds afterwards counts, and
headsetctl sends no such position reports.
)";

// Looked up under "enc". Here toggle needs not only a running program but one that has sent the
// setting since it started, matching ExitNeedsProgram's case of a state the program does not know
// yet.
const char Enc[] = R"(Usage: headsetctl enc on|off|toggle

Switch the microphone's noise cancellation (the "ENC ON" and "ENC OFF" buttons).
toggle switches it to what the running program last sent the other way (needs
the program, and one that has sent it since it started: exit status 7).
)";

// Looked up under "led". By the mirroring rule it states, breath-single with its slider at 100
// sends 255 + 40 - 100 = 195, just as breath at 100 sends 255 + 50 - 100 = 205.
const char Led[] = R"(Usage: headsetctl led single RRGGBB
       headsetctl led breath P
       headsetctl led breath-single P RRGGBB

Set the LED lighting, as the program's lighting page does.
  single RRGGBB           one steady colour, e.g. ff0000 (red); # may lead
  breath P                multi-colour breathing
  breath-single P RRGGBB  breathing in one colour

P is the value of the mode's slider on the lighting page: 50..255 for breath,
40..255 for breath-single (the page starts at 100). Like the page, headsetctl
sends the slider's value mirrored within its range (maximum + minimum - P), so
'led breath 100' sends 205, exactly what the page sends with its slider at 100.
)";

// Looked up under "apply". A refused file gives exit status 2, ExitUsage, the code for input
// rejected before anything is sent.
const char Apply[] = R"(Usage: headsetctl apply FILE

Send the sound settings saved in a Headset Companion config.ini (the program's
own is beside the program or in ~/.config/headset-companion/; FILE - reads
standard input, and a pipe such as <(...) is read to its end), in this order:
  1. when [Effect] currentEffect names an effect (theaterEffect, bathRoom,
     outdoorEffect, livingRoom or noEffect, spelt exactly so): its curve;
  2. when the file has an [Equalizer] group: its ten bands, slider32Hz to
     slider16000Hz, read as the program reads them (a missing key or text
     that is no whole number reads as 0, a number beyond -12..12 is clamped;
     a note on stderr says so).
Group and key names match whatever their letter case. The equalizer goes last,
so it stays in force: the headset ends with the curve the program leaves in it
after loading the same file (on loading, the program only marks the saved
effect's button and does not send the effect). The presets [EqualizerSetting1]
and [EqualizerSetting2], the surround and the language are not sent.

A file that cannot be read, or that gives nothing to send (neither group, or
an [Effect] alone that names no effect), is refused (exit status 2) and nothing
is sent.
)";

// Looked up under "status". The reduced report without the program matches status() in
// headsetctl.cpp, which then lists the headsets and passes only whether one is attached and the
// first one's product ID; --direct leads there because runningProgram returns null.
const char Status[] = R"(Usage: headsetctl status [--json] [--direct]

Show every setting the running Headset Companion knows: connection and product
ID, equalizer (ten gains, 32 Hz first) and preset, sound environment, surround
on/off, rotation and the eight channel levels (C L LS LB W RB RS R), noise
cancelling, lighting, the default microphone's and speaker's volume and mute,
the interface language and the headset's hardware version. What the program
cannot know (noise cancelling or lighting never sent since it started, a
volume not read yet) shows as "unknown", and as null with --json.

When the program does not run (or with --direct) only the connection and the
product ID can be known; "running" is then no (false).

--json adds "running", "connected", "productId", "equalizer", "preset",
"environment", "surround", "rotation", "surroundLevels", "noiseCancelling",
"lighting" ({"mode", "colour", "speed"}), "microphoneVolume",
"microphoneMuted", "speakerVolume", "speakerMuted", "language" and "version"
to the status object.
)";

// Looked up under "watch". Exit status 6 is ExitNoBus, returned by watch() when the bus is
// unreachable or the watcher cannot start; only the value "waybar" for --format switches the
// watcher's output.
const char Watch[] = R"(Usage: headsetctl watch [--format json|waybar]

Print the settings of the running Headset Companion as one line of JSON (the
members of 'status --json', and "changed": the names of the members that
changed), then one such line after every change, whatever made it: the window,
another headsetctl, the headset plugged in or out, another mixer changing the
volume. Runs until interrupted; the input a status-bar module reads.

When the program quits, a line with "running": false follows; when it starts
again, its settings follow. Exit status 6 when the session bus cannot be
reached.

--format waybar prints, instead, one object per line for a status bar's
custom module (waybar: "return-type": "json"), only when it changes:
  text        the active profile, else the sound environment, else "custom";
              empty (the module hides) without the program or the headset
  alt         stopped, disconnected, mic-muted, surround or stereo (for
              "format-icons")
  tooltip     profile, environment, surround, noise cancelling, microphone
              and speaker, one per line
  class       the alt state's class, plus surround, mic-muted,
              noise-cancelling and profile where they hold
  percentage  the speaker's volume, when known

A waybar module:
  "custom/headset": {
      "exec": "headsetctl watch --format waybar",
      "return-type": "json",
      "format": "{icon} {}",
      "format-icons": {"surround": "7.1", "stereo": "2.0", "mic-muted": "mic off"},
      "on-click": "headsetctl profile next"
  }
)";

// Looked up under "preset". It names the groups EqualizerSetting1 and EqualizerSetting2, which the
// apply text also names as not sent, so both texts must change together if the groups are renamed.
const char Preset[] = R"(Usage: headsetctl preset 1|2|reset

Load equalizer preset 1 or 2, as the program's preset buttons do, or set every
band to 0 dB, as its reset button does. The presets are the groups
[EqualizerSetting1] and [EqualizerSetting2] of the program's config.ini; a
missing one loads as 0 dB on every band. Without the program running, the
preset's curve is sent as one equalizer report; the program sends its change
band by band, and the headset ends with the same curve.
)";

// Looked up under "level". Its channel list C L LS LB W RB RS R also appears in the overview and
// the status text, so a change to the channels needs all three.
const char Level[] = R"(Usage: headsetctl level CHANNEL DB

Set a surround channel's level on the program's surround stage, as dragging
its speaker does: CHANNEL is C, L, LS, LB, W, RB, RS or R (any letter case), DB
a whole number from -13 to 4. The level lives on the stage and in saved
settings and profiles; the headset is not told. Needs the running program
(exit status 7 otherwise).
)";

// Looked up under "mic"; the speaker text refers back to this one instead of repeating it, so a
// change here describes both commands.
const char Mic[] = R"(Usage: headsetctl mic volume N|+N|-N
       headsetctl mic mute|unmute|toggle

"mic mute toggle" is the same as "mic toggle". Set the volume (N percent, 0..100; +N and -N from the current one, kept within
0..100) or the mute of the system's default microphone, through the running
program, as its microphone page does. Needs the running program (exit status
7 otherwise, and also when the program has not read the current value yet).
)";

const char Speaker[] = R"(Usage: headsetctl speaker volume N|+N|-N
       headsetctl speaker mute|unmute|toggle

As 'mic' ("speaker mute toggle" too), for the system's default speaker.
)";

// Looked up under "profile". Exit status 8 is ExitProfile; exit status 7 for save, next and prev
// is ExitNeedsProgram.
const char Profile[] = R"(Usage: headsetctl profile list
       headsetctl profile apply NAME
       headsetctl profile save NAME
       headsetctl profile delete NAME
       headsetctl profile rename OLD NEW
       headsetctl profile next|prev

A profile is a named snapshot of everything the headset can be told again:
equalizer curve, sound environment, surround switch, rotation, channel levels
and speaker positions, noise cancellation and lighting. Each is one file,
$XDG_CONFIG_HOME/headset-companion/profiles/NAME.ini (~/.config/... by
default), in config.ini's format, so the program's Load also reads it.

  list            the saved profiles, one name per line, in name order
                  (--json: "profiles": [...])
  apply NAME      bring the headset to the profile: the whole equalizer curve,
                  the surround switch, noise cancellation and lighting, each
                  sent once
  save NAME       save the program's current settings as a profile
  delete NAME     delete a profile
  rename OLD NEW  rename a profile (refused when NEW is taken)
  next, prev      apply the profile after (before) the active one, in name
                  order, round at the ends; without an active profile, the
                  first (last) one

A name is 1 to 64 characters, without "/", control characters or a leading
".". While the program runs, every subcommand goes through it, and its window
and tray follow. Without it, list, apply, delete and rename work on the files
and the headset directly; save, next and prev need the program (exit status
7). A missing or damaged profile (the message names the file and the line)
gives exit status 8, and nothing is sent.
)";

// Looked up under "help", which is itself a topic, so "headsetctl help help" shows this text.
const char Help[] = R"(Usage: headsetctl help [COMMAND]
       headsetctl COMMAND --help

Show the overview, or the details of one command.
)";

// Maps each topic name to its text. The function-local static is built once, on the first call,
// and shared by isTopic and text; keys are lowercase and matching is exact.
const QMap<QString, const char *> &topicTexts()
{
    static const QMap<QString, const char *> texts = {
        {QStringLiteral("list"), List},
        {QStringLiteral("version"), Version},
        {QStringLiteral("eq"), Eq},
        {QStringLiteral("effect"), Effect},
        {QStringLiteral("surround"), Surround},
        {QStringLiteral("rotate"), Rotate},
        {QStringLiteral("enc"), Enc},
        {QStringLiteral("led"), Led},
        {QStringLiteral("apply"), Apply},
        {QStringLiteral("status"), Status},
        {QStringLiteral("watch"), Watch},
        {QStringLiteral("preset"), Preset},
        {QStringLiteral("level"), Level},
        {QStringLiteral("mic"), Mic},
        {QStringLiteral("speaker"), Speaker},
        {QStringLiteral("profile"), Profile},
        {QStringLiteral("help"), Help},
    };
    return texts;
}

} // namespace

// A separate list in its own order, not derived from the map; it names the same seventeen topics,
// and a new topic has to be added to both, since isTopic and text read only the map.
QStringList topics()
{
    return {QStringLiteral("list"),    QStringLiteral("version"),  QStringLiteral("eq"),
            QStringLiteral("effect"),  QStringLiteral("surround"), QStringLiteral("rotate"),
            QStringLiteral("enc"),     QStringLiteral("led"),      QStringLiteral("apply"),
            QStringLiteral("preset"),  QStringLiteral("level"),    QStringLiteral("mic"),
            QStringLiteral("speaker"), QStringLiteral("profile"),  QStringLiteral("status"),
            QStringLiteral("watch"),   QStringLiteral("help")};
}

// Exact, case-sensitive match against the map's keys: "eq" is a topic, "Eq" and an empty string
// are not.
bool isTopic(const QString &command)
{
    return topicTexts().contains(command);
}

QString text(const QString &topic)
{
    // value returns the overview for any key not in the map, so an empty or unknown topic never
    // yields an empty text; fromUtf8 decodes the chosen literal.
    return QString::fromUtf8(topicTexts().value(topic, Overview));
}

} // namespace HeadsetCtl::HelpText
