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

start_x "${PERF_SCREEN:-1920x1080}"
start_wm
for path in $paths; do
  for where in "full screen" "window 960x720"; do
    APP_ARGS=(--scene 3)
    [ "$where" = "full screen" ] || APP_ARGS+=(--window)
    if [ "$path" = auto ]; then unset PENDULUMS_PRESENT; else export PENDULUMS_PRESENT=$path; fi
    start_app
    wait_picture panel
    measure_cpu "$path, $where, text panel:" "$seconds"
    key space
    wait_picture animation
    measure_cpu "$path, $where, animation (scene 3):" "$seconds"
    kill -s TERM "$app_pid"
    expect_exit 0
  done
done
