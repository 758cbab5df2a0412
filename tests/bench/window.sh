#!/usr/bin/env bash
# What the real window costs: the time to the login screen, and the processor's share and the memory while idle.
# Usage: xvfb-run -a window.sh BIN_FOLDER
set -euo pipefail
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work DBUS_SESSION_BUS_ADDRESS=disabled: SDL_AUDIODRIVER=dummy

await() { # SCENE
  while read -r -t 10 line; do
    [[ $line != *"First frame of $1"* ]] || return 0
  done <&3
  echo "The scene $1 never came" >&2 && exit 1
}

ticks() { awk '{print $14 + $15}' "/proc/$client/stat"; }

idle() { # WHERE
  local before seconds=5
  sleep 2
  before=$(ticks)
  sleep $seconds
  awk -v where="$1" -v used=$(($(ticks) - before)) -v of=$((seconds * $(getconf CLK_TCK))) \
    '/^VmHWM/ {printf "Sitting %s: %.1f %% of a core, peak memory %.1f MB\n", where, 100 * used / of, $2 / 1024}' \
    "/proc/$client/status"
}

mkfifo "$work/log"
start=$(date +%s%N)
"$1/casino" --windowed --verbose 2>"$work/log" &
client=$!
exec 3<"$work/log"
await Login
echo "Start to the login screen: $((($(date +%s%N) - start) / 1000000)) ms"
idle "on the login screen"

xdotool windowfocus --sync "$(xdotool search --sync --onlyvisible --name '^Casino$')" type ann
xdotool key Tab type secret
xdotool key Return
await MainMenu
idle "in the lobby"
