#!/usr/bin/env bash
# Installs what is missing, builds everything and runs all tests; no display is needed. Options go to CTest:
# ./test.sh -R play
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"

install_missing game tests
build release
run_tests release "$@"
