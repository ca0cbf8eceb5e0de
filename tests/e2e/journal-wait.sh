#!/usr/bin/env bash
# A window that waits for the journal of another window's deletion, end to end on an X server of
# its own: the program shows a title of its data files, the catalogue (SOURCE\BINDER.DAT) is free,
# but another process holds the journal of a deletion beside it (as a window does while it
# finishes its deletion), and the user registers a point (ﾌｧｲﾙ > ﾃﾞｰﾀの登録, a click on the map, a
# name, OK). While the registration waits, the screen where the closed dialog stood shows the map
# again, as it was before the dialog opened.
#
# The test never races the program's bound on the wait: the journal stays held until the screen
# has been sampled, and is let go then. The registration then goes on and writes its point, which
# tells that the sample was taken while it waited; where the program gave up first (a machine too
# slow to sample within its bound) it says that another window is writing, the sample tells
# nothing, and the registration is made again.
#   journal-wait.sh <veldoran> <veldoran-screen-probe> none|openbox
set -euo pipefail

program=$1
probe=$2
wm=$3
source "$(dirname "${BASH_SOURCE[0]}")/e2e-support.sh"
start_x
start_wm

start_on_second_title journal
journal=$source_dir/.BINDER.DAT.deleting

message_shown() { [ "$(window_count)" -gt 1 ]; }
points() { wc -l <"$source_dir/Source2.dat"; }

# hold_journal: a journal whose writing was cut short before any move (the window that holds it
# is about to go on); settled, it goes without a word. The holder is one process: the lock goes
# with it.
hold_journal() {
    printf 'Veldoran deletion journal 3\n' >"$journal"
    (exec 9<"$journal" && flock -x 9 && exec sleep 600) >/dev/null 2>&1 &
    holder=$!
    pids+=("$holder")
    held() { ! flock -n "$journal" true; }
    wait_for "the other process's hold of the journal" held
}

worst=""
for attempt in 1 2 3; do
    hold_journal
    before_points=$(points)
    open_registration "wait$attempt"
    xdotool key Return
    dialog_gone() { ! visible_windows | grep -qx "$dialog"; }
    wait_for "the dialog to close" dialog_gone
    grab_screen waiting
    kill "$holder"
    wait "$holder" 2>/dev/null || true
    written() { [ "$(points)" -gt "$before_points" ]; }
    ended_wait() { written || message_shown; }
    wait_for "the registration to end its wait" ended_wait
    if written && ! message_shown; then
        differing=$("$probe" differ "$work/before.png" "$work/waiting.png" "$dx" "$dy" "$dw" "$dh")
        worst=$differing
        area=$((dw * dh))
        break
    fi
    # The program gave up before the journal was let go: what the sample shows is not the wait's.
    echo "attempt $attempt: the program's wait ended before the screen was sampled" >&2
    xdotool key Return
    wait_for "the message to close" windows_exactly 1
done
[ -n "$worst" ] || fail "the screen was never sampled while the registration waited"
[ ! -e "$journal" ] || fail "the journal let go was not settled"
# The map under the dialog as before, but for a stray pixel or two.
[ "$worst" -le $((area / 100)) ] ||
    fail "the closed dialog stayed on the map while the registration waited for the journal ($worst of its $area pixels differ)"
echo "end to end: the map shown where the closed dialog stood while the registration waited for the journal ($wm, at most $worst of $area pixels differing)"
