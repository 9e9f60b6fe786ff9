// SPDX-License-Identifier: GPL-3.0-or-later
#include "headsetctl/helptext.h"

#include <QMap>

namespace HeadsetCtl::HelpText {
namespace {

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
  eq import FILE [--dry-run] fit a GraphicEQ, Equalizer APO or EasyEffects curve
                             to the ten bands and set it
  eq export [--format apo|graphiceq] [FILE|-]
                             write the current curve (standard output: -)
  effect NAME                sound environment: theater, bathroom, outdoor,
                             livingroom or none
  surround on|off            switch the 7.1 virtual surround on or off
  rotate cw|ccw              press a surround rotation button
  enc on|off                 switch the microphone noise cancellation (ENC)
  led single RRGGBB          light the LED in one colour
  led breath P               multi-colour breathing, P = slider value 50..255
  led breath-single P RRGGBB single-colour breathing, P = slider value 40..255
  apply FILE                 send the equalizer and effect saved in a config.ini
  status                     every setting the running program knows
  watch                      one JSON line per change, until interrupted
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

Examples:
  headsetctl eq 4 3 1 0 0 0 1 2 3 3
  headsetctl effect theater
  headsetctl led single ff8800
  headsetctl apply ~/.config/headset-companion/config.ini
  headsetctl list --json
  headsetctl watch
)";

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

const char Version[] = R"(Usage: headsetctl version [--json]

Ask the headset for its hardware version (the query 4E 30 80 18 01 00) and print
what the program makes of the answer: the last 17 characters of the reply's text
(the text ending at the reply's first zero byte).

--json adds "version": "..." and "reply": "..." to the status object, "reply"
being the whole text.

Exit status 5 when the query cannot be written or the headset does not answer.
)";

const char Eq[] = R"(Usage: headsetctl eq G1 G2 G3 G4 G5 G6 G7 G8 G9 G10

Set the equalizer: ten gains in dB, whole numbers from -12 to 12, for the bands
32, 64, 125, 250, 500, 1000, 2000, 4000, 8000 and 16000 Hz, in that order. The
headset gets the complete ten-band equalizer, exactly as when a slider of the
program's equalizer page moves to these values.

Example: headsetctl eq -2 0 2 4 4 2 0 0 -2 -4

       headsetctl eq import FILE [--dry-run]

Read a headphone correction curve and fit it to the ten bands: AutoEq's and
Equalizer APO's GraphicEQ line, Equalizer APO's parametric filters (PK, LSC,
HSC; AutoEq's ParametricEQ and FixedBandEQ files) or an EasyEffects output
preset. Prints the ten gains and the residual, the RMS distance in dB between
the curve and the bands over 20 Hz to 20 kHz once the overall level is set
aside, then sets the gains as one whole curve. --dry-run only prints them.
Filters the bands cannot follow (low-pass, high-pass, notch, ...) are named on
standard error and left out.

       headsetctl eq export [--format apo|graphiceq] [FILE|-]

Write the current curve (the running program's, else the one its config.ini
holds) as Equalizer APO filters (the default: ten PK filters at the band
centres, Q 1.41, behind a preamp of minus the highest gain) or as a GraphicEQ
line on AutoEq's 127 frequencies. Without FILE, or with -, on standard output.
)";

const char Effect[] = R"(Usage: headsetctl effect theater|bathroom|outdoor|livingroom|none

Choose a sound environment, as the buttons of the program's effect page do. Each
is a fixed equalizer curve and replaces the one set with 'eq' (the last one sent
is in force):
  theater      +8 dB on the six lower bands, 0 above
  bathroom     -12 dB on every band
  outdoor      -6 0 -4 -6 0 7 12 10 12 12
  livingroom   +7 dB on every band
  none         0 dB on every band (flat)
)";

const char Surround[] = R"(Usage: headsetctl surround on|off

Switch the 7.1 virtual surround on or off. The program's button toggles; here
you say which, and the report for that state is sent.
)";

const char Rotate[] = R"(Usage: headsetctl rotate cw|ccw

Press the clockwise (cw) or counter-clockwise (ccw) surround rotation button.
Both buttons send the same report; in the program the direction only decides
which way the rotation position it sends every 3 seconds afterwards counts, and
headsetctl sends no such position reports.
)";

const char Enc[] = R"(Usage: headsetctl enc on|off

Switch the microphone's noise cancellation (the "ENC ON" and "ENC OFF" buttons).
)";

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

const char Watch[] = R"(Usage: headsetctl watch

Print the settings of the running Headset Companion as one line of JSON (the
members of 'status --json', and "changed": the names of the members that
changed), then one such line after every change, whatever made it: the window,
another headsetctl, the headset plugged in or out, another mixer changing the
volume. Runs until interrupted; the input a status-bar module reads.

When the program quits, a line with "running": false follows; when it starts
again, its settings follow. Exit status 6 when the session bus cannot be
reached.
)";

const char Help[] = R"(Usage: headsetctl help [COMMAND]
       headsetctl COMMAND --help

Show the overview, or the details of one command.
)";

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
        {QStringLiteral("help"), Help},
    };
    return texts;
}

} // namespace

QStringList topics()
{
    return {QStringLiteral("list"),   QStringLiteral("version"),  QStringLiteral("eq"),
            QStringLiteral("effect"), QStringLiteral("surround"), QStringLiteral("rotate"),
            QStringLiteral("enc"),    QStringLiteral("led"),      QStringLiteral("apply"),
            QStringLiteral("status"), QStringLiteral("watch"),    QStringLiteral("help")};
}

bool isTopic(const QString &command)
{
    return topicTexts().contains(command);
}

QString text(const QString &topic)
{
    return QString::fromUtf8(topicTexts().value(topic, Overview));
}

} // namespace HeadsetCtl::HelpText
