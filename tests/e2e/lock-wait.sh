#!/usr/bin/env bash
# A window that waits for another window's lock of a list, end to end on an X server of its own:
# the program shows a title of its data files, another process holds the catalogue's lock
# (SOURCE\BINDER.DAT) without end, and the user registers a point (ﾌｧｲﾙ > ﾃﾞｰﾀの登録, a click on the
# map, a name, OK). The registration waits a few seconds and then says that another window is
# writing; all that time the screen where the closed dialog stood shows the map again, as it was
# before the dialog opened, and nothing is written.
#   lock-wait.sh <veldoran> <veldoran-screen-probe> none|openbox
set -euo pipefail

program=$1
probe=$2
wm=$3
source "$(dirname "${BASH_SOURCE[0]}")/e2e-support.sh"
start_x
start_wm

# Two titles, the window on the second.
run_folders wait
cp -r "$(dirname "$program")/data/." "$VELDORAN_HOME/"
source_dir=$VELDORAN_HOME/SOURCE
printf 'HD(Hokkaido)\r\nHD(Kyoto)\r\n' >"$source_dir/BINDER.DAT"
: >"$source_dir/Source1.dat"
: >"$source_dir/Source2.dat"
mkdir -p "$(dirname "$VELDORAN_PROFILE")"
printf '[System]\nDataSouce=2\nDataFileTitle=HD(Kyoto)\n' >"$VELDORAN_PROFILE"
launch
first_map

# The holder is one process (the lock goes with it), its output none of the script's.
(exec 9<"$source_dir/BINDER.DAT" && flock -x 9 && exec sleep 600) >/dev/null 2>&1 &
holder=$!
pids+=("$holder")
held() { ! flock -n "$source_dir/BINDER.DAT" true; }
wait_for "the other process's lock" held

# ﾌｧｲﾙ > ﾃﾞｰﾀの登録 (the seventh item), then the pointer on the map where the point goes: the map
# as it is then, with the pointer's distance in the status line, is what the dialog covers.
open_menu alt+f
xdotool key Down Down Down Down Down Down Return
wait_for "the menu to close" menu_closed
xdotool mousemove --window "$win" 300 300
sleep 0.5
wait_for "a steady picture" steady
# The whole screen, in the screen's coordinates.
"$probe" grab 0 "$work/before.png"
before_windows=$(visible_windows | sort)
xdotool click 1
wait_for "the registration dialog" new_window_since "$before_windows"
dialog=$(comm -13 <(echo "$before_windows") <(visible_windows | sort) | head -1)
xdotool type "wait"
# OK, with the screen where the dialog stood watched until the message that another window is
# writing: a watch already running, so the program's wait of a few seconds is never raced by a
# process start, however busy the machine.
close_dialog_watched "$work/before.png" "$dialog" Return
message_shown() { [ "$(window_count)" -gt 1 ]; }
wait_for "the message that another window is writing" message_shown
expect_map_back_while_waiting "the registration waited"
[ "$watch_waited_ms" -ge 2000 ] ||
    fail "the message came $watch_waited_ms ms after the dialog closed: the registration did not wait for the lock"
[ ! -s "$source_dir/Source2.dat" ] || fail "a point was written while another window held the catalogue"

xdotool key Return
wait_for "the message to close" windows_exactly 1
kill "$holder"
echo "end to end: the map shown where the closed dialog stood while the registration waited ($wm, $watch_samples samples in $watch_waited_ms ms, the map back after $watch_map_back_ms ms, then at most $watch_worst_after of $watch_area pixels differing)"
