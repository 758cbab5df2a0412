#!/usr/bin/env bash
# The start on a kiosk: full screen on a display that no window manager runs on, and a terminal left to our own words.
# Usage: xvfb-run -a -s '-screen 0 1920x1080x24' kiosk_test.sh BIN_FOLDER
set -euo pipefail
bin=$1
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work DBUS_SESSION_BUS_ADDRESS=disabled:
unset SDL_AUDIODRIVER

"$bin/casino" --verbose 2>"$work/log" &
for _ in $(seq 300); do
  grep -qsF "First frame of Login" "$work/log" && break
  sleep 0.1
done
grep -qsF "First frame of Login" "$work/log" || { echo "No login screen:" && cat "$work/log" && exit 1; }

window=$(xdotool search --sync --onlyvisible --name '^Casino$')
eval "$(xdotool getwindowgeometry --shell "$window")"
screen=$(xdotool getdisplaygeometry)
[[ "$WIDTH $HEIGHT" == "$screen" && "$X $Y" == "0 0" ]] ||
  { echo "The window is ${WIDTH}x$HEIGHT at $X,$Y on a screen of $screen" && exit 1; }

# What the sound library would print itself when there is no sound card.
if grep -F "ALSA lib" "$work/log"; then echo "The sound library wrote to the terminal" && exit 1; fi
