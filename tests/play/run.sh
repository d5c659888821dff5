#!/usr/bin/env bash
# run.sh PLAYTEST SCRIPT: plays a script as its head comments ask (docs/playtest.md).
#
#   -- options: --dev --size 720x1600    for every run
#   -- run: NAME [OPTIONS]               one run for each such line, all on the same save, with NAME as arg[1]
set -euo pipefail -o noglob
playtest=$1 script=$2

read -ra options <<<"$(sed -n 's/^-- options://p' "$script" | tr '\n' ' ')"
mapfile -t runs < <(sed -n 's/^-- run://p' "$script")
((${#runs[@]})) || exec "$playtest" "${options[@]}" "$script"

save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
for run in "${runs[@]}"; do
  read -ra words <<<"$run"
  echo "run: ${words[*]}"
  "$playtest" --save-dir "$save" "${options[@]}" "${words[@]:1}" "$script" "${words[0]}"
done
