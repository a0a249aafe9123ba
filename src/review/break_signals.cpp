#include "review/break_signals.h"

#include <pthread.h>

#include <atomic>

namespace litscan::review {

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

void take_over_break_signals() {
  // Without SA_RESTART, a write blocked on a full pipe returns early and the writer
  // sees the break at once.
  struct sigaction action {};
  action.sa_handler = note_break;
  sigemptyset(&action.sa_mask);
  for (const int signal_number : break_signals) sigaction(signal_number, &action, nullptr);
  // A parent may have left SIGPIPE ignored; a closed pipe must end the run quietly.
  signal(SIGPIPE, SIG_DFL);
  // A write past the file-size limit must fail with EFBIG, so that the run can
  // remove its temporary output file and say why, rather than be killed.
  signal(SIGXFSZ, SIG_IGN);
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

}  // namespace litscan::review
