#!/usr/bin/env bash
# How long the window takes to start: from the program's exec to the title screen on the X screen,
# under Xvfb with openbox, read back at the raster's pixels as tests/e2e reads them, but polled
# every half millisecond (tests/perf/first_title.c, built here; a screenshot takes 100 ms or more
# under load). Cold: no answer of the renderer's check kept from before, so the child process
# asks; warm: the answer the run before kept; software: PENDULUMS_PRESENT=software, which asks
# nothing. Reported, not pass-or-fail.
# Usage: start_time.sh PROGRAM [RUNS]   RUNS of each (default 10). PERF_SCREEN=WxH sets the
#        screen (1280x1024).
set -uo pipefail
BIN=${1:?program}
runs=${2:-10}
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=tests/e2e/lib.sh
. "$here/../e2e/lib.sh"
unset PENDULUMS_PRESENT

start_x "${PERF_SCREEN:-1280x1024}"
start_wm

cc -O2 -o "$work/first_title" "$here/first_title.c" -lX11 || fail "cannot build first_title"

# One start: the milliseconds from exec to the title on the screen.
one_start() {
  "$work/first_title" "$BIN" 2>"$work/stderr" || fail "no title: $(cat "$work/stderr")"
}

# "min median max" of a column of numbers.
spread() { sort -n | awk '{ v[NR] = $1 } END { printf "%d %d %d", v[1], v[int((NR + 1) / 2)], v[NR] }'; }

export XDG_CACHE_HOME="$work/cache"
for kind in cold warm software; do
  : >"$work/times"
  [ "$kind" = software ] && export PENDULUMS_PRESENT=software
  for ((i = 0; i < runs; ++i)); do
    [ "$kind" = cold ] && rm -rf "$XDG_CACHE_HOME"
    one_start >>"$work/times"
  done
  read -r tmin tmed tmax <<<"$(spread <"$work/times")"
  printf '%s, %d runs: title on the screen %d / %d / %d ms after exec (min / median / max)\n' \
    "$kind" "$runs" "$tmin" "$tmed" "$tmax"
done
