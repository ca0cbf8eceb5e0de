#!/usr/bin/env bash
# A window that waits for another window's hold of a list, end to end on an X server of its own:
# the program shows a title of its data files, another process holds without end either the
# catalogue's lock (SOURCE\BINDER.DAT) or the journal of a deletion beside it (as a window does
# while it finishes its deletion), and the user registers a point (ﾌｧｲﾙ > ﾃﾞｰﾀの登録, a click on
# the map, a name, OK). The registration waits a few seconds and then says that another window is
# writing; all that time the screen where the closed dialog stood shows the map again, as it was
# before the dialog opened, and nothing is written.
#   lock-wait.sh <veldoran> <veldoran-screen-probe> none|openbox catalogue|journal
set -euo pipefail

program=$1
probe=$2
wm=$3
held_file=$4
source "$(dirname "${BASH_SOURCE[0]}")/e2e-support.sh"
start_x
start_wm

start_on_second_title wait

# The holder is one process (the lock goes with it), its output none of the script's. A journal
# held is one whose writing was cut short before any move: the window holding it is about to go on.
held_path=$source_dir/BINDER.DAT
if [ "$held_file" = journal ]; then
    held_path=$source_dir/.BINDER.DAT.deleting
    printf 'Veldoran deletion journal 3\n' >"$held_path"
fi
(exec 9<"$held_path" && flock -x 9 && exec sleep 600) >/dev/null 2>&1 &
holder=$!
pids+=("$holder")
held() { ! flock -n "$held_path" true; }
wait_for "the other process's hold of the $held_file" held

open_registration wait
# OK, with the screen where the dialog stood watched until the message that another window is
# writing: a watch already running, so the program's wait of a few seconds is never raced by a
# process start, however busy the machine.
close_dialog_watched "$work/before.png" "$dialog" Return
message_shown() { [ "$(window_count)" -gt 1 ]; }
wait_for "the message that another window is writing" message_shown
expect_map_back_while_waiting "the registration waited for the $held_file"
[ "$watch_waited_ms" -ge 2000 ] ||
    fail "the message came $watch_waited_ms ms after the dialog closed: the registration did not wait for the $held_file"
[ ! -s "$source_dir/Source2.dat" ] || fail "a point was written while another window held the $held_file"

xdotool key Return
wait_for "the message to close" windows_exactly 1
kill "$holder"
echo "end to end: the map shown where the closed dialog stood while the registration waited for the $held_file ($wm, $watch_samples samples in $watch_waited_ms ms, the map back after $watch_map_back_ms ms, then at most $watch_worst_after of $watch_area pixels differing)"
