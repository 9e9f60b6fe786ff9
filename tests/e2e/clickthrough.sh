#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Clicks through every page and control of the real program under Xvfb with the virtual
# headset preloaded, and prints the decoded report log without times and process ids: run it
# on two builds and compare the outputs to see that every click sends the same bytes.
#
#   tests/e2e/clickthrough.sh PROGRAM VIRTUAL_HEADSET_SO OUT_LOG [DISPLAY_NUMBER]
#
# The rotation's position reports depend on how long the rotation runs; they are written to
# OUT_LOG.positions and left out of OUT_LOG.
set -eu
program=$1
headset=$2
out=$3
display=:${4:-157}

work=$(mktemp -d)
trap 'kill $app $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
cp "$program" "$work/headset-companion"
[ -d "$(dirname "$program")/translations" ] && cp -r "$(dirname "$program")/translations" "$work/"
cat > "$work/config.ini" <<'INI'
[Equalizer]
slider32Hz=3
slider64Hz=-2
slider125Hz=0
slider250Hz=1
slider500Hz=0
slider1000Hz=0
slider2000Hz=4
slider4000Hz=0
slider8000Hz=-5
slider16000Hz=2
[EqualizerSetting1]
slider32Hz=5
slider64Hz=5
slider125Hz=5
slider250Hz=0
slider500Hz=0
slider1000Hz=0
slider2000Hz=0
slider4000Hz=0
slider8000Hz=0
slider16000Hz=0
[EqualizerSetting2]
slider32Hz=-3
slider64Hz=0
slider125Hz=0
slider250Hz=0
slider500Hz=0
slider1000Hz=0
slider2000Hz=0
slider4000Hz=0
slider8000Hz=0
slider16000Hz=-7
[Effect]
currentEffect=livingRoomEffect
[7.1SoundSurround]
SoundSurroundSwitch=1
channleC=2
channleL=-1
INI

Xvfb "$display" -screen 0 1920x1080x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
sleep 1
export DISPLAY=$display
export QT_QPA_PLATFORM=xcb
export XDG_CONFIG_HOME=$work/xdg
export XDG_RUNTIME_DIR=$work/run
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
unset DBUS_SESSION_BUS_ADDRESS
export PULSE_SERVER=unix:$work/no-such-server
LD_PRELOAD=$headset VHS_LOG=$work/headset.log "$work/headset-companion" >"$work/stdout" 2>&1 &
app=$!

window=
for _ in $(seq 100); do
    window=$(xdotool search --all --onlyvisible --pid "$app" --name . 2>/dev/null | head -1 || true)
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no window" >&2; cat "$work/stdout" >&2; exit 1; }
sleep 1.5

# Window-relative positions: the main window's controls, and a page's (inside the stack at
# 10,230).
click() { # x y
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 0.4
}
page() { # x y inside the page
    click $(($1 + 10)) $(($2 + 230))
}
drag() { # x1 y1 x2 y2 inside the page
    xdotool mousemove --window "$window" $(($1 + 10)) $(($2 + 230)) mousedown 1
    sleep 0.2
    xdotool mousemove --window "$window" $(($3 + 10)) $(($4 + 230))
    sleep 0.2
    xdotool mouseup 1
    sleep 0.4
}
key() { # a key to the focused dialog
    xdotool key "$1"
    sleep 0.4
}
mark() { echo "---- $*" >> "$work/headset.log"; }

mark equalizer page
click 915 170
page 135 110   # preset 1
page 135 210   # preset 2
page 135 300   # reset
for x in 330 400 470 540 610 680 750 820 890 960; do
    page $x 100  # above the handle: a page step up
    page $x 400  # below it: a page step down
done
drag 330 250 330 120
mark effect page
click 405 170
for y in 88 151 214 277 340 88; do page 130 $y; done
mark equalizer page again
click 915 170
page 540 120
page 135 110   # preset 1 again
mark surround page
click 145 170
page 155 80    # surround on
page 155 140   # counter-clockwise
page 155 200   # clockwise
page 155 80    # surround off
page 155 80    # surround on
page 155 260   # reset
page 155 320   # ENC on
page 155 380   # ENC off
page 155 320   # ENC on
page 80 440    # drag adjust
page 1049 458  # +
page 899 458   # -
for y in 61 109 157 205 253 301 349 397; do page 900 $y; done
page 155 200   # clockwise
page 155 80    # surround off
page 155 260   # reset: the speakers back on their start ring, so that the save is repeatable
mark microphone page
click 655 170
page 190 435
page 370 435
page 741 435
page 921 435
mark lighting page
click 1120 170
page 330 156   # single colour
page 330 261   # breathing
page 600 261   # slider step while breathing
page 330 366   # single-colour breathing
page 700 366   # slider step while single-colour breathing
page 525 156   # pick a colour: the picker is cancelled
key Escape
page 525 366   # pick the breathing colour: cancelled
key Escape
mark save
click 515 75
key Return
mark effect page last
click 405 170
page 130 151
sleep 0.5

kill $app
wait $app 2>/dev/null || true
sed -E 's/^ *[0-9.]+ +pid [0-9]+ +//' "$work/headset.log" \
    | grep -v '^virtual headset ready' > "$work/decoded"
# A position report comes with the worker's open and close of the headset before it.
python3 - "$work/decoded" "$out" <<'PY'
import sys
lines = open(sys.argv[1]).read().splitlines()
kept, positions = [], []
for line in lines:
    if line.startswith('rotation position'):
        positions.append(line)
        if len(kept) >= 2 and kept[-2].startswith('hid_open') and kept[-1].startswith('closed'):
            del kept[-2:]
        continue
    kept.append(line)
open(sys.argv[2], 'w').write('\n'.join(kept) + '\n')
open(sys.argv[2] + '.positions', 'w').write('\n'.join(positions) + '\n')
PY
cp "$work/config.ini" "$out.config.ini"
