#!/usr/bin/env bash
# A long command ended by a logout or a closed terminal, end to end on an X server of its own with
# a window manager: the built program driven with real X events.
#   long-commands.sh <veldoran> <veldoran-screen-probe>
# 湖沼 ticked in 地図の表示仕様 (Ctrl+A, tab 地図, OK), then ﾏｯﾋﾟﾝｸﾞ > 水深中間ﾌｧｲﾙ >
# 作成(中～西日本周辺) over a depth folder that keeps the build busy for a long while after its
# first file; SIGTERM, and SIGHUP, once that file is written: the program ends within 5 s with
# exit 0 and the settings written, 湖沼 among them, and every intermediate depth file whole, none
# half-written.
# Every wait polls for its condition and gives up after a bound; a sanitizer build's report fails.
set -euo pipefail

program=$1
probe=$2
wm=openbox
source "$(dirname "${BASH_SOURCE[0]}")/e2e-support.sh"
start_x
start_wm

# The depth folder of the middle seas: around their first block (29-32 N, 127-130 E) the bundled
# soundings moved to each square, so the build writes its first files at once; every other square
# holds one large file of soundings (hard links of one file, which costs its size once), so the
# build goes on reading for far longer than an ending may take.
depth=$work/depth
mkdir -p "$depth"
bundled=$(dirname "$program")/data/DEPTH
filler=$work/soundings.txt
for _ in $(seq 20); do cat "$bundled/DP34_134.txt"; done >"$filler"
for latitude in $(seq 29 38); do
    for longitude in $(seq 127 148); do
        name=$depth/DP${latitude}_${longitude}.txt
        if ((latitude <= 32 && longitude <= 130)); then
            source_latitude=$((34 + latitude % 2))
            source_longitude=$((134 + longitude % 3))
            awk -v dlat=$((latitude - source_latitude)) -v dlon=$((longitude - source_longitude)) \
                '{ printf "%s %.6f %.6f %s\r\n", $1, $2 + dlat, $3 + dlon, $4 }' \
                "$bundled/DP${source_latitude}_${source_longitude}.txt" >"$name"
        else
            ln "$filler" "$name"
        fi
    done
done

building() { compgen -G "$depth/SEAFLOOR/Sf*.dat"; }
lake_ticked() { grep -qx 'Lake=1' "$VELDORAN_PROFILE"; }

ended_during_the_build() {
    local ending=$1 file written=0 menus
    rm -rf "$depth/SEAFLOOR"
    run_folders "depth-$ending"
    mkdir -p "$(dirname "$VELDORAN_PROFILE")"
    printf '[System]\nSubmarine=%s\n' "$(setting_path "$depth/")" >"$VELDORAN_PROFILE"
    launch
    first_map

    # 地図の表示仕様: the tab 地図 by the arrow keys on the tabs, then 湖沼 by the focus order:
    # ポインタ座標, OK, ｷｬﾝｾﾙ, then the page's 地勢図の図郭, スケール, 県界, 北海道 支庁界, the three
    # colours, 湖沼.
    focus_main
    xdotool key ctrl+a
    wait_for "the map display dialog" window_named '地図の表示仕様'
    xdotool windowactivate --sync "$(window_named '地図の表示仕様')"
    xdotool key Right Right
    for _ in $(seq 11); do xdotool key Tab; done
    xdotool key space Return
    no_dialog() { ! window_named '地図の表示仕様'; }
    wait_for "the map display dialog to close" no_dialog
    wait_for "a steady picture" steady

    # ﾏｯﾋﾟﾝｸﾞ, its last menu but one, and that menu's third item.
    open_menu alt+m
    xdotool key Up Up
    menus=$(window_count)
    xdotool key Right
    wait_for "the depth file menu" more_windows_than "$menus"
    xdotool key Down Down Return
    wait_for "the build to write its first file" building
    kill -"$ending" "$pid"
    expect_clean_end "SIG$ending during the depth build" 5
    lake_ticked || fail "SIG$ending: 湖沼 was not written ($(grep -i '^Lake=' "$VELDORAN_PROFILE"))"
    for file in "$depth/SEAFLOOR"/* "$depth/SEAFLOOR"/.[!.]*; do
        [ -e "$file" ] || continue
        case $(basename "$file") in
            Sf*.dat) [ "$(stat -c %s "$file")" -eq 51200 ] || fail "SIG$ending: $file is not whole" ;;
            *) fail "SIG$ending: $(basename "$file") left in SEAFLOOR" ;;
        esac
        written=$((written + 1))
    done
    echo "depth build ended by SIG$ending after $written files"
}
ended_during_the_build TERM
ended_during_the_build HUP

echo "end to end: long commands passed"
