# shellcheck shell=bash
# What run.sh, test.sh and .ci/run share. To be sourced.

project=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# packages_of GROUP...: their lines of packages.txt.
packages_of() {
  awk -v groups=" $* " '/^\[/ { wanted = index(groups, " " substr($1, 2, length($1) - 2) " "); next }
                        wanted && /^[a-z]/ { print $1 }' "$project/packages.txt"
}

# install_missing GROUP...
install_missing() {
  if ! command -v apt-get >/dev/null; then
    echo "This system has no apt-get. If the build fails, install what matches these Debian 12 packages:" >&2
    packages_of "$@" | xargs | fold -s >&2
    return
  fi

  local package missing=() as_root=()
  for package in $(packages_of "$@"); do
    [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0

  echo "Installing: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq || true
  if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"; then
    echo "These packages are needed and could not be installed: ${missing[*]}" >&2
    return 1
  fi
}

# build PRESET [TARGET]: warnings are errors when COVE_STRICT is ON.
build() {
  cmake -S "$project" --preset "$1" --log-level=WARNING -DCOVE_WARNINGS_AS_ERRORS="${COVE_STRICT:-OFF}" >/dev/null
  cmake --build "$project/build/$1" --target "${2:-all}"
}

# run_tests PRESET [CTEST OPTION...]
run_tests() {
  (cd "$project" && ctest --preset "$1" --parallel "${CTEST_PARALLEL_LEVEL:-$(nproc)}" "${@:2}")
}
