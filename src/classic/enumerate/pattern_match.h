#pragma once
// Matching a file name against the last part of a file group.

#include <string_view>

namespace litscan::classic {

// True when name matches pattern, letter case aside: "*" matches any run of
// characters (the empty one included), "?" exactly one character, anything else
// itself. A pattern ending in ".*" also matches names that hold no dot, so "*.*"
// matches every name.
bool name_matches(std::string_view pattern, std::string_view name);

}  // namespace litscan::classic
