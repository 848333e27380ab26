#!/usr/bin/env bash
# A stop signal ends the window program within about two seconds whatever X does: while the
# display it was given accepts and never answers, while a frozen window manager never maps its
# window, while the X server stops answering under the running loop, and at once on a second
# signal. An X server that goes away is reported in one line of our own, status 1.
# Each case has an Xvfb and an openbox of its own; a stopped process is one sent SIGSTOP.
# Usage: window_signals_test.sh PENDULUMS
set -u
bin=$1
TITLE="The Upturned Tower of Pendulums"
work=$(mktemp -d)
xvfb="" wm="" app=""
status=0
fail() {
  echo "FAILED: $*" >&2
  status=1
}
stop_all() {
  for pid in $app $wm $xvfb; do kill -CONT "$pid" 2>/dev/null && kill -KILL "$pid" 2>/dev/null; done
  wait 2>/dev/null
  app="" wm="" xvfb=""
}
trap 'stop_all; rm -rf "$work"' EXIT
# shellcheck source=tests/support/wait_for.sh
. "$(dirname "$0")/../support/wait_for.sh"

start_x() {
  : >"$work/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$work/display" \
    2>"$work/xvfb.log" &
  xvfb=$!
  wait_for 10 grep -q '[0-9]' "$work/display" || fail "Xvfb gave no display number"
  export DISPLAY=":$(tr -dc '0-9' <"$work/display")"
  openbox --sm-disable >/dev/null 2>&1 &
  wm=$!
  # Openbox manages windows once it has loaded its theme, which it names on the root window.
  wait_for 10 sh -c "xprop -root _OB_THEME | grep -q ' = '" || fail "openbox did not start"
}
start_app() {
  "$bin" --window 2>"$work/err" &
  app=$!
}
window_shown() { xdotool search --onlyvisible --name "$TITLE"; }
window_made() { xdotool search --name "$TITLE"; }
# Its stop handlers in place, it waits (on the display, or on the probe of it in a child).
waits_with_handler() { catches "$app" 15 && sleeping "$app"; }
# ends_within WHAT SECONDS STATUS...: the program ends within the time with one of the statuses;
# a watchdog kills it otherwise.
ends_within() {
  local what=$1 limit=$2 start rc
  shift 2
  start=$(now_ms)
  (sleep $((limit + 3)) && kill -KILL $app 2>/dev/null) &
  local watchdog=$!
  wait $app
  rc=$?
  local took=$(($(now_ms) - start))
  kill $watchdog 2>/dev/null
  wait $watchdog 2>/dev/null
  app=""
  [ $took -le $((limit * 1000)) ] || fail "$what: ended after $took ms, more than $limit s"
  case " $* " in
    *" $rc "*) ;;
    *) fail "$what: status $rc, expected one of $*" ;;
  esac
}

# The display accepts the connection and never answers: X is stopped before the program starts.
start_x
kill -STOP $xvfb
start_app
wait_for 40 waits_with_handler || fail "display that never answers: the program never waited on it"
kill -TERM $app
ends_within "display that never answers" 1 143
stop_all

# A window manager frozen before the window is shown: the window is never mapped.
start_x
kill -STOP $wm
start_app
wait_for 40 window_made || fail "frozen window manager: no window made"
kill -INT $app
ends_within "frozen window manager" 1 130
stop_all

# The X server stops answering under the running loop: the loop may end the run itself (0) or be
# held up by X, when the process ends two seconds after the signal.
start_x
start_app
wait_for 40 window_shown || fail "no window"
kill -STOP $xvfb
kill -TERM $app
ends_within "X server stopped under the loop" 3 0 143
stop_all

# The same with a second signal, which ends it at once with the first one's status.
start_x
start_app
wait_for 40 window_shown || fail "no window"
kill -STOP $xvfb
kill -TERM $app
wait_for 10 signal_taken "$app" 15 || fail "second signal: the first was never taken"
kill -INT $app
ends_within "second signal" 1 143
stop_all

# The X server goes away: one line of our own.
start_x
start_app
wait_for 40 window_shown || fail "no window"
kill -KILL $xvfb
wait $xvfb 2>/dev/null
xvfb=""
ends_within "X server gone" 2 1
[ "$(cat "$work/err")" = "pendulums: the connection to the X display was lost" ] ||
  fail "X server gone: standard error was '$(cat "$work/err")'"
stop_all
exit $status
