#!/usr/bin/env bash
# Every dialog a user opens from the menus and the accelerator keys opens whole on the screen, its
# title bar and borders counted, from a main window at the top of the screen and at its bottom
# (veldoran-e2e-dialog-placement runs the program and walks its commands). On an X server of its
# own; the 1024 x 768 screen has a desktop panel of 32 pixels along its bottom. With openbox, the
# window manager takes the panel's strut from the work area and frames the windows with title bars
# in a large font, taller than a dialog used to leave room for (openbox itself keeps the top of a
# dialog it maps on the screen); without a window manager nothing moves a window the program
# placed, and the test publishes the work area on the root window as a desktop does.
#   dialog-placement.sh <veldoran> <veldoran-e2e-dialog-placement> <veldoran-screen-probe> <width>x<height> none|openbox
# <veldoran> is the built program: its bundled data seeds each run's application folder.
set -euo pipefail

program=$1
walk=$2
probe=$3
screen_size=$4
wm=$5
wm_config=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/openbox-large-titles.xml
source "$(dirname "${BASH_SOURCE[0]}")/e2e-support.sh"
start_x

width=${screen_size%x*}
height=${screen_size#*x}
panel=0
if [ "$width" -le 1024 ]; then
    panel=32
    "$probe" panel "$panel" >/dev/null 2>&1 &
    pids+=($!)
    panel_shown() { xdotool search --onlyvisible --name veldoran-panel | grep -q .; }
    wait_for "the panel" panel_shown
fi
# Started after the panel, the window manager takes its strut as it manages the windows it finds.
start_wm
area="0, 0, $width, $((height - panel))"
[ "$wm" = openbox ] || xprop -root -f _NET_WORKAREA 32c -set _NET_WORKAREA "$area"
work_area_set() { xprop -root _NET_WORKAREA | grep -q "= $area\(,\|$\)"; }
wait_for "the work area less the panel" work_area_set

# A fresh program for each place of the main window, so both walks meet the same states.
failed=()
for placement in top bottom; do
    run_folders "$placement"
    cp -r "$(dirname "$program")/data/." "$VELDORAN_HOME/"
    status=0
    VD_WORK_AREA=${area// /} VD_MAIN_WINDOW=$placement timeout 270 "$walk" >"$work/walk-$placement.log" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        sed 's/^/  /' "$work/walk-$placement.log" >&2
        failed+=("the main window at the $placement (exit status $status)")
    fi
    grep -E '^([0-9]+ dialogs measured|greyed)' "$work/walk-$placement.log" || true
done
[ ${#failed[@]} -eq 0 ] || fail "dialogs on the $screen_size screen ($wm): ${failed[*]}"
echo "end to end: every dialog inside the work area of the $screen_size screen ($wm)"
