#!/usr/bin/env bash
# A start beside another window's saves, end to end on an X server of its own: the built program
# starts while another process writes replacements (it holds their temporary files, in the
# application folder and in a folder inside it, as a writer does from creation to rename). Those
# stay; the temporary files that no process holds (a killed save's) go; the run ends cleanly.
#   live-replacements.sh <veldoran> <veldoran-screen-probe>
set -euo pipefail

program=$1
probe=$2
wm=none
source "$(dirname "${BASH_SOURCE[0]}")/e2e-support.sh"
start_x

run_folders live-replacements
mkdir -p "$VELDORAN_HOME/PALETTE"
held=("$VELDORAN_HOME/.DddPFile.dat.0123456789abcdef.tmp" "$VELDORAN_HOME/PALETTE/.PALETTE.DAT.fedcba9876543210.tmp")
left=("$VELDORAN_HOME/.BINDER.DAT.00112233445566aa.tmp" "$VELDORAN_HOME/PALETTE/.PLTTFILE.DAT.aabbccddeeff0011.tmp")
for file in "${held[@]}" "${left[@]}"; do
    echo "half a file" >"$file"
done
(
    exec 7<>"${held[0]}" 8<>"${held[1]}"
    flock -x 7
    flock -x 8
    : >"$work/held"
    exec sleep 600
) &
pids+=($!)
wait_for "the other writer's locks" test -f "$work/held"

launch
first_map
for file in "${held[@]}"; do
    [ "$(cat "$file")" = "half a file" ] || fail "the start removed another window's live $file"
done
for file in "${left[@]}"; do
    [ ! -e "$file" ] || fail "the start left $file"
done
kill -TERM "$pid"
expect_clean_end "SIGTERM after a start beside another window's saves" 5

echo "end to end: live replacements passed"
