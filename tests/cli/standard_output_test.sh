#!/bin/sh
# Standard output that cannot be written, for the three programs: what help, version and the
# stability tool's summary print must reach it, or the program says so in one line and exits 1.
# A run that prints nothing there succeeds whatever it is.
# Usage: standard_output_test.sh PENDULUMS PENDULUMS-RENDER PENDULUMS-STABILITY
set -u
pendulums=$1 render=$2 stability=$3
# shellcheck source=tests/support/case_work.sh
. "$(dirname "$0")/../support/case_work.sh"

# expect STATUS WHERE PROGRAM ARGS...: WHERE is "full" (/dev/full) or "file".
expect() {
  status=$1 where=$2
  shift 2
  if [ "$where" = full ]; then
    env -u DISPLAY -u WAYLAND_DISPLAY "$@" >/dev/full 2>"$work/err"
  else
    env -u DISPLAY -u WAYLAND_DISPLAY "$@" >"$work/out" 2>"$work/err"
  fi
  rc=$?
  [ "$rc" -eq "$status" ] || fail "$* to $where: status $rc, expected $status"
  if [ "$status" -eq 1 ]; then
    name=$(basename "$1")
    [ "$(wc -l <"$work/err")" -eq 1 ] &&
      grep -q "^$name: cannot write standard output: No space left on device$" "$work/err" ||
      fail "$* to $where: stderr: $(cat "$work/err")"
  fi
}

for bin in "$pendulums" "$render" "$stability"; do
  for option in --help --version; do
    expect 1 full "$bin" "$option"
    expect 0 file "$bin" "$option"
  done
done
expect 1 full "$stability" --grid 3x3
expect 0 file "$stability" --grid 3x3
expect 1 full "$stability" --grid 3x3 --csv "$work/map.csv"
[ ! -e "$work/map.csv" ] || [ -s "$work/map.csv" ] || fail "an empty table was left"
# Nothing printed: the picture is written and the run succeeds.
expect 0 full "$render" --scene 3 --frames 2 --png "$work/p.png"
[ -s "$work/p.png" ] || fail "the renderer wrote no picture"

exit "$failures"
