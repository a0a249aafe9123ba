// The word-at-a-time scans must find exactly what a byte-by-byte scan finds.
#include "common/byte_runs.h"

#include <gtest/gtest.h>

#include <string>

namespace litscan {
namespace {

std::size_t ordinary_run_bytewise(const std::string& bytes, std::size_t limit) {
  std::size_t i = 0;
  while (i < limit && static_cast<unsigned char>(bytes[i]) >= 0x20) ++i;
  return i;
}

TEST(OrdinaryRun, FindsTheFirstControlByteAtEveryPlace) {
  // Bytes next to the 20h boundary and with the top bit set are ordinary; a
  // control byte can stand anywhere in a word, and behind it another one or not.
  const std::string fillers[] = {" ", "!", "\x7f", "\x80", "\xff", "A0"};
  const char controls[] = {'\0', '\t', '\n', '\r', '\x1a', '\x1f', '\x01'};
  for (const std::string& filler : fillers)
    for (const char control : controls)
      for (std::size_t at = 0; at < 40; ++at)
        for (std::size_t limit : {at, at + 1, std::size_t{40}}) {
          std::string bytes;
          while (bytes.size() < 40) bytes += filler;
          bytes.resize(40);
          bytes[at] = control;
          if (at + 1 < 40) bytes[at + 1] = '\0';  // a second control byte behind it
          ASSERT_EQ(ordinary_run(bytes.data(), limit), ordinary_run_bytewise(bytes, limit))
              << "control " << int(control) << " at " << at << " limit " << limit;
        }
}

TEST(TrailingSpaces, AreCutWhateverTheirNumber) {
  for (std::size_t text = 0; text < 20; ++text)
    for (std::size_t spaces = 0; spaces < 20; ++spaces) {
      const std::string bytes = std::string(text, 'x') + std::string(spaces, ' ');
      EXPECT_EQ(length_without_trailing_spaces(bytes.data(), bytes.size()), text);
      EXPECT_EQ(all_spaces(bytes.data(), bytes.size()), text == 0);
    }
  const std::string tab_at_end = "AB\t   ";
  EXPECT_EQ(length_without_trailing_spaces(tab_at_end.data(), tab_at_end.size()), 3u);
}

}  // namespace
}  // namespace litscan
