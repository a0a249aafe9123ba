// Fuzz target: the directory-pattern matcher against a plain table-driven matching of
// the same rules ("*" any run, "?" one character, letter case aside, a pattern ending
// in ".*" also matching names without a dot).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "classic/enumerate/pattern_match.h"

namespace {

char fold(char c) {
  return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c;
}

// matches[i][j]: the first i pattern characters match the first j name characters.
bool table_match(std::string_view pattern, std::string_view name) {
  std::vector<std::vector<bool>> matches(pattern.size() + 1,
                                         std::vector<bool>(name.size() + 1, false));
  matches[0][0] = true;
  for (std::size_t i = 1; i <= pattern.size(); ++i) {
    const char p = pattern[i - 1];
    for (std::size_t j = 0; j <= name.size(); ++j) {
      if (p == '*')
        matches[i][j] = matches[i - 1][j] || (j > 0 && matches[i][j - 1]);
      else if (j > 0)
        matches[i][j] = matches[i - 1][j - 1] && (p == '?' || fold(p) == fold(name[j - 1]));
    }
  }
  return matches[pattern.size()][name.size()];
}

bool reference_match(std::string_view pattern, std::string_view name) {
  if (table_match(pattern, name)) return true;
  return pattern.size() >= 2 && pattern.substr(pattern.size() - 2) == ".*" &&
         name.find('.') == std::string_view::npos &&
         table_match(pattern.substr(0, pattern.size() - 2), name);
}

}  // namespace

// The input is the pattern, a NUL byte, then the name.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > 600) return -1;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::size_t nul = input.find('\0');
  if (nul == std::string_view::npos) return -1;
  const std::string_view pattern = input.substr(0, nul);
  const std::string_view name = input.substr(nul + 1);
  if (litscan::classic::name_matches(pattern, name) != reference_match(pattern, name)) {
    std::fprintf(stderr, "matcher disagrees with the rules\n");
    std::abort();
  }
  return 0;
}
