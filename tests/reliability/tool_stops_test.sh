#!/usr/bin/env bash
# How the tools end early: a write that fails (a file past its size limit, a full device, a closed
# pipe) ends the run at once with status 1, one line and nothing left behind; so does each stop
# signal, with status 128 + its number, whether the tool is computing or waiting on a write.
# Usage: tool_stops_test.sh RENDER STABILITY
set -u
render=$1 stability=$2
# shellcheck source=tests/support/case_work.sh
. "$(dirname "$0")/../support/case_work.sh"
# shellcheck source=tests/support/wait_for.sh
. "$(dirname "$0")/../support/wait_for.sh"
# Nothing in the folder but the names given.
only() {
  local left
  left=$(cd "$work" && ls -A | sort | tr '\n' ' ')
  [ "$left" = "$1" ] || fail "$2: the folder holds '$left', expected '$1'"
}
# expect_end WHAT STATUS SECONDS: the last command's status and time, and one line on standard
# error (in $work/err).
expect_end() {
  local rc=$1 want=$2 what=$3 took=$4 limit=$5
  [ "$rc" -eq "$want" ] || fail "$what: status $rc, expected $want"
  [ "$took" -le "$limit" ] || fail "$what: took $took s, more than $limit"
  [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$what: $(wc -l <"$work/err") lines on standard error"
  rm -f "$work/err"
}
# in_background COMMAND...: starts it as $pid, killed outright should it outlive a minute, since a
# signal-forwarding wrapper would change what the signal does.
in_background() {
  "$@" &
  pid=$!
  (
    trap 'kill $timer 2>/dev/null; exit' TERM
    sleep 60 &
    timer=$!
    wait $timer
    kill -KILL $pid 2>/dev/null
  ) &
  watchdog=$!
}
# stop SIGNAL: sends it to $pid, waits for the end, sets rc and took.
stop() {
  local start=$SECONDS
  kill -s "$1" $pid
  wait $pid
  rc=$?
  took=$((SECONDS - start))
  kill $watchdog 2>/dev/null
  wait $watchdog 2>/dev/null
}
# recording: both outputs begun beside their places, and something written to one of them.
recording() {
  [ "$(find "$work" -name 'pendulums-*.tmp' | wc -l)" -eq 2 ] &&
    [ -n "$(find "$work" -name 'pendulums-*.tmp' -size +0)" ]
}
# computing: both outputs begun, so the checks before any work are behind it.
computing() { [ "$(find "$work" -name 'pendulums-*.tmp' | wc -l)" -eq 2 ]; }
# A run far longer than any case waits for: 46 hours of animation at 60 frames a second.
long=(--scene 0 --frames 10000000)

# A file grown past the process's size limit: a failed write, not a killing signal.
for outputs in "--trajectory $work/t.csv" "--gif $work/g.gif" "--trajectory $work/t.csv --gif $work/g.gif"; do
  start=$SECONDS
  # shellcheck disable=SC2086
  (ulimit -f 256 && exec timeout 30 "$render" "${long[@]}" $outputs) 2>"$work/err"
  expect_end $? 1 "size limit, $outputs" $((SECONDS - start)) 5
  only "" "size limit, $outputs"
done

# A reader that goes away: the closed pipe is a failed write, and the GIF is not left behind.
start=$SECONDS
{
  timeout 30 "$render" "${long[@]}" --trajectory - --gif "$work/g.gif" 2>"$work/err"
  echo $? >"$work/rc"
} | head -2 >/dev/null
expect_end "$(cat "$work/rc")" 1 "closed pipe" $((SECONDS - start)) 5
only "rc " "closed pipe"
rm -f "$work/rc"

# A full device, as a file and as standard output.
if mknod "$work/full.csv" c 1 7 2>/dev/null; then
  start=$SECONDS
  timeout 30 "$render" "${long[@]}" --trajectory "$work/full.csv" 2>"$work/err"
  expect_end $? 1 "full device" $((SECONDS - start)) 5
  start=$SECONDS
  timeout 30 "$render" "${long[@]}" --trajectory - >"$work/full.csv" 2>"$work/err"
  expect_end $? 1 "standard output on a full device" $((SECONDS - start)) 5
  [ -c "$work/full.csv" ] || fail "the full device was replaced"
  rm -f "$work/full.csv"
else
  echo "SKIPPED: the full device (mknod is not permitted here)"
fi

# Each stop signal in the middle of a recording.
for sig in HUP INT TERM QUIT ALRM USR1 USR2; do
  in_background "$render" "${long[@]}" --trajectory "$work/t.csv" --gif "$work/g.gif" 2>"$work/err"
  wait_for 10 recording || fail "renderer, SIG$sig: the recording never began"
  stop $sig
  expect_end $rc $((128 + $(kill -l $sig))) "renderer, SIG$sig" $took 2
  only "" "renderer, SIG$sig"
done

# The stability tool: stop signals while it computes, and while its table waits on a FIFO whose
# reader reads nothing.
for sig in QUIT USR1 ALRM; do
  in_background "$stability" --grid 2000x2000 --png "$work/s.png" --csv "$work/s.csv" >/dev/null \
    2>"$work/err"
  wait_for 10 computing || fail "stability tool, SIG$sig: the outputs were never begun"
  stop $sig
  expect_end $rc $((128 + $(kill -l $sig))) "stability tool, SIG$sig" $took 2
  only "" "stability tool, SIG$sig"
done
mkfifo "$work/s.csv"
sleep 60 <"$work/s.csv" &
reader=$!
in_background "$stability" --grid 100x100 --csv "$work/s.csv" --png "$work/s.png" >/dev/null \
  2>"$work/err"
wait_for 10 blocked_in $pid '*pipe_write*' || fail "stability tool: never held up by the FIFO"
stop TERM
expect_end $rc 143 "stability tool, SIGTERM while writing" $took 2
kill $reader
wait $reader 2>/dev/null
only "s.csv " "stability tool, SIGTERM while writing"
exit "$failures"
