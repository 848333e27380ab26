#include "hosts/signals/stop_signals.h"

#include <csignal>

namespace pendulums {

namespace {

// Only a lock-free atomic may be stored from a signal handler.
static_assert(std::atomic<int>::is_always_lock_free);
std::atomic<int> gStopSignal{0};

void onStopSignal(int signal) {
  gStopSignal.store(signal);
}

}  // namespace

void catchStopSignals() {
  struct sigaction action {};
  action.sa_handler = onStopSignal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGHUP, &action, nullptr);
}

const std::atomic<int>& stopSignal() {
  return gStopSignal;
}

}  // namespace pendulums
