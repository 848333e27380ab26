# Sourced by the window test scripts (bash): a clock in milliseconds, and a wait on a condition.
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
