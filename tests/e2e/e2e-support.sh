# What the end-to-end scripts share (sourced, bash): a work folder removed at the end with every
# process started, an X server of the run's own, the window manager, a fresh program run with
# its own application folder and settings, paths in the program's form, waits that poll with a
# bound, the program's windows, menus by keyboard and the checks of a clean end.
#   Set `program`, `probe` and `wm` (none|openbox) before sourcing; `screen_size` (default
#   1280x1024) is the X screen's, `wm_config` an openbox configuration file to use.

patience=60 # seconds per step, only against a hang

work=$(mktemp -d)
pids=()
x_pid=""
x_display=""
cleanup() {
    local p
    for p in "${pids[@]}"; do
        [ "$p" = "$x_pid" ] && continue
        kill -KILL "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
    # The X server last, and asked to end: killed outright it leaves its lock and socket in /tmp,
    # and those piled up until no display was free.
    if [ -n "$x_pid" ]; then
        kill -TERM "$x_pid" 2>/dev/null || true
        for _ in $(seq 50); do
            kill -0 "$x_pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$x_pid" 2>/dev/null || true
        wait "$x_pid" 2>/dev/null || true
        if [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$x_display-lock")" = "$x_pid" ]; then
            rm -f "/tmp/.X$x_display-lock" "/tmp/.X11-unix/X$x_display"
        fi
    fi
    rm -rf "$work"
}
trap cleanup EXIT

export QT_QPA_PLATFORM=xcb
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
# No session bus: otherwise libdbus autolaunches one for the fresh display, and Qt's D-Bus thread
# can be mid-call when an ending signal arrives (its buffers then outlive the run).
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-session-bus

fail() {
    echo "FAILED: $*" >&2
    [ -f "$work/program.log" ] && sed 's/^/  program: /' "$work/program.log" >&2
    describe_run >&2
    exit 1
}

# What the run's processes and the program's windows were doing when a step failed: whether the
# X server, the window manager and the program still ran, and each window of the program, mapped
# or not (a window the window manager never mapped is not visible).
describe_run() {
    local p w
    for p in "${pids[@]}"; do
        if kill -0 "$p" 2>/dev/null; then
            echo "  process $p ($(ps -o comm= -p "$p" 2>/dev/null)): running, state $(ps -o stat= -p "$p" 2>/dev/null)"
        else
            echo "  process $p: ended"
        fi
    done
    [ -n "${DISPLAY:-}" ] || return 0
    [ -n "${pid:-}" ] || return 0
    if [ "$wm" = openbox ]; then
        echo "  window manager: $(wm_named && echo "named itself" || echo "has not named itself")"
    fi
    for w in $(timeout 10 xdotool search --pid "$pid" 2>/dev/null); do
        echo "  window $w \"$(timeout 5 xdotool getwindowname "$w" 2>/dev/null)\": $(timeout 5 xwininfo -id "$w" 2>/dev/null | grep -E 'Map State' | tr -s ' '), $(managed "$w" && echo managed || echo "not managed")"
    done
}

# The window manager has named itself: the root's _NET_SUPPORTING_WM_CHECK names a window. (xprop
# succeeds whether or not the property is there.)
wm_named() { timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
# managed <window>: a window manager has taken the window (it set the window's WM_STATE).
managed() { timeout 5 xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state'; }

# wait_for <what> <command...>: polls until the command succeeds, for $patience seconds.
wait_for() {
    local what=$1
    shift
    local end=$((SECONDS + patience))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < end)) || fail "timed out waiting for: $what"
        sleep 0.1
    done
}

# An X server of our own on a display nobody uses: other machines' servers may share /tmp (and
# their locks look stale from here), so the display is ours only once its lock names our server
# and it answers.
start_x() {
    local attempt=0 n xpid end
    # Displays taken (or left locked by a server that was killed) are passed over without counting
    # as an attempt: with many such locks in /tmp, eight random picks could all fall on them.
    for _ in $(seq 200); do
        ((attempt < 8)) || break
        n=$((200 + RANDOM % 700))
        { [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; } && continue
        attempt=$((attempt + 1))
        # -noreset: without a window manager the server has no client between two runs of the
        # program (or after the readiness check below) and resets; a program connecting during
        # the reset was refused ("could not connect to display") on a busy machine.
        Xvfb ":$n" -screen 0 "${screen_size:-1280x1024}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
        xpid=$!
        end=$((SECONDS + patience))
        while kill -0 "$xpid" 2>/dev/null && ((SECONDS < end)); do
            if [ "$(tr -d ' \n' 2>/dev/null <"/tmp/.X$n-lock")" = "$xpid" ] && DISPLAY=":$n" xprop -root >/dev/null 2>&1; then
                pids+=("$xpid")
                x_pid=$xpid
                x_display=$n
                export DISPLAY=":$n"
                return 0
            fi
            sleep 0.1
        done
        kill "$xpid" 2>/dev/null || true
        wait "$xpid" 2>/dev/null || true
    done
    fail "no X server could be started"
}

# taken_on_screen <name>: a window named exactly that is on screen, taken by the window manager.
taken_on_screen() {
    local window
    window=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1)
    [ -n "$window" ] && managed "$window"
}

start_wm() {
    [ "$wm" = openbox ] || return 0
    openbox --sm-disable ${wm_config:+--config-file "$wm_config"} >/dev/null 2>&1 &
    pids+=($!)
    wait_for "the window manager" wm_named
    # openbox names itself before it manages windows, and a window mapped in between (the program's
    # first message) is never mapped at all; on a busy machine that stretch lasts seconds. A window
    # of our own that it took says the manager is at work; one it missed is shown again. The window
    # goes up only once openbox has named itself: before, it is on screen with no manager at all.
    local end=$((SECONDS + patience)) probe_pid tries
    while :; do
        xmessage -name vd-wm-probe -title vd-wm-probe probe >/dev/null 2>&1 &
        probe_pid=$!
        for tries in $(seq 20); do
            taken_on_screen vd-wm-probe && break 2
            sleep 0.1
        done
        kill "$probe_pid" 2>/dev/null || true
        wait "$probe_pid" 2>/dev/null || true
        ((SECONDS < end)) || fail "timed out waiting for: the window manager to map a window"
    done
    kill "$probe_pid" 2>/dev/null || true
    wait "$probe_pid" 2>/dev/null || true
}

# run_folders <name>: the application folder and settings of a fresh run (made, not started), so
# a test can put files in place first.
run_folders() {
    run=$work/run-$1
    export VELDORAN_HOME=$run/home/veldoran
    export VELDORAN_PROFILE=$run/config/Lxo/Veldoran.ini
    export XDG_CONFIG_HOME=$run/config XDG_DATA_HOME=$run/data
    mkdir -p "$VELDORAN_HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"
}

# launch: starts the program on the folders of the last run_folders, without waiting.
launch() {
    "$program" >"$work/program.log" 2>&1 &
    pid=$!
    pids+=("$pid")
}

# first_map: waits until the program launched shows its first map, steady on screen.
first_map() {
    # The first map is on screen once the main window's title names the sheet.
    wait_for "the first map" map_window
    win=$(map_window)
    wait_for "a steady picture" steady
}

# start_program <name>: a fresh run, waited for until its first map is steady on screen.
start_program() {
    run_folders "$1"
    launch
    first_map
}

# start_on_second_title <name>: a fresh run on the bundled data whose data files have two titles
# (their files empty), started on the second and waited for until its first map is steady;
# $source_dir is its SOURCE folder.
start_on_second_title() {
    run_folders "$1"
    cp -r "$(dirname "$program")/data/." "$VELDORAN_HOME/"
    source_dir=$VELDORAN_HOME/SOURCE
    printf 'HD(Hokkaido)\r\nHD(Kyoto)\r\n' >"$source_dir/BINDER.DAT"
    : >"$source_dir/Source1.dat"
    : >"$source_dir/Source2.dat"
    mkdir -p "$(dirname "$VELDORAN_PROFILE")"
    printf '[System]\nDataSouce=2\nDataFileTitle=HD(Kyoto)\n' >"$VELDORAN_PROFILE"
    launch
    first_map
}

# open_registration <name>: ﾌｧｲﾙ > ﾃﾞｰﾀの登録 (the seventh item), the pointer on the map where the
# point goes, and a click that opens the registration dialog, `name` typed into it. The screen as
# the dialog is about to cover it (the map, with the pointer's distance in the status line) is
# $work/before.png; the dialog's window is $dialog, its place on the screen $dx $dy $dw $dh.
open_registration() {
    local before_windows
    open_menu alt+f
    xdotool key Down Down Down Down Down Down Return
    wait_for "the menu to close" menu_closed
    xdotool mousemove --window "$win" 300 300
    sleep 0.5
    wait_for "a steady picture" steady
    grab_screen before
    before_windows=$(visible_windows | sort)
    xdotool click 1
    wait_for "the registration dialog" new_window_since "$before_windows"
    dialog=$(comm -13 <(echo "$before_windows") <(visible_windows | sort) | head -1)
    read -r dx dy dw dh < <(rect_of "$dialog")
    xdotool type "$1"
}

# grab_screen <name>: the whole screen, in the screen's coordinates.
grab_screen() { "$probe" grab 0 "$work/$1.png"; }
# rect_of <window>: "x y width height" of the window on the screen.
rect_of() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
        /^ *Width:/{w=$NF} /^ *Height:/{h=$NF} END{print x, y, w, h}'
}

# Windows form of a Linux path (Z: is /), and that form as the settings file holds it ("\" doubled).
windows_path() { printf 'Z:%s' "${1//\//\\}"; }
setting_path() { windows_path "$1" | sed 's/\\/\\\\/g'; }

# xdotool's criteria are alternatives unless --all is given.
visible_windows() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null; }
map_window() { xdotool search --all --onlyvisible --pid "$pid" --name '地勢図' 2>/dev/null | head -1 | grep .; }
window_count() { visible_windows | wc -l; }
title_is_not() { [ "$(xdotool getwindowname "$win")" != "$1" ]; }
title_has() { xdotool getwindowname "$win" | grep -q "$1"; }
more_windows_than() { [ "$(window_count)" -gt "$1" ]; }
windows_exactly() { [ "$(window_count)" -eq "$1" ]; }
window_named() { xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null | head -1 | grep .; }
ended() { ! kill -0 "$pid" 2>/dev/null; }

grab() { "$probe" grab "$win" "$work/$1.png"; }
# The picture has settled: two grabs a moment apart are the same.
steady() {
    grab steady-a && sleep 0.3 && grab steady-b && "$probe" same "$work/steady-a.png" "$work/steady-b.png"
}

focus_main() {
    if [ "$wm" = openbox ]; then xdotool windowactivate --sync "$win"; else xdotool windowfocus --sync "$win"; fi
}

# A window of the program that was not on screen in the list given.
new_window_since() { [ -n "$(comm -13 <(echo "$1") <(visible_windows | sort))" ]; }
menu_closed() { ! visible_windows | grep -qx "$menu"; }

# Opens a menu of the bar by its Alt key and waits until the menu is on screen, so the keys that
# follow reach the menu, not the map (sent at once they could arrive before it opened). Its window
# is then in $menu.
open_menu() {
    local before
    before=$(visible_windows | sort)
    focus_main
    xdotool key "$1"
    wait_for "the menu of $1" new_window_since "$before"
    menu=$(comm -13 <(echo "$before") <(visible_windows | sort) | head -1)
}

# The right-click menu at a point off the map's frame.
open_popup() {
    local before
    before=$(window_count)
    xdotool mousemove --window "$win" 4 40 click 3
    wait_for "the right-click menu" more_windows_than "$before"
}

# 地図再表示, the first item of the right-click menu, chosen by keyboard.
redisplay() {
    local before
    before=$(window_count)
    open_popup
    xdotool key Down Return
    wait_for "the menu to close" windows_exactly "$before"
    wait_for "a steady picture" steady
}

# close_dialog_watched <before.png> <dialog> <key...>: the keys that close a dialog of the program,
# pressed while `veldoran-screen-probe watch-closed` watches the screen where the dialog stands: from
# the close until the program shows its next window (the message that ends a wait) it reads the
# screen there every few tens of milliseconds against the picture before the dialog opened. The
# watch is running, connected and has that picture before the keys go: a wait of the program after
# the close is never raced by the start of a tool. Sets watch_samples, watch_map_back_ms (when the
# map was first back in the dialog's place, -1 never), watch_worst_after (the most pixels that
# differed after that), watch_first_differing, watch_area, watch_stray (the pixels a sample may
# differ by and still show the map) and watch_waited_ms (from the close to the next window).
close_dialog_watched() {
    local before=$1 dialog=$2 watcher
    shift 2
    "$probe" watch-closed "$pid" "$dialog" "$before" "$patience" >"$work/watch.out" 2>&1 &
    watcher=$!
    pids+=("$watcher")
    watch_ready() { grep -qx ready "$work/watch.out" || ! kill -0 "$watcher"; }
    wait_for "the screen watch" watch_ready
    grep -qx ready "$work/watch.out" || fail "the screen watch did not start: $(cat "$work/watch.out")"
    xdotool key "$@"
    watch_ended() { ! kill -0 "$watcher"; }
    patience=$((patience + 10)) wait_for "the program's next window after the dialog closed" watch_ended
    wait "$watcher" || fail "the screen watch failed: $(cat "$work/watch.out")"
    source <(grep '^watch_' "$work/watch.out")
    [ "$watch_end" = window ] || fail "no window of the program after the dialog closed ($watch_end)"
}

# expect_map_back_while_waiting <what>: after close_dialog_watched, the screen where the dialog
# stood showed the map again, as it was before the dialog opened, in the first half of the wait
# and from then on (but for a stray pixel or two) until the next window.
expect_map_back_while_waiting() {
    local what=$1 watched="$watch_samples samples, the first with $watch_first_differing of $watch_area pixels differing"
    [ "$watch_samples" -ge 1 ] || fail "no sample of the screen while $what"
    [ "$watch_map_back_ms" -ge 0 ] || fail "the closed dialog stayed on the map while $what ($watched)"
    [ "$watch_map_back_ms" -le $((watch_waited_ms / 2)) ] ||
        fail "the map came back where the dialog stood only $watch_map_back_ms ms into a wait of $watch_waited_ms ms while $what"
    [ "$watch_worst_after" -le "$watch_stray" ] ||
        fail "the closed dialog came back on the map while $what ($watch_worst_after of $watch_area pixels differ)"
}

# What a sanitizer build reports (an error, undefined behaviour, a leak) in the program's output.
no_sanitizer_report() {
    ! grep -qE '^==[0-9]+==(ERROR|WARNING)|runtime error:|LeakSanitizer|SUMMARY: (Address|Undefined|Leak)Sanitizer' \
        "$work/program.log"
}

# expect_end <what> [seconds]: the program ends within the bound (the step's patience by default)
# with exit 0 and no sanitizer report.
expect_end() {
    local what=$1 status=0
    patience=${2:-$patience} wait_for "the program to end ($what)" ended
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "$what: exit status $status"
    no_sanitizer_report || fail "$what: a sanitizer report"
}

# The end of a run: exit 0 and the last map in the settings.
expect_clean_end() {
    expect_end "$@"
    grep -q '^\[LastData\]' "$VELDORAN_PROFILE" || fail "$1: settings not written"
    grep -q '^MapName=' "$VELDORAN_PROFILE" || fail "$1: no last map in the settings"
}
