#pragma once
// The console lines of the classic run that are its own texts: the banner, the usage
// screen and the messages of a file that does not open and of a group that matches
// nothing.

#include "classic/driver/run_fields.h"
#include "classic/textio/file_status.h"

namespace litscan::classic {

// Shows the three banner lines.
void show_banner();

// Shows the six lines of the usage screen.
void show_usage();

// The line for a source file that does not open: its name with all its
// trailing spaces, then the open's two status bytes as they are.
void show_open_failure(const source_file_name_field& source_file_name, const file_status& status);

// The line for a group that matches no file.
void show_no_file_found();

}  // namespace litscan::classic
