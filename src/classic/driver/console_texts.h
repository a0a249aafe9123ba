#pragma once
// The console lines of the classic run that are its own texts: the banner, the usage
// screen and the messages of a file that does not open and of a search that fails.

#include "classic/textio/file_status.h"
#include "classic/textio/fixed_field.h"

namespace litscan::classic {

// Shows the three banner lines.
void show_banner();

// Shows the six lines of the usage screen.
void show_usage();

// The line for a source file that does not open: its 33-character name with all its
// trailing spaces, then the open's two status bytes as they are.
void show_open_failure(const fixed_field<33>& source_file_name, const file_status& status);

// The line for a group that matches no file.
void show_no_file_found();

// The line for a search status that the enumeration's contract does not know.
void show_search_error();

}  // namespace litscan::classic
