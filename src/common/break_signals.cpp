#include "common/break_signals.h"

#include <pthread.h>

#include <atomic>

namespace litscan {

namespace {

constexpr int break_signals[] = {SIGINT, SIGQUIT, SIGTERM, SIGHUP};
constexpr int stray_signals[] = {SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGVTALRM, SIGPROF};

// Set from the signal handler, read by every thread.
std::atomic<bool> break_flag{false};
static_assert(std::atomic<bool>::is_always_lock_free, "the handler needs a lock-free flag");

// The handler only sets the flag: the threads act on it at their next check.
void note_break(int) {
  break_flag.store(true, std::memory_order_relaxed);
}

// Gives each signal the break handler, without SA_RESTART.
template <std::size_t count>
void handle_as_breaks(const int (&signals)[count]) {
  struct sigaction action {};
  action.sa_handler = note_break;
  sigemptyset(&action.sa_mask);
  for (const int signal_number : signals) sigaction(signal_number, &action, nullptr);
}

}  // namespace

void take_over_break_signals(closed_pipe pipe) {
  handle_as_breaks(break_signals);
  signal(SIGXFSZ, SIG_IGN);
  set_closed_pipe(pipe);
}

void set_closed_pipe(closed_pipe pipe) {
  // Set either way: a parent may have left SIGPIPE ignored, or not.
  signal(SIGPIPE, pipe == closed_pipe::fails_the_write ? SIG_IGN : SIG_DFL);
}

void take_over_stray_signals() {
  handle_as_breaks(stray_signals);
}

void release_stray_signals() {
  for (const int signal_number : stray_signals) signal(signal_number, SIG_DFL);
}

bool break_requested() {
  return break_flag.load(std::memory_order_relaxed);
}

break_signals_held_off::break_signals_held_off() {
  sigset_t held;
  sigemptyset(&held);
  for (const int signal_number : break_signals) sigaddset(&held, signal_number);
  for (const int signal_number : stray_signals) sigaddset(&held, signal_number);
  pthread_sigmask(SIG_BLOCK, &held, &saved_mask_);
}

break_signals_held_off::~break_signals_held_off() {
  pthread_sigmask(SIG_SETMASK, &saved_mask_, nullptr);
}

}  // namespace litscan
