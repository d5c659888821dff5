#!/usr/bin/env bash
# Measures the game's own program on the save of the full park: the time from its launch to the park's first frame,
# its memory before GL starts, and its CPU time while out of sight. Needs Xvfb, xdotool and GNU time.
#   benchmarks/launch.sh build/release
# Given more than one build, it only launches them, one of each in turn, 20 times over (or $ROUNDS), and gives the
# times of each build in order:
#   benchmarks/launch.sh build/before build/release
set -euo pipefail
build=${1:?name the build folder}
[[ -n ${COVE_OWN_DISPLAY:-} ]] || COVE_OWN_DISPLAY=1 exec xvfb-run -a -s "-screen 0 1000x1392x24" "$0" "$@"

save=$(mktemp -d)
trap 'rm -rf "$save"' EXIT
export SDL_AUDIODRIVER=dummy
game=("$build/fossil-cove" --save-dir "$save" --date-address http://127.0.0.1:1/ --verbose)
"$build/playtest" --save-dir "$save" --now "$(date -Iseconds)" "$(dirname "$0")/full_park.lua" 0

milliseconds() { echo $((${EPOCHREALTIME/[.,]/} / 1000)); }
cpu_milliseconds() { awk -v hertz="$(getconf CLK_TCK)" '{ print ($14 + $15) * 1000 / hertz }' "/proc/${1:-$pid}/stat"; }
await() { while read -r -u "$log" line; do [[ $line == *"$1"* ]] && return; done; }
launch() {
  exec {log}< <(exec "${game[@]}" 2>&1)
  pid=$!
  await 'The scene "Backup" is on screen'
}
quit() {
  kill "$pid"
  await "The game has quit"
  wait "$pid"
}

if (($# > 1)); then
  declare -A times
  for ((round = 0; round < ${ROUNDS:-20}; round++)); do
    for build in "$@"; do
      game[0]="$build/fossil-cove"
      start=$(milliseconds)
      launch
      times[$build]+="$(($(milliseconds) - start)) "
      quit
    done
  done
  for build in "$@"; do
    echo "Launches of $build to the park's first frame, in ms: $(tr ' ' '\n' <<<"${times[$build]}" | sort -n | xargs)"
  done
  exit
fi

# With no display the game ends just where it would start GL.
peak=$(env -u DISPLAY -u WAYLAND_DISPLAY time -f %M "${game[@]}" 2>&1 | tail -1 || true)
echo "Most memory before GL: $((peak / 1024)) MB"

for _ in 1 2 3 4 5; do
  start=$(milliseconds)
  launch
  echo "Launch to the park's first frame: $(($(milliseconds) - start)) ms, $(cpu_milliseconds) ms of CPU on all threads"
  quit
done

launch
sleep 5
xdotool search --name "Fossil Cove" windowunmap
await Paused
before=$(cpu_milliseconds)
main_before=$(cpu_milliseconds "$pid/task/$pid")
sleep 10
echo "Out of sight for 10 s: $(($(cpu_milliseconds) - before)) ms of CPU," \
  "$(($(cpu_milliseconds "$pid/task/$pid") - main_before)) of them on the game's own thread"
quit
