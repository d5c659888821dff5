#!/usr/bin/env bash
# Takes the README's pictures again, into docs/pictures/.
set -euo pipefail
source "$(dirname "$0")/../setup.sh"

install_missing game pictures
build release playtest
raw=$(mktemp -d)
trap 'rm -r "$raw"' EXIT
"$project/build/release/playtest" "$project/tools/pictures/take.lua" "$raw"

cd "$project/docs/pictures"
convert "$raw/park.png" -quality 90 park.jpg
convert "$raw"/screen-*.png -resize 55% -bordercolor white -border 4 +append -quality 90 screens.jpg
convert -delay 8 "$raw"/frame-*.png +dither -colors 200 -fuzz 4% -layers Optimize coaster.gif
