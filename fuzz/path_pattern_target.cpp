// Fuzz target: path patterns against root paths, compared with fnmatch(3) on the
// whole path. A pattern without "**" components must match exactly as fnmatch
// matches it with FNM_PATHNAME; one with them must match when some way of writing
// each "**" as that many "*" folders does (zero or more, one or more at the end).
// Bracket expressions and backslashes are left out: splitting at "/" is allowed to
// read "[a/b]" otherwise than fnmatch does.

#include <fnmatch.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "invariant.h"
#include "review/walk/path_pattern.h"

namespace {

std::vector<std::string> split(std::string_view text) {
  std::vector<std::string> parts;
  for (;;) {
    const std::size_t slash = text.find('/');
    parts.emplace_back(text.substr(0, slash));
    if (slash == std::string_view::npos) return parts;
    text.remove_prefix(slash + 1);
  }
}

std::string joined(const std::vector<std::string>& parts) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) text.append(i == 0 ? "" : "/").append(parts[i]);
  return text;
}

// The plain reading: each "**" component tried as k "*" components in turn.
bool reference_match(const std::vector<std::string>& parts, const std::string& path,
                     std::size_t depth) {
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i] != "**") continue;
    const bool last = i + 1 == parts.size();
    for (std::size_t k = last ? 1 : 0; k <= depth; ++k) {
      std::vector<std::string> written(parts.begin(), parts.begin() + static_cast<long>(i));
      written.insert(written.end(), k, "*");
      written.insert(written.end(), parts.begin() + static_cast<long>(i) + 1, parts.end());
      if (!written.empty() && reference_match(written, path, depth)) return true;
    }
    return false;
  }
  return fnmatch(joined(parts).c_str(), path.c_str(), FNM_PATHNAME | FNM_CASEFOLD) == 0;
}

}  // namespace

// The input is the pattern's body, a NUL byte, then the root path.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 200) return -1;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = input.find('\0');
  if (nul == std::string_view::npos) return -1;
  const std::string_view body = input.substr(0, nul);
  const std::string path(input.substr(nul + 1));
  if (body.find_first_of("[\\") != std::string_view::npos) return -1;
  if (path.find('\0') != std::string::npos) return -1;
  const std::vector<std::string> parts = split(body);
  std::size_t stars = 0;
  for (const std::string& part : parts) stars += part == "**" ? 1 : 0;
  const std::size_t depth = split(path).size();
  if (stars > 3 || depth > 8) return -1;
  fuzzing::require(
      litscan::review::path_pattern_matches(body, path) == reference_match(parts, path, depth),
      "a path pattern matches otherwise than fnmatch with its ** written out");
  return 0;
}
