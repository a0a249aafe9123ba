#pragma once
// The review run's break: SIGINT, SIGQUIT, SIGTERM and SIGHUP ask the run to stop
// at once and write nothing more; SIGPIPE keeps its default action, so that a closed
// output pipe ends the run quietly; SIGXFSZ is ignored, so that a write past the
// file-size limit fails instead.

#include <signal.h>

namespace litscan::review {

// Installs the break handlers, gives SIGPIPE its default action back and ignores
// SIGXFSZ.
void take_over_break_signals();

// True once a break signal has come.
bool break_requested();

// Keeps the break signals away from the calling thread while it lives. Threads
// started meanwhile inherit that, so the signals reach the thread that writes and
// interrupt a write blocked on a full pipe.
class break_signals_held_off {
 public:
  break_signals_held_off();
  ~break_signals_held_off();
  break_signals_held_off(const break_signals_held_off&) = delete;
  break_signals_held_off& operator=(const break_signals_held_off&) = delete;

 private:
  sigset_t saved_mask_;
};

}  // namespace litscan::review
