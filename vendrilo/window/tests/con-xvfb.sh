#!/bin/sh
# Runs a test program on a virtual X server with the openbox window manager,
# so that windows and boxes get frames and placement as on a desktop. Every
# wait is bounded. Usage: con-xvfb.sh <program> [arguments...]
set -u
command -v xvfb-run >/dev/null || { echo "xvfb-run is missing" >&2; exit 1; }
command -v openbox >/dev/null || { echo "openbox is missing" >&2; exit 1; }
command -v xprop >/dev/null || { echo "xprop is missing" >&2; exit 1; }

unset QT_QPA_PLATFORM
exec timeout 280 xvfb-run -a -s "-screen 0 1280x1024x24" sh -c '
    openbox --sm-disable >/dev/null 2>&1 & wm=$!
    i=0
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
        i=$((i + 1))
        if [ $i -ge 100 ]; then
            echo "openbox did not start" >&2
            kill "$wm" 2>/dev/null
            exit 1
        fi
        sleep 0.1
    done
    QT_QPA_PLATFORM=xcb "$@"
    rc=$?
    kill "$wm" 2>/dev/null
    wait "$wm" 2>/dev/null
    exit $rc
' sh "$@"
