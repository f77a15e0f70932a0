#!/usr/bin/env bash
# Starts the program on a private X server, D-Bus session and accessibility
# bus, then lets atspi_walk.py read it as a screen reader would. Every
# process started here is stopped by its PID at exit.
#
# Usage: atspi_walk.sh <ondrevo program>
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
program=$1
skip() { echo "ignoré : $*"; exit 77; }
fail() { echo "ÉCHEC : $*" >&2; exit 1; }

for tool in Xvfb dbus-daemon xdotool; do
  command -v "$tool" >/dev/null || skip "$tool absent"
done
# The system's Python, where Debian puts pyatspi.
python=/usr/bin/python3
[ -x "$python" ] || python=python3
launcher=/usr/libexec/at-spi-bus-launcher
registry=/usr/libexec/at-spi2-registryd
[ -x "$launcher" ] && [ -x "$registry" ] || skip "at-spi2-core absent"
"$python" -c 'import pyatspi' 2>/dev/null || skip "python3-pyatspi absent"

root=$(mktemp -d /tmp/ondrevo-atspi.XXXXXX)
pids=()
stop_all() {
  local i
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do wait "${pids[i]}" 2>/dev/null; done
  rm -rf "$root"
}
trap stop_all EXIT
trap 'exit 1' INT TERM

mkdir -p "$root"/{home,config,data,cache,run,tmp,desktop}
chmod 0700 "$root/run"
export HOME="$root/home" XDG_CONFIG_HOME="$root/config" XDG_DATA_HOME="$root/data"
export XDG_CACHE_HOME="$root/cache" XDG_RUNTIME_DIR="$root/run" TMPDIR="$root/tmp"
export XDG_DATA_DIRS=${ONDREVO_TEST_DATA_DIRS:-/usr/local/share:/usr/share}
echo 'XDG_DESKTOP_DIR="$HOME/../desktop"' >"$root/config/user-dirs.dirs"
# A bank format chosen, as after the first start.
mkdir -p "$root/data/Ondrevo"
printf '[CHOIX BANQUE]\r\nBanque=3\r\n' >"$root/data/Ondrevo/Tesmar.ini"
# No printer: the cheque goes to a PDF file on the desktop.
export CUPS_SERVER="$root/no-cups.sock"
export LC_ALL=C.UTF-8 LANG=fr_FR.UTF-8
unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS

# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$root/display" >"$root/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 300); do
  [ -s "$root/display" ] && break
  kill -0 "${pids[0]}" 2>/dev/null || break
  sleep 0.05
done
[ -s "$root/display" ] || fail "Xvfb n'a pas démarré : $(cat "$root/xvfb.log")"
export DISPLAY=:$(head -n 1 "$root/display")
unset XAUTHORITY
for _ in $(seq 100); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.05
done
xdotool getdisplaygeometry >/dev/null 2>&1 || fail "Xvfb ($DISPLAY) ne répond pas : $(cat "$root/xvfb.log")"

cat >"$root/session.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$root/run</listen>
  <servicedir>$root/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
CONF
mkdir -p "$root/services"
dbus-daemon --config-file="$root/session.conf" --nofork --print-address=4 --print-pid=5 \
  4>"$root/bus" 5>"$root/bus.pid" 2>"$root/dbus.log" &
pids+=($!)
for _ in $(seq 200); do
  [ -s "$root/bus" ] && break
  sleep 0.05
done
[ -s "$root/bus" ] || fail "le bus D-Bus de session n'a pas démarré : $(cat "$root/dbus.log")"
export DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$root/bus")

# The accessibility bus and its registry; the launcher is asked not to start
# the registry through D-Bus activation, so that its PID is ours to stop.
"$launcher" --launch-immediately >"$root/launcher.log" 2>&1 &
pids+=($!)
for _ in $(seq 200); do
  address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress 2>/dev/null | tr -d ' ')
  [ -n "$address" ] && break
  sleep 0.05
done
[ -n "${address:-}" ] || fail "le bus d'accessibilité n'a pas démarré : $(cat "$root/launcher.log")"
# Found by the program and the reader through org.a11y.Bus, as on a desktop.
"$registry" >"$root/registry.log" 2>&1 &
pids+=($!)

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_QPA_PLATFORM=xcb
"$program" >"$root/ondrevo.log" 2>&1 &
program_pid=$!
pids+=($program_pid)

ONDREVO_PID=$program_pid ONDREVO_DESKTOP="$root/desktop" timeout 240 "$python" "$here/atspi_walk.py"
status=$?
if ! kill -0 "$program_pid" 2>/dev/null; then
  wait "$program_pid"
  echo "ÉCHEC : le programme s'est arrêté (statut $?) : $(tail -n 20 "$root/ondrevo.log")" >&2
  status=1
fi
[ "$status" -eq 0 ] || { echo "--- journal du programme ---" >&2; tail -n 40 "$root/ondrevo.log" >&2; }
exit "$status"
