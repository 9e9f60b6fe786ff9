#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program on a private accessibility bus (scripts/accessibility-test-bus) with the
# virtual headset, and walks its tree with atspi_tree.py.
#
#   atspi-tree.sh PROGRAM WALKER [walker options]
#
# Exits 77 (skipped) when Xvfb, at-spi2-core or pyatspi is missing, unless CI is set: a test
# that cannot run there is a failure.
set -uo pipefail

program=$(readlink -f "$1")
walker=$(readlink -f "$2")
shift 2
source_dir=${HC_SOURCE_DIR:-$(cd "$(dirname "$0")/../.." && pwd)}

skip() {
    echo "accessibility tree: $*" >&2
    if [ -n "${CI:-}" ]; then
        exit 1
    fi
    exit 77
}

/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi is missing"

work=$(mktemp -d /tmp/hc-atspi.XXXXXX)
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    "$source_dir/scripts/accessibility-test-bus" stop "$work/bus"
    rm -rf "$work"
}
trap cleanup EXIT

env_lines=$("$source_dir/scripts/accessibility-test-bus" start "$work/bus")
status=$?
if [ "$status" -eq 77 ]; then
    skip "the accessibility services are not installed"
elif [ "$status" -ne 0 ]; then
    echo "accessibility tree: the accessibility services did not start" >&2
    exit 1
fi
while IFS= read -r line; do
    export "${line?}"
done <<<"$env_lines"

virtual_headset=${HC_VIRTUAL_HEADSET:-$(dirname "$program")/../tools/virtual-headset/libvirtual_headset.so}
mkdir -p "$work/home" "$work/config" "$work/run"
chmod 700 "$work/run"
(
    cd "$work/home" || exit 1
    export HOME=$work/home XDG_CONFIG_HOME=$work/config XDG_RUNTIME_DIR=$work/run
    export LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
    export PULSE_SERVER=unix:$work/no-sound-server
    # In a sanitizer build the preloaded headset comes before ASan's runtime; it does not
    # replace the allocator, so the order does not matter to it.
    [ -f "$virtual_headset" ] && export LD_PRELOAD=$virtual_headset VHS_LOG=$work/headset.log \
        ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0
    exec "$program"
) >"$work/program.log" 2>&1 &
program_pid=$!

/usr/bin/python3 "$walker" "$@"
result=$?
if [ "$result" -ne 0 ]; then
    echo "--- program log" >&2
    tail -n 30 "$work/program.log" >&2
fi
exit "$result"
