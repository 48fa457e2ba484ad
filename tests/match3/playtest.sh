#!/bin/sh
# Usage: playtest.sh TOOL
# The report is one line of JSON that a seed repeats; a stage that is not there, or not finished, fails.
set -u
tool=$1

fail() {
  echo "$1" >&2
  exit 1
}

report() {
  "$tool" playtest --stage 1 "$@" | sed 's/, "seconds": [0-9.]*}$/}/'
}

moves() {
  report "$@" | sed 's/.*"moves": \([0-9]*\)}/\1/'
}

shape='{"stage": 1, "difficulty": "Normal", "runs": 2, "finished": 2, "moveLimit": [0-9]+, '
shape=$shape'"medianMoves": [0-9.]+, "winRate": (0|0.5|1), "moves": [0-9]+}'
report --runs 2 | grep -Eqx "\\$shape" || fail "an unexpected report: $(report --runs 2)"

[ "$(moves --runs 2 --seed 7)" = $(($(moves --runs 1 --seed 7) + $(moves --runs 1 --seed 8))) ] ||
  fail "two runs from seed 7 are not the games of seeds 7 and 8"

"$tool" playtest --stage 100000 2>/dev/null && fail "a stage that does not exist was played"
"$tool" playtest --all --runs 1 --step-cap 1 >/dev/null 2>&1 && fail "runs that hit the step cap passed"
exit 0
