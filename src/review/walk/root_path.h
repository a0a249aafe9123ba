#pragma once
// Root paths: each path as the project's root sees it, made lexically, so that a
// path spelt "app", "./app", "/r/app" or "." from inside app has one root path.

#include <string>
#include <string_view>

namespace litscan::review {

// Where a run's paths stand: the project's root and the working directory, both
// absolute, as getcwd(3) and realpath(3) give them.
struct path_base {
  std::string root;
  std::string working_directory;
};

// The root path of path, its bytes as given: a relative path is put after the
// working directory; "." and empty components are dropped and each ".." removes the
// component before it, symlinks unresolved; then the root and its "/" go, or, for a
// path outside the root, one "../" for each directory from the root up to the
// deepest one the two share. The root itself is ".".
std::string make_root_path(const path_base& base, std::string_view path);

// The root path of a name found below a directory of root path directory: below
// holds no "." or ".." component, so joining is enough. An empty below is the
// directory itself.
std::string join_root_path(std::string_view directory, std::string_view below);

}  // namespace litscan::review
