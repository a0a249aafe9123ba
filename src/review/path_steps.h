#pragma once
// The steps that prepare the run's paths: the file list, the walk, and the
// changed-lines step that leaves out the files a change did not touch.

#include <cstddef>
#include <string>

#include "review/changes/changed_lines.h"
#include "review/review_options.h"
#include "review/walk/path_list.h"
#include "review/walk/root_path.h"
#include "review/walk/run_inputs.h"

namespace litscan::review {

// Takes the paths of the --files-from or --files0-from list; false, with the message,
// when it cannot be read. The list file is one of the run's inputs.
bool read_file_list(review_options& options, run_inputs& inputs, std::string& message);

// Walks the named paths ("." when none is named and no list is given) into the list;
// false after a break.
bool walk_paths(const review_options& options, const path_base& base, path_list& paths);

// The changed-lines step: a file without an added line is not read at all. Gives
// how many files it left out.
std::size_t leave_out_unchanged_files(const changed_lines& changes, path_list& paths);

}  // namespace litscan::review
