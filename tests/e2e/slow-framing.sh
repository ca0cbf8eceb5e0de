#!/usr/bin/env bash
# A dialog placed near the top of a 1024 x 768 screen opens whole under a window manager that
# frames windows in slow steps, as openbox does on a busy machine (veldoran-e2e-slow-framing-wm):
# the program does not act on the frame it measures while the manager is still building it (the
# title bar's height then seems to lie below the window, and a dialog moved by that measure ended
# with its title bar above the screen).
#   slow-framing.sh <veldoran-e2e-slow-framing-wm> <veldoran-e2e-slow-framing-probe> <veldoran-screen-probe>
set -euo pipefail

wm_program=$1
dialog_probe=$2
probe=$3
wm=none
screen_size=1024x768
source "$(dirname "${BASH_SOURCE[0]}")/e2e-support.sh"
start_x

"$wm_program" >"$work/wm.log" 2>&1 &
pids+=($!)
wait_for "the window manager" wm_named
area="0, 0, 1024, 736"
xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "$area"
run_folders slow-framing
status=0
VD_WORK_AREA=${area// /} timeout 120 "$dialog_probe" >"$work/dialog.log" 2>&1 || status=$?
cat "$work/dialog.log"
[ "$status" -eq 0 ] || fail "the dialog under a slowly framing window manager (exit status $status)"
echo "end to end: the dialog opened whole under a slowly framing window manager"
