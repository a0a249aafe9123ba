#pragma once
// The project's root: the directory the run's root paths are made from.

#include <optional>
#include <string>

#include "review/walk/root_path.h"

namespace litscan::review {

// Fills base with the working directory and the root: the real path of given_root
// when there is one, else the nearest directory from the working directory up to
// "/" that holds a .litscan.toml or a .git, else the working directory. Returns
// false, with the one-line message of the usage error, when given_root is no
// directory or the working directory cannot be found.
bool find_path_base(const std::optional<std::string>& given_root, path_base& base,
                    std::string& message);

}  // namespace litscan::review
