#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: ./run.sh --help
set -euo pipefail
source "$(dirname "$0")/tools/setup.sh"

install_missing game
build release fossil-cove
exec "$project/build/release/fossil-cove" "$@"
