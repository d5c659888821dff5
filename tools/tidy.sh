#!/usr/bin/env bash
# Runs clang-tidy over src/ and tools/, a folder at a time, and fails on any finding. Needs no build.
# tools/tidy.sh [FOLDER [OPTION...]], as in: tools/tidy.sh src/park -j2
set -euo pipefail
source "$(dirname "$0")/setup.sh"

install_missing game tidy
cmake -S "$project" --preset tidy --log-level=WARNING >/dev/null

# A folder's unit includes its .cpp files, and the static analyser follows those only when the unit's path has the word
# "UnifiedSource" in it. The programs' entry points are units of their own.
folder=${1:-(src|tools)}
folder=${folder%/}
run-clang-tidy-19 -quiet -p "$project/build/tidy/UnifiedSource" "${@:2}" \
  "/unity_${folder//\//_}_|^$project/$folder/"
