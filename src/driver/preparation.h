#pragma once
// The run's preparation: banner, command line, then the usage screen or the report
// file with its three header records.

namespace litscan {

struct run_fields;

// Shows the banner and takes the command line; then either shows the usage screen
// (or, for --version, nothing more) and sets usage_shown, or names and creates the
// report and writes its header records.
void initialise_run(run_fields& run);

// Puts the first word of command_line, cut to 50 characters, into file_group.
void split_off_file_group(run_fields& run);

}  // namespace litscan
