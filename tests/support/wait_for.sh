# shellcheck shell=bash
# Sourced by the window and tool test scripts (bash): a clock in milliseconds, a wait on a
# condition, and conditions on a process read from /proc, so that no script sleeps a fixed time
# in the hope that the process has got somewhere.
now_ms() { date +%s%3N; }
# wait_for DEADLINE_S COMMAND...: true once the command succeeds, false at the deadline.
wait_for() {
  local deadline=$(($(now_ms) + $1 * 1000))
  shift
  until "$@" >/dev/null 2>&1; do
    [ "$(now_ms)" -lt "$deadline" ] || return 1
    sleep 0.05
  done
}
# blocked_in PID PATTERN...: some thread of the process waits in a kernel function whose name
# matches one of the shell patterns (its wchan), e.g. '*pipe_write*' on a full pipe.
blocked_in() {
  local pid=$1 task where pattern
  shift
  for task in /proc/"$pid"/task/*; do
    where=$(cat "$task/wchan" 2>/dev/null)
    for pattern in "$@"; do
      # shellcheck disable=SC2254
      case $where in $pattern) return 0 ;; esac
    done
  done
  return 1
}
# signal_bit NUMBER: the signal's bit in the masks of /proc/PID/status.
signal_bit() { echo $((1 << ($1 - 1))); }
# catches PID SIGNAL_NUMBER: the process has a handler for the signal.
catches() {
  local mask
  mask=$(awk '/^SigCgt:/ { print $2 }' "/proc/$1/status" 2>/dev/null) || return 1
  [ -n "$mask" ] && [ $((16#$mask & $(signal_bit "$2"))) -ne 0 ]
}
# signal_taken PID SIGNAL_NUMBER: the signal, once sent, is pending neither for the process nor
# for any of its threads: its handler has it.
signal_taken() {
  local mask
  [ -e "/proc/$1" ] || return 1
  while read -r mask; do
    [ $((16#$mask & $(signal_bit "$2"))) -eq 0 ] || return 1
  done < <(awk '/^(ShdPnd|SigPnd):/ { print $2 }' /proc/"$1"/task/*/status /proc/"$1"/status 2>/dev/null)
}
# sleeping PID: the process's state is S, waiting on something.
sleeping() { [ "$(awk '{ print $3 }' "/proc/$1/stat" 2>/dev/null)" = S ]; }
