#!/usr/bin/env bash
# The window the program opens with on a start desktop (app/shell/StartWindow.h), on an X server of
# its own with openbox: the main window stands where the start window says and is as large, so the
# view's client that the sample data's labels and the label tests are measured in is the one a
# user's first maps are drawn in.
#   start-window.sh <veldoran> <veldoran-screen-probe> <veldoran-e2e-start-window> <width>x<height>
set -euo pipefail

program=$1
probe=$2
geometry=$3
screen_size=$4
wm=openbox
source "$(dirname "${BASH_SOURCE[0]}")/e2e-support.sh"
start_x
start_wm

expected=$("$geometry" "$screen_size") || fail "no start desktop of $screen_size"
start_program start
# The window manager places the frame in steps and the program places it again once framed: the
# window's last place is the one that counts.
placed() {
    local info
    info=$(xwininfo -id "$win")
    [ "$(awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF} /Width:/ {w=$NF}
              /Height:/ {h=$NF} END {print x, y, w, h}' <<<"$info")" = "$expected" ]
}
patience=20 wait_for "the main window at $expected (x y width height)" placed
echo "start-window: the main window opens at $expected on $screen_size"
