#!/usr/bin/env bash
# What the programs say to bad input, and what the driver prints. Usage: command_line_test.sh BIN_FOLDER
set -uo pipefail
bin=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export XDG_CONFIG_HOME=$work
unset DISPLAY WAYLAND_DISPLAY
failed=0

fails() { # TEXT COMMAND...: a failure of the program's own, whose last line holds TEXT
  "${@:2}" >"$work/out" 2>"$work/err"
  local status=$?
  if ((status < 1 || status > 2)) || [[ -s $work/out ]] || ! tail -n 1 "$work/err" | grep -qF -- "$1"; then
    echo "${*:2}: status $status" && cat "$work/out" "$work/err" && failed=1
  fi
}

refuses() { # TEXT COMMAND...: the same, in one line and nothing else
  fails "$@"
  [[ $(wc -l <"$work/err") == 1 ]] || { echo "${*:2}: more than one line" && cat "$work/err" && failed=1; }
}

echo "colour = red" >"$work/bad.ini"
refuses --colour "$bin/casino" --colour
refuses HOST:PORT "$bin/casino" --server nowhere
refuses "heartbeat-limit: expected a whole number from 1 to 1000000" "$bin/casino" --heartbeat-limit soon
refuses "text-port: expected a whole number from 1 to 65535" "$bin/casino" --text-port 70000
refuses "seed: expected a whole number of 0 or more" "$bin/casino" --seed -5
refuses "seed: expected a whole number" "$bin/casino-house" --seed 1.5
refuses "fps: expected a whole number" "$bin/casino-drive" --fps 0 </dev/null
refuses text-address "$bin/casino" --text-address example.org
refuses "64 distinct" "$bin/casino" --text-alphabet "$(printf %s {A..Z} {a..z} {0..9} + +)"
fails display "$bin/casino" --text-address 192.0.2.1 --text-alphabet "$(printf %s {z..a} {0..9} {A..Z} - _)"
refuses colour "$bin/casino" --settings "$work/bad.ini"
fails font "$bin/casino" --font-folder "$work"
fails display "$bin/casino"
refuses "missing or hidden" "$bin/casino-drive" <<<"click Exit"

answers=$(printf 'login ann secret\nscene\npush refreshChips {"realchips":5.5}\ntexts\n' | "$bin/casino-drive" --server silent)
[[ $answers == '"MainMenu"'$'\n''['*'"5.5"'*']' ]] || { echo "The driver printed: $answers" && failed=1; }
exit $failed
