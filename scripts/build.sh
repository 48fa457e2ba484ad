# What ./play and ./check share. Sourced from the project's root.

# Installing needs root, or a sudo that lets the user become it. Without either, says in one line what to run as
# root, and fails.
install_missing_packages() {
  local package missing=() as_root=()
  for package in $(grep -v '^#' scripts/packages.txt); do
    [[ $(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  if (($(id -u) != 0)); then
    # sudo asks for the password here when it wants one, and may refuse the user.
    if ! command -v sudo >/dev/null || ! sudo true; then
      echo "Packages are missing, and installing them needs root or sudo. As root, run:" \
        "apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  echo "Installing missing packages: ${missing[*]}"
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]
build() {
  echo "Building ${2:-everything} ($1)"
  [[ -f build/$1/build.ninja ]] || cmake --preset "$1" --log-level=WARNING
  cmake --build --preset "$1" --target "${2:-all}"
}
