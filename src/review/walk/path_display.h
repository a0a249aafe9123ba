#pragma once
// How the review run shows a path: the walked directory's prefix, and paths that are
// not valid UTF-8 shown byte by byte as ISO-8859-1.

#include <string>
#include <string_view>

namespace litscan::review {

// What a walked directory, as given, puts before the paths found below it: nothing
// for ".", the directory itself when it ends with "/", else the directory and "/".
std::string walk_prefix(std::string_view directory);

// True when path is valid UTF-8 and is shown as it is.
bool shows_as_is(std::string_view path);

// Appends path as shown: as it is when it is valid UTF-8, else every byte decoded as
// ISO-8859-1 (one byte, one character), whatever encoding the sources are read in.
void append_shown_path(std::string& out, std::string_view path);

}  // namespace litscan::review
