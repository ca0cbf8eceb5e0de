#!/usr/bin/env bash
# Runs that could hang or lose the session, end to end on an X server of their own with a window
# manager: the built program driven with real X events and ended by signals or the close box.
#   reliability.sh <veldoran> <veldoran-screen-probe> <veldoran-e2e-boundary-sources> <veldoran-convert-boundaries>
# 1. A profile that cannot be used (its folder is a file; it is a FIFO): the message that names it
#    is on screen before the main window, and SIGTERM ends the run within 5 s with exit 0; the
#    FIFO is left as it was. A profile that cannot be written when the run ends (no file may grow:
#    a file-size limit of 0, as on a full disk): after the map was moved SIGTERM ends the run
#    within 5 s with exit 0, the message naming the profile on stderr, the old file byte for byte.
# 2. A data file that is a FIFO: the statistics map of 都道府県別データ (Ctrl+Y) over 県別人口.DAT,
#    the sea-floor tint (Ctrl+O) and 地図再表示 over an intermediate depth file: each returns and
#    SIGTERM ends the run within 5 s with the settings written.
# 3. A long 行政界・海岸線変換 (60 n03 files, another coastline folder typed) ended by SIGTERM and by
#    the close box while it runs: exit 0 within 5 s, no window shown meanwhile (the coastline
#    question), the settings written with the municipality and coastline folders they named
#    before, every output written whole (as the converter writes it) and none left half-written,
#    not even the one a killed conversion had left there. The program is held still (SIGSTOP)
#    from its first output until the ending is sent, so the ending meets most files still to
#    convert however busy the machine is.
# 4. The same conversion whose municipality half has finished, ended by SIGTERM and by the close
#    box while the coastline files (60 c23 files) are converted: exit 0 within 5 s, the coastline
#    folder the settings named before still named and its files as they were, the municipality
#    folder converted whole named, every coastline output written whole and none half-written.
# Every wait polls for its condition and gives up after a bound; a sanitizer build's report fails.
set -euo pipefail

program=$1
probe=$2
make_sources=$3
converter=$4
wm=openbox
source "$(dirname "${BASH_SOURCE[0]}")/e2e-support.sh"
start_x
start_wm

# ---- 1. A profile that cannot be used
any_window() { visible_windows | grep -q .; }
profile_unusable() {
    local what=$1
    launch
    wait_for "the message about the profile ($what)" any_window
    grep -q "設定ファイル「$VELDORAN_PROFILE」" "$work/program.log" || fail "$what: the message does not name the profile"
    map_window >/dev/null && fail "$what: the main window came before the message"
    kill -TERM "$pid"
    expect_end "SIGTERM at the message about the profile ($what)" 5
}

run_folders blocked
mkdir -p "$run/config"
echo "a file where the profile's folder should be" >"$run/config/Lxo"
profile_unusable "its folder is a file"

run_folders fifo
mkdir -p "$(dirname "$VELDORAN_PROFILE")"
mkfifo "$VELDORAN_PROFILE"
profile_unusable "a FIFO"
[ -p "$VELDORAN_PROFILE" ] || fail "the FIFO profile was replaced"

# A profile that cannot be written at the end.
# A first run seeds the application folder and writes the settings; the second may make no file
# grow. Its output goes through a pipe, which the limit does not bind.
start_program unwritable-at-end
kill -TERM "$pid"
expect_clean_end "the run that writes the settings" 5
cp "$VELDORAN_PROFILE" "$work/settings-before"
(
    trap '' XFSZ
    ulimit -f 0
    exec "$program"
) > >(cat >"$work/program.log") 2>&1 &
pid=$!
pids+=("$pid")
wait_for "the first map" map_window
win=$(map_window)
wait_for "a steady picture" steady
title=$(xdotool getwindowname "$win")
focus_main
xdotool key Right
wait_for "the right arrow to move the map" title_is_not "$title"
kill -TERM "$pid"
expect_end "SIGTERM at the message about the settings it could not write" 5
settings_told() { grep -q "設定ファイル「$VELDORAN_PROFILE」に書き込めません" "$work/program.log"; }
wait_for "the message on stderr" settings_told
cmp -s "$VELDORAN_PROFILE" "$work/settings-before" || fail "the settings file was changed"

# ---- 2. Data files that are FIFOs
# The statistics dialog: 表示 ticked, the second set of the list (県別人口.DAT) chosen: the set
# cannot be read, so a message names it at once and the set chosen before stays; then OK.
run_folders statistics
mkdir -p "$VELDORAN_HOME/MAPELMNT"
mkfifo "$VELDORAN_HOME/MAPELMNT/県別人口.DAT"
launch
wait_for "the first map" map_window
win=$(map_window)
wait_for "a steady picture" steady
focus_main
xdotool key ctrl+y
wait_for "the statistics dialog" window_named '都道府県別データ表示'
xdotool windowactivate --sync "$(window_named '都道府県別データ表示')"
xdotool key space Tab
dialog_only=$(visible_windows | sort)
xdotool key alt+Down
wait_for "the list of data sets" new_window_since "$dialog_only"
xdotool key Down Return
statistics_windows() { xdotool search --all --onlyvisible --pid "$pid" --name '都道府県別データ表示' 2>/dev/null | wc -l; }
message_shown() { [ "$(statistics_windows)" -ge 2 ]; }
wait_for "the message naming the unreadable set" message_shown
xdotool key Return
back_to_dialog() { [ "$(visible_windows | sort)" = "$dialog_only" ]; }
wait_for "the message to close" back_to_dialog
xdotool key Return
dialog_closed() { [ "$(statistics_windows)" -eq 0 ]; }
wait_for "the statistics dialog to close" dialog_closed
wait_for "a steady picture" steady
kill -TERM "$pid"
expect_clean_end "SIGTERM after the statistics map over a FIFO" 5

# The sea-floor tint of the start sheet over a FIFO in place of an intermediate depth file; the
# depth folder is the one the settings name, so the dialog opens with the layer on.
run_folders depth
mkdir -p "$VELDORAN_HOME/DEPTH/SEAFLOOR" "$(dirname "$VELDORAN_PROFILE")"
mkfifo "$VELDORAN_HOME/DEPTH/SEAFLOOR/Sf5235.dat"
printf '[System]\nSubmarine=%s\n' "$(setting_path "$VELDORAN_HOME/DEPTH/")" >"$VELDORAN_PROFILE"
launch
wait_for "the first map" map_window
win=$(map_window)
wait_for "a steady picture" steady
focus_main
xdotool key ctrl+o
wait_for "the sea-floor dialog" window_named '海底地形'
xdotool key Return
no_sea_floor_dialog() { ! window_named '海底地形'; }
wait_for "the sea-floor dialog to close" no_sea_floor_dialog
wait_for "a steady picture" steady
redisplay
kill -TERM "$pid"
expect_clean_end "SIGTERM after the depth tint and 地図再表示 over a FIFO" 5

# ---- 3. A long conversion ended while it runs
# The sources, and what the converter writes of them: each output the program leaves must be
# that file, byte for byte.
sources=$work/n03
"$make_sources" "$sources" 60 2000
"$converter" "$sources" n03 >/dev/null
mv "$sources/CityPlgn" "$work/converted"

# A run whose settings name the municipality and coastline folders given, started up to its first
# map; the settings' two lines are in $municipality_folder and $coastline_folder.
start_with_folders() {
    run_folders "$1"
    mkdir -p "$(dirname "$VELDORAN_PROFILE")"
    municipality_folder="CityBorderDir=$(setting_path "$2")"
    coastline_folder="CoastlineDir=$(setting_path "$3")"
    printf '[System]\n%s\n%s\n' "$municipality_folder" "$coastline_folder" >"$VELDORAN_PROFILE"
    launch
    first_map
}
# ﾏｯﾋﾟﾝｸﾞ > 行政界・海岸線変換..., its last item; the two folders typed into the dialog, OK.
convert_folders() {
    open_menu alt+m
    xdotool key Up Return
    wait_for "the conversion dialog" window_named '行政界・海岸線変換'
    xdotool key ctrl+a
    xdotool type --delay 2 "$(windows_path "$1")"
    xdotool key Tab Tab ctrl+a
    xdotool type --delay 2 "$(windows_path "$2")"
    xdotool key Return
}
# outputs_whole <ending> <output folder> <name pattern> <folder of the converter's outputs>: every
# file of the output folder is an output as the converter writes it, byte for byte, and no other
# (no temporary) is there; their count in $outputs.
outputs_whole() {
    local output
    outputs=0
    shopt -s nullglob dotglob
    for output in "$2"/*; do
        case $(basename "$output") in
            $3) cmp -s "$output" "$4/$(basename "$output")" || fail "$1: $output is not whole" ;;
            *) fail "$1: $(basename "$output") left in $(basename "$2")" ;;
        esac
        outputs=$((outputs + 1))
    done
    shopt -u nullglob dotglob
}

# A conversion of the 60 files takes about a second, less than the steps between its first output
# and the ending may take on a busy machine: the program is held still as its first output comes,
# so the ending comes with most files still to convert, and goes on once the ending is sent (the
# signal, or the close message, waits for it).
# hold_when <what> <command...>: polls without a pause or a process started, so the moment the
# command succeeds is not missed by much, then holds the program; bounded as wait_for is.
hold_when() {
    local what=$1 end=$((SECONDS + patience))
    shift
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < end)) || fail "timed out waiting for: $what"
    done
    kill -STOP "$pid"
}
# end_held_program <TERM|close>: the ending sent to the program held, which then goes on.
end_held_program() {
    case $1 in
        close) "$probe" close "$win" ;;
        *) kill -"$1" "$pid" ;;
    esac
    kill -CONT "$pid"
}

# The folders typed, OK, はい. The settings name a municipality and a coastline folder of their own,
# which a stopped conversion must leave named; the output folder holds what a killed conversion
# left half-written, which goes. The windows the window manager takes on are recorded from the
# ending on: none may be added.
converting() { compgen -G "$sources/CityPlgn/Pg001_*.dat"; }
client_ids() { grep -o '0x[0-9a-f]*' | sort -u; }
long_conversion() {
    local ending=$1 spy shown
    rm -rf "$sources/CityPlgn"
    mkdir "$sources/CityPlgn"
    echo "half a file" >"$sources/CityPlgn/.Pg001_00.dat.0123456789abcdef.tmp"
    mkdir -p "$work/municipal/CityPlgn" "$work/coast" "$work/c23"
    start_with_folders "conversion-$ending" "$work/municipal/" "$work/coast/"
    convert_folders "$sources/" "$work/c23/"
    wait_for "the question" window_named '^Veldoran$'
    xdotool key Return
    hold_when "the conversion to begin" converting
    wait_for "the question to go" bash -c "! xdotool search --all --onlyvisible --pid $pid --name '^Veldoran\$'"
    # The spy's first line is the list as it is before the ending.
    stdbuf -oL xprop -root -spy _NET_CLIENT_LIST >"$work/clients" 2>/dev/null &
    spy=$!
    pids+=("$spy")
    wait_for "the window list to be watched" test -s "$work/clients"
    end_held_program "$ending"
    expect_clean_end "$ending during the conversion" 5
    kill "$spy" 2>/dev/null || true
    wait "$spy" 2>/dev/null || true
    shown=$(comm -13 <(head -1 "$work/clients" | client_ids) <(client_ids <"$work/clients"))
    [ -z "$shown" ] || fail "$ending: a window was shown while the program ended ($shown)"
    grep -qxF "$municipality_folder" "$VELDORAN_PROFILE" ||
        fail "$ending: the municipality folder became $(grep -i '^CityBorderDir=' "$VELDORAN_PROFILE")"
    grep -qxF "$coastline_folder" "$VELDORAN_PROFILE" ||
        fail "$ending: the coastline folder became $(grep -i '^CoastlineDir=' "$VELDORAN_PROFILE")"
    outputs_whole "$ending" "$sources/CityPlgn" 'Pg001_*.dat' "$work/converted"
    echo "conversion ended by $ending after $outputs of 60 files"
}
long_conversion TERM
long_conversion close

# ---- 4. The coastline half ended while it runs
# A municipality folder of two small files, converted at once; the coastline sources, and what the
# converter writes of them.
"$make_sources" "$work/n03-short" 2 20
coast_sources=$work/c23-sources
"$make_sources" "$coast_sources" 60 2000 c23
"$converter" "$coast_sources" c23 >/dev/null
mv "$coast_sources/CoastC23" "$work/converted-c23"

# answer_message <what>: waits for the message, answers it with Return and waits until it has gone.
answer_message() {
    local message
    wait_for "$1" window_named '^Veldoran$'
    message=$(window_named '^Veldoran$')
    xdotool key Return
    wait_for "$1 to go" bash -c "! xdotool search --all --onlyvisible --pid $pid --name '^Veldoran\$' | grep -qx $message"
}
coastline_converting() { compgen -G "$coast_sources/CoastC23/Ln001_*.dat"; }
coastline_half() {
    local ending=$1
    rm -rf "$coast_sources/CoastC23" "$work/n03-short/CityPlgn" "$work/coast"
    mkdir -p "$work/coast/CoastC23"
    echo "the coastline of the folder named before" >"$work/coast/CoastC23/Ln001_00.dat"
    start_with_folders "coastline-$ending" "$work/municipal/" "$work/coast/"
    convert_folders "$work/n03-short/" "$coast_sources/"
    answer_message "the question of the municipality half"
    answer_message "the closing message of the municipality half"
    # The coastline question answered, the program is held as the conversion's first output
    # comes, not once the question has gone: the conversion runs meanwhile.
    wait_for "the question of the coastline half" window_named '^Veldoran$'
    xdotool key Return
    hold_when "the coastline conversion to begin" coastline_converting
    end_held_program "$ending"
    expect_clean_end "$ending during the coastline conversion" 5
    grep -qxF "$coastline_folder" "$VELDORAN_PROFILE" ||
        fail "$ending: the coastline folder became $(grep -i '^CoastlineDir=' "$VELDORAN_PROFILE")"
    grep -qxF "CityBorderDir=$(setting_path "$work/n03-short/")" "$VELDORAN_PROFILE" ||
        fail "$ending: the municipality folder converted whole is $(grep -i '^CityBorderDir=' "$VELDORAN_PROFILE")"
    [ "$(cat "$work/coast/CoastC23/Ln001_00.dat")" = "the coastline of the folder named before" ] ||
        fail "$ending: the coastline folder named before was changed"
    outputs_whole "$ending" "$coast_sources/CoastC23" 'Ln001_*.dat' "$work/converted-c23"
    ((outputs < 60)) || fail "$ending: the coastline conversion was not stopped"
    echo "coastline conversion ended by $ending after $outputs of 60 files"
}
coastline_half TERM
coastline_half close

echo "end to end: reliability passed"
