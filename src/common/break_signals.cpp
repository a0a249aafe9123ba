#include "common/break_signals.h"

#include <pthread.h>

#include <atomic>

namespace litscan {

namespace {

constexpr int break_signals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};

// Set from the signal handler, read by every thread.
std::atomic<bool> break_flag{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the handler needs a lock-free flag");

// The handler only sets the flag: the threads act on it at their next check.
void note_break(int) {
  break_flag.store(true, std::memory_order_relaxed);
}

}  // namespace

void take_over_break_signals(closed_pipe pipe) {
  struct sigaction action {};
  action.sa_handler = note_break;
  sigemptyset(&action.sa_mask);
  for (const int signal_number : break_signals) sigaction(signal_number, &action, nullptr);
  signal(SIGXFSZ, SIG_IGN);
  // Set either way: a parent may have left SIGPIPE ignored, or not.
  signal(SIGPIPE, pipe == closed_pipe::fails_the_write ? SIG_IGN : SIG_DFL);
}

bool break_requested() {
  return break_flag.load(std::memory_order_relaxed);
}

break_signals_held_off::break_signals_held_off() {
  sigset_t held;
  sigemptyset(&held);
  for (const int signal_number : break_signals) sigaddset(&held, signal_number);
  pthread_sigmask(SIG_BLOCK, &held, &saved_mask_);
}

break_signals_held_off::~break_signals_held_off() {
  pthread_sigmask(SIG_SETMASK, &saved_mask_, nullptr);
}

}  // namespace litscan
