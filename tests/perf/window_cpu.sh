#!/usr/bin/env bash
# What the window costs: the whole process's CPU (every thread, the OpenGL driver's included) and
# its resident memory over ten seconds of scene 3's animation and of a text panel, full screen and
# in a 960 x 720 window, for each way of presenting. Reported, not pass-or-fail.
# Usage: window_cpu.sh PROGRAM [PATHS]   PATHS: "software accelerated" (the default); "auto" is
#        the program's own choice. PERF_SCREEN=WxH sets the screen (1920x1080), PERF_SECONDS the
#        time measured (10). Mesa's software OpenGL is forced (LIBGL_ALWAYS_SOFTWARE=1), as a
#        machine without a graphics card has it.
set -uo pipefail
BIN=${1:?program}
paths=${2:-software accelerated}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/lib.sh
. "$here/../e2e/lib.sh"
seconds=${PERF_SECONDS:-10}
export LIBGL_ALWAYS_SOFTWARE=1

ticks=$(getconf CLK_TCK)
cpu_of() { awk '{ print $14 + $15 }' "$1"; }

# Whatever is on the screen now, for $seconds: the share of one core of the main thread and of
# the whole process, its threads, and its resident memory at the end (and its peak).
measure() {
  local label=$1 main0 all0 main1 all1 t0 t1
  main0=$(cpu_of "/proc/$app_pid/task/$app_pid/stat") all0=$(cpu_of "/proc/$app_pid/stat")
  t0=$(now_ms)
  sleep "$seconds"
  main1=$(cpu_of "/proc/$app_pid/task/$app_pid/stat") all1=$(cpu_of "/proc/$app_pid/stat")
  t1=$(now_ms)
  awk -v l="$label" -v m=$((main1 - main0)) -v a=$((all1 - all0)) -v hz="$ticks" \
    -v s=$((t1 - t0)) -v th="$(ls "/proc/$app_pid/task" | wc -l)" \
    -v rss="$(awk '/VmRSS/ { print $2 }' "/proc/$app_pid/status")" \
    -v hwm="$(awk '/VmHWM/ { print $2 }' "/proc/$app_pid/status")" \
    'BEGIN { printf "%-50s process %6.1f %%  main %5.1f %%  %2d threads  resident %4.0f MB (peak %4.0f)\n",
             l, 100 * a / hz / (s / 1000), 100 * m / hz / (s / 1000), th, rss / 1024, hwm / 1024 }'
}

start_x "${PERF_SCREEN:-1920x1080}"
start_wm
for path in $paths; do
  for where in "full screen" "window 960x720"; do
    APP_ARGS=(--scene 3)
    [ "$where" = "full screen" ] || APP_ARGS+=(--window)
    if [ "$path" = auto ]; then unset PENDULUMS_PRESENT; else export PENDULUMS_PRESENT=$path; fi
    start_app
    wait_picture panel
    measure "$path, $where, text panel:"
    key space
    wait_picture animation
    measure "$path, $where, animation (scene 3):"
    kill -s TERM "$app_pid"
    expect_exit 0
  done
done
