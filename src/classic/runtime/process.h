#pragma once
// The process around the run: start-up (run options, break handling, command line),
// the break check, and the three ways a run ends. This is the one place where the
// classic run ends the process; the review run returns its status to main instead.

#include <cstddef>
#include <cstdint>

#include "classic/runtime/command_line.h"

namespace litscan::classic {

// The routine every stop of the run runs before the process ends.
using close_down_routine = void (*)(void* context);

// Reads COBSW, fixes where fatal error reports go, takes over the break signals and
// forms the command-line text from the arguments. A malformed option ends the
// process here with fatal error 155.
void start_process(int argc, char** argv);

// Hands over the close-down routine; from now on every stop runs it.
void hand_over_close_down(close_down_routine routine, void* context);

// The command-line text formed at start.
command_line_text& process_command_line();

// True when the process was started with no argument at all.
bool process_has_no_arguments();

// Ends the run when a break was requested since the last check (exit status 64).
void check_break();

// Runs the close-down and ends the process with the status derived from return_code.
[[noreturn]] void end_run(std::int32_t return_code);

// Writes "Run time error number: NNN" on the report output and ends the run with 32.
[[noreturn]] void fatal_error_report(int error_number);

// The exit status for a return code: its low 16 bits when they are 0 to 255, else 255.
int exit_status_for(std::int32_t return_code);

// The 31 bytes of a fatal error report for error_number.
void format_fatal_error_report(int error_number, char out[31]);

// Writes one line, ended by LF, to standard error: a note to the user that is no
// console line of the run.
void show_note_on_standard_error(const char* text, std::size_t length);

}  // namespace litscan::classic
