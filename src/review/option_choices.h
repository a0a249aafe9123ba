#pragma once
// The values that the review options with a fixed set of choices take, and the
// number of jobs: what the command line and the config file both accept.

#include <algorithm>
#include <cstddef>
#include <string_view>
#include <utility>

#include "review/review_options.h"

namespace litscan::review {

template <typename T>
using choice = std::pair<std::string_view, T>;

constexpr choice<output_format> format_choices[] = {{"text", output_format::text},
                                                    {"json", output_format::json},
                                                    {"csv", output_format::csv},
                                                    {"sarif", output_format::sarif},
                                                    {"github", output_format::github},
                                                    {"gitlab", output_format::gitlab},
                                                    {"checkstyle", output_format::checkstyle}};
constexpr choice<source_format> source_format_choices[] = {{"fixed", source_format::fixed},
                                                           {"free", source_format::free}};
// Whether every file is read as if it declared DECIMAL-POINT IS COMMA.
constexpr choice<bool> decimal_point_choices[] = {{"period", false}, {"comma", true}};
constexpr choice<colour_choice> colour_choices[] = {{"auto", colour_choice::automatic},
                                                    {"always", colour_choice::always},
                                                    {"never", colour_choice::never}};

// Sets out to the choice named value, compared exactly; false when none is.
template <typename T, std::size_t N>
bool pick(std::string_view value, const choice<T> (&choices)[N], T& out) {
  for (const auto& [name, picked] : choices) {
    if (name != value) continue;
    out = picked;
    return true;
  }
  return false;
}

// A decimal integer of 1 or more, digits only; a huge one is taken as the largest.
inline bool parse_jobs(std::string_view value, unsigned& jobs) {
  if (value.empty()) return false;
  unsigned long long n = 0;
  for (const char c : value) {
    if (c < '0' || c > '9') return false;
    n = std::min<unsigned long long>(n * 10 + static_cast<unsigned>(c - '0'), ~0u);
  }
  jobs = static_cast<unsigned>(n);
  return n >= 1;
}

}  // namespace litscan::review
