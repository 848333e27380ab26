#!/bin/sh
# pendulums --lab's options, read before any window opens: each bad value is one line on
# standard error with status 2, the laboratory's keys are in --help, and good values get as far
# as the display, which is missing here (status 1).
# Usage: lab_command_line_test.sh PROGRAM
set -u
bin=$1
# shellcheck source=tests/support/case_work.sh
. "$(dirname "$0")/../support/case_work.sh"

run() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$bin" "$@" >"$work/out" 2>"$work/err"
}

# expect STATUS STDERR-PATTERN ARGS...: one line on stderr, nothing on stdout.
expect() {
  status=$1 pattern=$2
  shift 2
  run "$@"
  rc=$?
  [ "$rc" -eq "$status" ] || fail "$*: status $rc, expected $status"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$*: stderr: $(cat "$work/err")"
  grep -q -- "$pattern" "$work/err" || fail "$*: stderr lacks '$pattern': $(cat "$work/err")"
  [ ! -s "$work/out" ] || fail "$*: wrote to stdout"
}

expect 2 "^pendulums: --links: '0' is not a whole number from 1 to 5" --lab --links 0
expect 2 "--links: '6'" --lab --links=6
expect 2 "--a: '-0.1' is not a number from 0 to 1" --lab --a -0.1
expect 2 "--a: '5' is not a number from 0 to 1" --lab --a 5 --w 160
expect 2 "--w: '1e9' is not a number from 0 to 1000" --lab --w 1e9
expect 2 "--c: '-1' is not a number from 0 to 10" --lab --c -1
expect 2 "--w: 'nan'" --lab --w nan
expect 2 "--c: 'inf'" --lab --c=inf
expect 2 "--tilt: 2 angles for 3 links; give one per link" --lab --tilt 0.1,0.2
expect 2 "--tilt: 3 angles for 2 links" --lab --tilt 0.1,0.2,0.3 --links 2
expect 2 "--tilt: '0.1,,0.2'" --lab --tilt 0.1,,0.2
expect 2 "--spin: 1 angular velocity for 2 links; give one per link" --lab --links 2 --spin=1
expect 2 "--spin: '1,x'" --lab --spin 1,x
expect 2 "--spin is only for the laboratory" --spin 0,0,1
expect 2 "--stop-at: '2e6' is not a number from 0 to 1e+06" --lab --stop-at 2e6
expect 2 "--stop-at is only for the laboratory" --stop-at 5
expect 2 "--scene takes a scene number" --lab --scene 10
expect 2 "--links needs a value" --lab --links
expect 2 "--w is only for the laboratory" --w 60
expect 2 "unknown option '--lab=1'" --lab=1
expect 2 "see 'pendulums --help'" --lab --a x
expect 2 "^pendulums: --length: '0' is not a number from 1 to 500" --lab --length 0
expect 2 "--length: '501' is not a number from 1 to 500" --lab --length=501
expect 2 "--length: '20cm'" --lab --length 20cm
expect 2 "--length is only for the laboratory" --length 50

expect 2 "^pendulums: --portrait: '0.3,1' is not A,W" --lab --portrait 0.3,1
expect 2 "--portrait: '8,1' is not A,W" --lab --portrait=8,1
expect 2 "--portrait: '1'" --lab --portrait 1
expect 2 "--portrait needs a value" --lab --portrait
expect 2 "--portrait is only for the laboratory" --portrait 1/8,1/4

expect 2 "^pendulums: --a2: '1.5' is not a number from 0 to 1" --lab --compare --a2 1.5
expect 2 "--w2: '-1' is not a number from 0 to 1000" --lab --w2 -1
expect 2 "--a2 needs a value" --lab --compare --a2
expect 2 "--compare is only for the laboratory" --compare
expect 2 "--w2 is only for the laboratory" --w2 60
expect 2 "unknown option '--compare=1'" --lab --compare=1
# An option given twice, in either spelling, as the tools refuse it; numbers are decimal only, of
# any length, and none underflows.
expect 2 "^pendulums: --a: given twice; see 'pendulums --help'$" --lab --a=1 --a=2
expect 2 "^pendulums: --scene: given twice" --scene 3 --scene 4
expect 2 "^pendulums: --scene: given twice" --lab --scene=3 --scene 3
expect 2 "^pendulums: --links: given twice" --lab --links 2 --links=2
expect 2 "^pendulums: --lab: given twice" --lab --lab
expect 2 "^pendulums: --window: given twice" --window --window
expect 2 "^pendulums: --tilt: given twice" --lab --tilt 0,0,0 --tilt 0,0,0
expect 2 "--a: '0x10' is not a number from 0 to 1" --lab --a 0x10
expect 2 "--w: '0x1p4'" --lab --w 0x1p4
expect 2 "--a: '1e-400'" --lab --a 1e-400
expect 2 "--links: '0x3'" --lab --links 0x3

run --help
for text in "pendulums --lab" "--tilt T1,...,TN" "--spin W1,...,WN" "--length CM" "--portrait A,W" \
  "upright" "knock the tower" "Esc       leave" "--compare [--a2 A] [--w2 W]" "t o       two towers"; do
  grep -q -- "$text" "$work/out" || fail "--help lacks '$text'"
done

expect 1 "cannot open the display" --lab
expect 1 "cannot open the display" --lab --links 5 --a 0.02 --w 120 --c 0.1 --tilt 0,0,0,0,0.1
expect 1 "cannot open the display" --lab --links 2 --tilt 0.1,0 --spin 0,-1.5
expect 1 "cannot open the display" --lab --scene 8 --window --links 1
expect 1 "cannot open the display" --lab --length 1
expect 1 "cannot open the display" --lab --length=500 --links 5
expect 1 "cannot open the display" --lab --portrait 1/8,0.25
expect 1 "cannot open the display" --lab --compare --a2 1 --w2=1000 --scene 3
expect 1 "cannot open the display" --lab --a 0.0400000000000000000000000000000000000000000000000000000000000000000001

[ "$failures" -eq 0 ] && echo "laboratory command line: all cases passed"
exit "$failures"
