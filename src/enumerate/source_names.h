#pragma once
// The file loop's side of the enumeration: the next source name of the group.

namespace litscan {

struct run_fields;

// Sets current_source_name to the next matching file name, or more_files to false at
// the end of the list; shows a message and stops the run when the search fails.
void fetch_next_source_name(run_fields& run);

}  // namespace litscan
