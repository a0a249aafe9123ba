#pragma once
// The paths of --files-from and --files0-from: one a line, or separated by NUL bytes.

#include <string>
#include <string_view>
#include <vector>

namespace litscan::review {

// How a list separates its names.
enum class list_separator : char {
  line_end = '\n',  // --files-from: lines end at LF, a CR before the LF is dropped
  nul = '\0',       // --files0-from: as find -print0 and git diff -z write them
};

// The names of the list text, in its order, each as its bytes (no quotes, no
// escapes, blanks kept); empty names are passed over.
std::vector<std::string> split_file_list(std::string_view text, list_separator separator);

}  // namespace litscan::review
