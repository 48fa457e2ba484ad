#!/bin/sh
# Usage: second-game.sh PROGRAM
# A second game on the data folder of a running one stops at once with status 1 and one line that names the
# folder in full, and changes nothing there, not even the drafts of the first's writes; the first plays on. A
# game that was killed outright leaves nothing behind that keeps the next one from starting.
set -u
program=$(readlink -f "$1")
scratch=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game" 2>/dev/null; rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null
data=$scratch/saves

fail() {
  echo "$1" >&2
  exit 1
}

# A returning player, who has accepted the terms, so that each game says when its home screen is ready.
mkdir "$data" && printf '\260\006\001' >"$data/player.bytes"
start_game() {
  # Emptied here, not by the game's redirection, which may come after the first look for the line below.
  : >"$scratch/said"
  "$program" --data-dir "$data" --size 320x180 --verbose 2>"$scratch/said" &
  game=$!
  until grep -q "Home screen ready" "$scratch/said"; do
    kill -0 "$game" 2>/dev/null || fail "the game ended before its home screen: $(cat "$scratch/said")"
    sleep 0.1
  done
}
# Names, places, sizes, times and contents of everything in the folder.
snapshot() {
  (cd "$data" && find . -print0 | sort -z | xargs -0 stat -c '%n %i %s %y' && find . -type f -print0 |
    sort -z | xargs -0 cksum)
}

start_game
# Held still, the first game writes nothing while the second tries, and is caught in the middle of a write.
kill -STOP "$game"
echo "half of a new save" >"$data/player.bytes.tmp"
snapshot >"$scratch/before"
# Given as ".", the folder is named in full.
output=$(cd "$data" && timeout 20 "$program" --data-dir . --size 320x180 2>&1)
status=$?
snapshot >"$scratch/after"
kill -CONT "$game"
[ "$status" = 1 ] || fail "a second game on the folder ended with status $status: $output"
[ "$output" = "rivetta: the game is already running with the data folder $(cd "$data" && pwd -P)" ] ||
  fail "a second game on the folder said: $output"
changes=$(diff "$scratch/before" "$scratch/after") || fail "a second game changed the folder: $changes"
sleep 1
kill -0 "$game" 2>/dev/null || fail "the first game ended when the second started: $(cat "$scratch/said")"

kill -KILL "$game"
wait "$game" 2>/dev/null
start_game
kill -TERM "$game"
wait "$game" || fail "after a killed game, the next one ended with status $?"
game=
