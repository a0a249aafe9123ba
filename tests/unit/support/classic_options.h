#pragma once
// Helpers of the classic run's unit tests: a guard that puts the process's run
// options back after a test changed them, and 80-column source lines.

#include <string>

#include "classic/runtime/run_options.h"

namespace litscan::classic::testing {

// Keeps a copy of the active run options and restores it on destruction.
class options_guard {
 public:
  options_guard() : saved_(active_options()) {}
  options_guard(const options_guard&) = delete;
  options_guard& operator=(const options_guard&) = delete;
  ~options_guard() { active_options() = saved_; }

 private:
  run_options saved_;
};

// An 80-column source line: text padded with spaces (or cut) to 80 characters.
inline std::string column_line(std::string text, std::size_t width = 80) {
  text.resize(width, ' ');
  return text;
}

}  // namespace litscan::classic::testing
