#!/usr/bin/env bash
# A file far larger than any the program writes, end to end on an X server of its own: the record
# file SOURCE\history.dat of a seeded application folder grown to 6 GB by truncate (sparse, so it
# costs no disk: its records, then zeros without a line end).
#   huge-files.sh <veldoran> <veldoran-screen-probe>
# 1. SIGTERM 1.5 s after the launch, while the start reads the file, ends the program within 5 s.
# 2. The start keeps to bounded memory: 4 s after the launch (the time in which a reader that held
#    the whole line grew by gigabytes) its peak lies less than 200 MB above a normal start's
#    whole run; SIGTERM then ends it within 5 s.
# Every wait polls for its condition and gives up after a bound; a sanitizer build's report fails.
set -euo pipefail

program=$1
probe=$2
wm=none
source "$(dirname "${BASH_SOURCE[0]}")/e2e-support.sh"
start_x

peak_kb() { awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status"; }

# ends_within <what> <seconds>: the program ends within the bound, by the normal end (exit 0) or,
# when the start had not come to its event loop, by the signal's own action; no sanitizer report.
ends_within() {
    local what=$1 status=0
    patience=$2 wait_for "the program to end ($what)" ended
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || [ "$status" -eq $((128 + 15)) ] || fail "$what: exit status $status"
    no_sanitizer_report || fail "$what: a sanitizer report"
}

# A normal start seeds the application folder; its peak is the measure.
start_program seeded
normal_kb=$(peak_kb)
kill -TERM "$pid"
expect_clean_end "the normal start" 5
[ -f "$VELDORAN_HOME/SOURCE/history.dat" ] || fail "the seeded folder has no SOURCE/history.dat"
truncate -s 6G "$VELDORAN_HOME/SOURCE/history.dat"

# ---- 1. SIGTERM during the start
launch
sleep 1.5
kill -0 "$pid" 2>/dev/null || fail "the start over the 6 GB record file ended by itself"
kill -TERM "$pid"
ends_within "SIGTERM 1.5 s into the start over a 6 GB record file" 5

# ---- 2. Bounded memory
launch
sleep 4
kill -0 "$pid" 2>/dev/null || fail "the start over the 6 GB record file ended by itself"
huge_kb=$(peak_kb)
echo "peak: normal start ${normal_kb} kB, over the 6 GB record file ${huge_kb} kB"
((huge_kb < normal_kb + 200 * 1024)) || fail "the start over the 6 GB record file peaked at ${huge_kb} kB (a normal one at ${normal_kb} kB)"
kill -TERM "$pid"
ends_within "SIGTERM 4 s into the start over a 6 GB record file" 5

echo "end to end: huge files passed"
