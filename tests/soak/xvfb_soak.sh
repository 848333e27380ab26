#!/usr/bin/env bash
# Long runs of the real program under Xvfb, reported rather than pass-or-fail by time:
#   cpu                  CPU use over ten seconds of animation and of a text panel, drawn on the
#                        processor into the window's pixels, with Mesa's OpenGL renderer and
#                        with SDL's software renderer (SDL_RENDER_DRIVER); tests/perf/window_cpu.sh
#                        gives the same with memory, full screen and in a window
#   toggles [N]          N Alt+Enter toggles (1000) and a storm of resizes during an animation,
#                        then the presentation goes on and the picture is still right
#   signals [N]          N runs (25), each ended by SIGTERM or SIGINT at a random moment of a
#                        random phase; every one must end with status 0 and leave nothing behind
#   all                  all three (the default)
# Usage: xvfb_soak.sh PROGRAM [MODE [N]]   (SOAK_SCREEN=WxH sets the screen for cpu)
set -uo pipefail
BIN=${1:?program}
mode=${2:-all}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/lib.sh
. "$here/../e2e/lib.sh"

phases=(title)
for _ in 0 1 2 3 4 5 6 7 8 9; do phases+=(panel animation); done
phases+=(closing1 closing2 closing3)

walk_to() {
  local last=$1 i
  for ((i = 0; i < last; ++i)); do
    wait_picture "${phases[$i]}"
    key space
  done
  wait_picture "${phases[$last]}"
}

cpu() {
  start_x "${SOAK_SCREEN:-1280x1024}"
  # SDL's software renderer shows its picture through an OpenGL texture of its own unless told
  # not to; the third run is software all the way to the X server.
  for renderer in processor opengl software software-xshm; do
    if [ "$renderer" = processor ]; then
      export PENDULUMS_PRESENT=software
    else
      export PENDULUMS_PRESENT=accelerated SDL_RENDER_DRIVER=${renderer%-xshm}
    fi
    if [ "$renderer" = software-xshm ]; then
      export SDL_FRAMEBUFFER_ACCELERATION=0
    fi
    start_app
    walk_to 1
    measure_cpu "$renderer, text panel:" 10
    key space
    wait_picture animation
    measure_cpu "$renderer, animation (scene 0):" 10
    kill -s TERM "$app_pid"
    expect_exit 0
  done
  unset SDL_RENDER_DRIVER SDL_FRAMEBUFFER_ACCELERATION PENDULUMS_PRESENT
  kill "$xvfb_pid" && wait "$xvfb_pid" 2>/dev/null
  xvfb_pid=""
}

toggles() {
  local n=${1:-1000} i rss0 rss1
  start_x 1600x900
  start_wm
  start_app
  walk_to 2
  rss0=$(awk '/VmRSS/ { print $2 }' "/proc/$app_pid/status")
  for ((i = 1; i <= n; ++i)); do
    key alt+Return
    if ((i % 50 == 0)); then
      app_alive || fail "the program ended after $i toggles"
      echo "  $i toggles, resident $(awk '/VmRSS/ { print $2 }' "/proc/$app_pid/status") kB"
    fi
  done
  # An even count leaves it full screen; a window is then resized over and over.
  ((n % 2 == 0)) && key alt+Return
  for ((i = 0; i < 200; ++i)); do
    xdotool windowsize "$wid" $((300 + (i * 37) % 1300)) $((200 + (i * 53) % 700)) 2>/dev/null
  done
  xdotool windowsize "$wid" 1000 700
  wait_picture animation
  key alt+Return
  wait_picture animation
  rss1=$(awk '/VmRSS/ { print $2 }' "/proc/$app_pid/status")
  key space
  wait_picture panel
  key space
  wait_picture animation
  echo "toggles: $n Alt+Enter and 200 resizes; picture right after; resident $rss0 kB -> $rss1 kB"
  kill -s TERM "$app_pid"
  expect_exit 0
  kill "$wm_pid" "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  wm_pid="" xvfb_pid=""
}

signals() {
  local n=${1:-25} i where sig stops="title panel animation closing prompt"
  start_x 1280x1024
  RANDOM=${SOAK_SEED:-1}
  for ((i = 1; i <= n; ++i)); do
    read -r -a s <<<"$stops"
    where=${s[$((RANDOM % 5))]}
    sig=$([ $((RANDOM % 2)) -eq 0 ] && echo TERM || echo INT)
    start_app
    case $where in
      title) walk_to 0 ;;
      panel) walk_to $((1 + 2 * (RANDOM % 10))) ;;
      animation) walk_to $((2 + 2 * (RANDOM % 10))) ;;
      closing) walk_to $((21 + RANDOM % 3)) ;;
      prompt)
        walk_to $((RANDOM % 21))
        key ctrl+c
        wait_picture prompt
        ;;
    esac
    # A random moment within the phase, up to half a second in.
    sleep "$(printf "0.%03d" $((RANDOM % 500)))"
    kill -s "$sig" "$app_pid"
    expect_exit 0
    echo "  run $i: SIG$sig during $where: status 0, nothing left"
  done
  echo "signals: $n runs, all ended with status 0"
}

case "$mode" in
  cpu) cpu ;;
  toggles) toggles "${3:-1000}" ;;
  signals) signals "${3:-25}" ;;
  all)
    cpu
    toggles 1000
    signals 25
    ;;
  *) fail "unknown mode $mode" ;;
esac
