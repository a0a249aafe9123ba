#pragma once
// The texts of --help and --version.

#include <string_view>

namespace litscan::review {

// Both ways to run, and every review option by its long name.
std::string_view help_text();

// "litscan VERSION" and a line end.
std::string_view version_text();

}  // namespace litscan::review
