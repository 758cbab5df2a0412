#!/usr/bin/env bash
# The real programs, as a player meets them: a window under Xvfb, real keys and clicks, and the house over TCP.
# Usage: xvfb-run -a window_test.sh BIN_FOLDER
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work DBUS_SESSION_BUS_ADDRESS=disabled: SDL_AUDIODRIVER=dummy

await() { # TEXT FILE
  for _ in $(seq 300); do
    grep -qsF -- "$1" "$2" && return
    sleep 0.1
  done
  echo "Never saw '$1' in $2:" && cat "$2" && exit 1
}

"$bin/casino-house" --port 0 >"$work/house" &
house=$!
await Listening "$work/house"
mkdir "$work/casino"
echo "server = $(sed 's/.* on //' "$work/house")" >"$work/casino/settings.ini"
"$bin/casino" --windowed --verbose 2>"$work/log" &
client=$!

await "First frame of Login" "$work/log"
window=$(xdotool search --sync --onlyvisible --name '^Casino$')
xdotool windowfocus --sync "$window" type ann
xdotool key Tab type secret
xdotool key Return
await "First frame of MainMenu" "$work/log"
sleep 0.5 # a scene takes no click in its first moment on the screen

xdotool mousemove --window "$window" 666 28 click 1 # Sound
for _ in $(seq 50); do
  sleep 0.5
  grep -qsF isMuted "$work/casino/preferences.json" && break
  xdotool mousemove --window "$window" 618 96 click 1
done
await isMuted "$work/casino/preferences.json"

kill "$house"
await "was connected?" "$work/log"
kill "$client"
wait "$client" || { cat "$work/log" && exit 1; }
