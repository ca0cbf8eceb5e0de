#!/usr/bin/env bash
# The window manager of the end-to-end runs is at work once start_wm returns, however slowly it
# starts. openbox is started as a busy machine starts it: late (it names itself only after the
# first window of the runs could be on screen) and slow from naming itself to managing windows
# (its configuration comes through a pipe written only later; a window mapped in that stretch is
# never mapped). When start_wm returns, openbox has named itself, and the next window mapped is
# taken by it and on screen.
#   window-manager-start.sh
set -euo pipefail

program=/bin/false
probe=/bin/false
wm=openbox
source "$(dirname "${BASH_SOURCE[0]}")/e2e-support.sh"
start_x

slow=$work/slow-openbox
mkdir -p "$slow"
cat >"$slow/openbox" <<EOF
#!/usr/bin/env bash
sleep 2
exec "$(command -v openbox)" "\$@" --config-file /dev/stdin < <(sleep 2; echo '<openbox_config xmlns="http://openbox.org/3.4/rc"/>')
EOF
chmod +x "$slow/openbox"
PATH=$slow:$PATH start_wm

wm_named || fail "start_wm returned before openbox named itself"
xmessage -name vd-next -title vd-next next >/dev/null 2>&1 &
pids+=($!)
wait_for "the window mapped after start_wm, taken by openbox" taken_on_screen vd-next
echo "end to end: openbox was at work when start_wm returned"
