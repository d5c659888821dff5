#!/bin/sh
# Plays the whole game on three seeds at once, prints the figures and redraws docs/pictures/income.svg.
#
#   tools/balance/run.sh [FIRST [LAST]]
#
# With island numbers it plays only those again, from the saves of the play before.
set -eu
cd "$(dirname "$0")/../.."
playtest=${PLAYTEST:-build/release/playtest}
results=build/balance

plays=
for seed in 1 2 3; do
  mkdir -p "$results/seed-$seed"
  "$playtest" --fps "${FPS:-20}" --seed "$seed" tools/balance/play.lua "$results/seed-$seed" "$@" \
    >"$results/seed-$seed/log" 2>&1 &
  plays="$plays $!"
done
for play in $plays; do
  wait "$play" || { tail -n 3 "$results"/seed-*/log; exit 1; }
done
"$playtest" tools/balance/report.lua docs/pictures/income.svg "$results"/seed-*
