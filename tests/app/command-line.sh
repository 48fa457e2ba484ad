#!/bin/sh
# Usage: command-line.sh PROGRAM
# A start that cannot succeed gives one line and a failure status; SIGTERM ends a running game with status 0.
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

"$program" --help | grep -q -e --data-dir || fail "--help does not list the options"
"$program" --version | grep -q '^Rivetta [0-9]' || fail "--version gives no version"
expect_refusal --colour "$program" --colour
expect_refusal WxH "$program" --size 1280
expect_refusal WxH "$program" --size 0x0
expect_refusal /dev/null/saves "$program" --data-dir /dev/null/saves
expect_refusal absent.json "$program" --settings "$scratch/absent.json"
expect_refusal display env SDL_VIDEODRIVER=x11 DISPLAY= "$program"
expect_refusal OpenGL env LIBGL_DRIVERS_PATH="$scratch" MESA_GLES_VERSION_OVERRIDE=2.0 "$program"
mkdir "$scratch/bin" && cp "$program" "$scratch/bin/rivetta"
expect_refusal Config.json "$scratch/bin/rivetta"

ALSOFT_DRIVERS=null "$program" --size 320x180 &
game=$!
# The save appears in the first frames.
until [ -f "$scratch/rivetta/player.bytes" ]; do
  kill -0 "$game" || fail "the game ended by itself"
  sleep 0.1
done
kill -TERM "$game"
wait "$game" || fail "SIGTERM gave status $?"
