#!/bin/sh
# The program's command line, read before any window opens: help and version on standard output
# with status 0, a bad argument one line on standard error with status 2, and neither opens a
# display (none is named here, so a window would fail with status 1 instead).
# Usage: command_line_test.sh PROGRAM
set -u
bin=$1
# shellcheck source=tests/support/case_work.sh
. "$(dirname "$0")/../support/case_work.sh"

# expect STATUS STDOUT-PATTERN STDERR-LINES ARGS...
expect() {
  status=$1 out=$2 errLines=$3
  shift 3
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin" "$@" >"$work/out" 2>"$work/err"
  rc=$?
  [ "$rc" -eq "$status" ] || fail "$*: status $rc, expected $status"
  [ "$(wc -l <"$work/err")" -eq "$errLines" ] || fail "$*: stderr: $(cat "$work/err")"
  if [ -n "$out" ]; then
    grep -q -- "$out" "$work/out" || fail "$*: stdout lacks '$out': $(cat "$work/out")"
  else
    [ ! -s "$work/out" ] || fail "$*: wrote to stdout: $(cat "$work/out")"
  fi
}

expect 0 '^Usage: pendulums' 0 --help
expect 0 '^Usage: pendulums' 0 -h
expect 0 '^Usage: pendulums' 0 --window --help
expect 0 '^pendulums [0-9][0-9.]*$' 0 --version
for bad in --bogus -x extra --scene --scene=10 "--scene -1" "--scene 3x" "--scene=" --window=1; do
  # shellcheck disable=SC2086
  expect 2 '' 1 $bad
done
grep -q "see 'pendulums --help'" "$work/err" || fail "the last error does not point to --help"
expect 2 '' 1 "$(printf 'bad\033[2J')"
grep -q "$(printf '\033')" "$work/err" && fail "a control character reached the terminal"
# A palette's name, in either mode; any other is refused with the names there are.
for bad in "--palette" "--palette=" "--palette Projector" "--palette=black" "--lab --palette x"; do
  # shellcheck disable=SC2086
  expect 2 '' 1 $bad
done
grep -q 'standard or projector' "$work/err" || fail "the names are not listed: $(cat "$work/err")"
# Good arguments get as far as the display, which is missing: one line, status 1.
expect 1 '' 1 --scene 8 --window
expect 1 '' 1 --scene=0
expect 1 '' 1 --palette projector --window
expect 1 '' 1 --lab --links 2 --palette=standard
grep -q 'cannot open the display: no display is named' "$work/err" || fail "$(cat "$work/err")"

[ "$failures" -eq 0 ] && echo "command line: all cases passed"
exit "$failures"
