#!/bin/bash
# Usage: setup.sh PROJECT_ROOT
# With packages missing, ./play and ./check install them as root, or through sudo. With neither at hand they say
# in one line what to run as root, and stop. The package tools, id and sudo are stand-ins that only note how they
# were called, so nothing is installed.
set -u
root=$1
bash=$(command -v bash)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "$1" >&2
  exit 1
}

stand_in() {
  printf '#!/bin/sh\n%s\n' "$2" >"$scratch/bin/$1"
  chmod +x "$scratch/bin/$1"
}

# uid, whether sudo is there, the status, the calls, and a part of the one line said on the error stream
check_case() {
  local uid=$1 has_sudo=$2 status=$3 calls=$4 said=$5 output errors
  rm -rf "$scratch/bin" "$scratch/calls"
  mkdir "$scratch/bin"
  ln -s "$(command -v grep)" "$(command -v env)" "$scratch/bin/"
  stand_in dpkg-query 'exit 1'
  stand_in id "echo $uid"
  stand_in apt-get "echo \"apt-get \$*\" >>'$scratch/calls'"
  [[ $has_sudo == yes ]] && stand_in sudo "echo \"sudo \$*\" >>'$scratch/calls'"

  output=$(cd "$root" && PATH="$scratch/bin" "$bash" -c \
    'set -euo pipefail; source scripts/build.sh; install_missing_packages' 2>"$scratch/errors")
  local actual=$?
  errors=$(cat "$scratch/errors")
  [[ $actual == "$status" ]] || fail "as $uid, sudo $has_sudo: status $actual, not $status: $output $errors"
  [[ $(cat "$scratch/calls" 2>/dev/null) == "$calls" ]] ||
    fail "as $uid, sudo $has_sudo: called $(cat "$scratch/calls" 2>/dev/null), not $calls"
  if [[ -n $said ]]; then
    [[ -z $output && $(echo "$errors" | wc -l) == 1 && $errors == *"$said"* ]] ||
      fail "as $uid, sudo $has_sudo: said $output $errors"
  fi
}

packages=$(grep -v '^#' "$root/scripts/packages.txt" | tr '\n' ' ')
packages=${packages% }
install="env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $packages"

check_case 0 no 0 "$(printf 'apt-get update -qq\napt-get install -y -qq --no-install-recommends %s' "$packages")" ""
check_case 1000 yes 0 "$(printf 'sudo apt-get update -qq\nsudo %s' "$install")" ""
check_case 1000 no 1 "" "As root, run: apt-get update && apt-get install --no-install-recommends $packages"
