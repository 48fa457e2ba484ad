#!/bin/sh
# Usage: command-line.sh PROGRAM
# A start that cannot succeed gives one line and a failure status; SIGTERM ends a running game with status 0.
# A plain run says nothing unless something goes wrong; --verbose says what the game does, and its launch time
# counts from the start of the process, which may have been a launcher that replaced itself with the game.
set -u
program=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_DATA_HOME="$scratch" SDL_VIDEODRIVER=offscreen

fail() {
  echo "$1" >&2
  exit 1
}

expect_refusal() {
  reason=$1
  shift
  output=$("$@" 2>&1) && fail "$* succeeded"
  [ "$(echo "$output" | wc -l)" = 1 ] || fail "$* said more than one line: $output"
  case $output in
    "rivetta: "*"$reason"*) ;;
    *) fail "$* did not mention $reason: $output" ;;
  esac
}

help=$("$program" --help)
for option in --data-dir --verbose; do
  echo "$help" | grep -q -e "$option" || fail "--help does not list $option"
done
"$program" --version | grep -q '^Rivetta [0-9]' || fail "--version gives no version"
expect_refusal --colour "$program" --colour
expect_refusal WxH "$program" --size 1280
expect_refusal WxH "$program" --size 0x0
expect_refusal /dev/null/saves "$program" --data-dir /dev/null/saves
expect_refusal absent.json "$program" --settings "$scratch/absent.json"
# A reason that names a file shows the control characters of its name as escapes, not to the terminal.
printf '{"a": ' >"$scratch/$(printf '\302\233')31m.json"
expect_refusal '\u009b31m' "$program" --settings "$scratch/$(printf '\302\233')31m.json"
expect_refusal display env SDL_VIDEODRIVER=x11 DISPLAY= "$program"
expect_refusal OpenGL env LIBGL_DRIVERS_PATH="$scratch" MESA_GLES_VERSION_OVERRIDE=2.0 "$program"
mkdir "$scratch/bin" && cp "$program" "$scratch/bin/rivetta"
expect_refusal Config.json "$scratch/bin/rivetta"
# Only a regular file is locked: a pipe in its place holds nothing up, and a link in its place is not followed.
locked=$scratch/locked
mkdir "$locked" && mkfifo "$locked/.lock"
expect_refusal "$locked/.lock is a named pipe, not a file" timeout 20 "$program" --data-dir "$locked"
rm "$locked/.lock" && ln -s "$scratch/elsewhere" "$locked/.lock"
expect_refusal "$locked/.lock is a link to $scratch/elsewhere, not a file" "$program" --data-dir "$locked"
[ ! -e "$scratch/elsewhere" ] || fail "the lock made the file that its link leads to"
[ "$(ls -A "$locked")" = .lock ] || fail "a refused lock left more in the folder: $(ls -A "$locked")"

ALSOFT_DRIVERS=null "$program" --size 320x180 &
game=$!
# The save appears in the first frames.
until [ -f "$scratch/rivetta/player.bytes" ]; do
  kill -0 "$game" || fail "the game ended by itself"
  sleep 0.1
done
kill -TERM "$game"
wait "$game" || fail "SIGTERM gave status $?"

# A returning player, who has accepted the terms, goes straight to the home screen.
returning=$scratch/returning
mkdir "$returning" && printf '\260\006\001' >"$returning/player.bytes"
milliseconds() { echo $(($(date +%s%N) / 1000000)); }
run_returning() {
  started=$(milliseconds)
  ALSOFT_DRIVERS=null sh -c 'sleep 2; exec "$0" "$@"' "$program" --data-dir "$returning" --size 320x180 "$@" \
    2>"$scratch/said" &
  game=$!
}
run_returning --verbose
until grep -q "Home screen ready" "$scratch/said"; do
  kill -0 "$game" || fail "the game ended before its home screen: $(cat "$scratch/said")"
  sleep 0.1
done
seen=$(($(milliseconds) - started))
kill -TERM "$game"
wait "$game" || fail "SIGTERM gave status $?"
launch=$(sed -n 's/^Home screen ready, \([0-9]*\) ms after launch$/\1/p' "$scratch/said")
# What the game says is what was seen from here, short by no more than a moment of looking.
[ -n "$launch" ] && [ "$launch" -gt $((seen - 1000)) ] && [ "$launch" -le $((seen + 100)) ] ||
  fail "the home screen was ready $seen ms after launch, not ${launch:-?} ms"

run_returning
sleep $((launch / 1000 + 2))
kill -TERM "$game"
wait "$game" || fail "SIGTERM gave status $?"
[ ! -s "$scratch/said" ] || fail "a plain run said: $(cat "$scratch/said")"
