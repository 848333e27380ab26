#include "services/stop_signals.h"

#include <unistd.h>

#include <csignal>

namespace pendulums {

namespace {

// Only lock-free atomics may be used from a signal handler.
static_assert(std::atomic<int>::is_always_lock_free);
static_assert(std::atomic<bool>::is_always_lock_free);
std::atomic<int> gStopSignal{0};
std::atomic<bool> gAnswered{false};

constexpr unsigned graceSeconds = 2;

void onStopSignal(int signal) {
  int none = 0;
  gStopSignal.compare_exchange_strong(none, signal);
}

void onWindowSignal(int signal) {
  int none = 0;
  if (gStopSignal.compare_exchange_strong(none, signal) && gAnswered.load()) {
    alarm(graceSeconds);
    return;
  }
  _exit(128 + gStopSignal.load());
}

void handle(int signal, void (*handler)(int)) {
  struct sigaction action {};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a write to a FIFO or a terminal that waits is interrupted and fails.
  sigaction(signal, &action, nullptr);
}

}  // namespace

void catchStopSignals() {
  for (int signal : {SIGHUP, SIGINT, SIGTERM, SIGQUIT, SIGALRM, SIGUSR1, SIGUSR2}) {
    handle(signal, onStopSignal);
  }
  handle(SIGPIPE, SIG_IGN);
  handle(SIGXFSZ, SIG_IGN);
}

void catchWindowStopSignals() {
  // The alarm is the end of the grace period; sent by anyone else it is one more stop signal.
  for (int signal : {SIGHUP, SIGINT, SIGTERM, SIGALRM}) handle(signal, onWindowSignal);
  // An X server that goes away is then reported as such rather than ending the run silently.
  handle(SIGPIPE, SIG_IGN);
}

void answerStopSignals(bool answered) {
  gAnswered.store(answered);
}

const std::atomic<int>& stopSignal() {
  return gStopSignal;
}

}  // namespace pendulums
