#pragma once
// The break: SIGINT, SIGQUIT, SIGTERM and SIGHUP only set a flag, which each run acts
// on at its own checks. A file-size limit comes back as a failed write; a closed
// output pipe fails the write or ends the process quietly, as the run chooses.

#include <signal.h>

#include <cstdint>

namespace litscan {

// The exit status of a run that a break ended, in both runs.
inline constexpr int break_exit_status = 64;

// What a write into a pipe that nobody reads any more does.
enum class closed_pipe : std::uint8_t {
  fails_the_write,   // the write fails and the run notices it
  ends_the_process,  // the default action: the process ends at once, quietly
};

// Installs the break handlers (without SA_RESTART, so that a write blocked on a full
// pipe returns early), ignores SIGXFSZ and sets the action of SIGPIPE.
void take_over_break_signals(closed_pipe pipe);

// Sets what a write into a closed pipe does from now on.
void set_closed_pipe(closed_pipe pipe);

// Makes SIGUSR1, SIGUSR2, SIGALRM, SIGXCPU, SIGVTALRM and SIGPROF breaks too, or
// gives them back their default action. A run that writes a file under a temporary
// name takes them, since their default action would end it with that file left.
void take_over_stray_signals();
void release_stray_signals();

// True once a break signal has come.
bool break_requested();

// Keeps the break signals, the stray ones too, away from the calling thread while it lives. Threads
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

}  // namespace litscan
