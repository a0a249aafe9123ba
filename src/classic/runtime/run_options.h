#pragma once
// Run options of the process: 26 option bytes A to Z, read from COBSW and from the
// option group of the command line. The program switches and the debugging-lines
// flag are accepted there too, but change nothing in litscan, so they are not kept.

#include <cstdint>
#include <string_view>

namespace litscan::classic {

struct run_options {
  std::uint8_t letters[26];

  // The defaults: A0 A1, F0, H0, N0, O0, S1 and V0 set, everything else clear.
  run_options();

  // True when bit `bit` of option `letter` (upper case) is set.
  bool is_set(char letter, int bit) const { return (letters[letter - 'A'] >> bit) & 1u; }
  // Sets or clears bit `bit` of option `letter` (upper case).
  void set(char letter, int bit, bool on);

  // A1: console lines drop their last item's trailing spaces.
  bool trims_console_lines() const { return is_set('A', 1); }
  // S5: console items take the raw standard-output route.
  bool raw_console() const { return is_set('S', 5); }
  // N0: the NUL convention of the text files.
  bool nul_convention() const { return is_set('N', 0); }
  // Q0: the quote test counts the apostrophe as well.
  bool apostrophe_quotes() const { return is_set('Q', 0); }
};

// Applies a sequence of option items to options; false when the text is malformed
// (items already read stay applied, but the caller ends the run anyway).
bool apply_option_items(std::string_view items, run_options& options);

// The options of this process (defaults until the start applies COBSW and the group).
run_options& active_options();

}  // namespace litscan::classic
