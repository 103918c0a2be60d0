#!/bin/sh
# Starts the program under a virtual X server and checks that its window
# appears with its caption, size and place; then ends it. Every wait is
# bounded. Usage: programa-xvfb.sh <path to Vendrilo>
set -u
programa=$1
[ -x "$programa" ] || { echo "no program: $programa" >&2; exit 1; }
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing" >&2; exit 1; }

unset QT_QPA_PLATFORM
exec timeout 90 xvfb-run -a -s "-screen 0 1280x800x24" sh -c '
    "$1" & pid=$!
    info=""
    i=0
    while [ $i -lt 100 ]; do
        info=$(xwininfo -name "Juego TOLVARA" 2>/dev/null) && break
        info=""
        sleep 0.1
        i=$((i + 1))
    done
    kill "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    if [ -z "$info" ]; then
        echo "the window \"Juego TOLVARA\" did not appear" >&2
        exit 1
    fi
    echo "$info"
    echo "$info" | grep -q "Width: 431" || { echo "wrong width" >&2; exit 1; }
    echo "$info" | grep -q "Absolute upper-left X:  312" || { echo "wrong left" >&2; exit 1; }
    echo "$info" | grep -q "Absolute upper-left Y:  60" || { echo "wrong top" >&2; exit 1; }
' sh "$programa"
