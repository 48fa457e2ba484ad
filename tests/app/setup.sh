#!/bin/bash
# Usage: setup.sh PROJECT_ROOT
# With packages missing, ./play and ./check install them as root, or through sudo. With neither at hand, or with a
# sudo that refuses the user, they say in one line what to run as root, and stop. The package tools, id and sudo
# are stand-ins that only note how they were called, so nothing is installed.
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

# uid, what sudo does (none: it is not there), the status, the calls, and a part of the one line said on the
# error stream besides what sudo says
check_case() {
  local uid=$1 sudo=$2 status=$3 calls=$4 said=$5 output errors
  rm -rf "$scratch/bin" "$scratch/calls"
  mkdir "$scratch/bin"
  ln -s "$(command -v grep)" "$(command -v env)" "$scratch/bin/"
  stand_in dpkg-query 'exit 1'
  stand_in id "echo $uid"
  stand_in apt-get "echo \"apt-get \$*\" >>'$scratch/calls'"
  [[ $sudo == allows ]] && stand_in sudo "echo \"sudo \$*\" >>'$scratch/calls'"
  [[ $sudo == refuses ]] && stand_in sudo 'echo "sudo: you are not in the sudoers file" >&2; exit 1'

  output=$(cd "$root" && PATH="$scratch/bin" "$bash" -c \
    'set -euo pipefail; source scripts/build.sh; install_missing_packages' 2>"$scratch/errors")
  local actual=$?
  errors=$(grep -v '^sudo:' "$scratch/errors")
  [[ $actual == "$status" ]] || fail "as $uid, sudo $sudo: status $actual, not $status: $output $errors"
  [[ $(cat "$scratch/calls" 2>/dev/null) == "$calls" ]] ||
    fail "as $uid, sudo $sudo: called $(cat "$scratch/calls" 2>/dev/null), not $calls"
  if [[ -n $said ]]; then
    [[ -z $output && $(echo "$errors" | wc -l) == 1 && $errors == *"$said"* ]] ||
      fail "as $uid, sudo $sudo: said $output $errors"
  fi
}

packages=$(grep -v '^#' "$root/scripts/packages.txt" | tr '\n' ' ')
packages=${packages% }
install="env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $packages"

as_root="As root, run: apt-get update && apt-get install --no-install-recommends $packages"
check_case 0 none 0 "$(printf 'apt-get update -qq\napt-get install -y -qq --no-install-recommends %s' "$packages")" ""
check_case 1000 allows 0 "$(printf 'sudo true\nsudo apt-get update -qq\nsudo %s' "$install")" ""
check_case 1000 none 1 "" "$as_root"
check_case 1000 refuses 1 "" "$as_root"
