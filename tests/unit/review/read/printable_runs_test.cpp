// The reader's runs of printable ASCII, found eight or sixteen bytes at a time, must
// end exactly where a byte-by-byte test ends them, for every byte value and wherever
// in a word or a vector the byte stands.
#include "review/read/printable_runs.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace litscan::review {
namespace {

std::size_t run_byte_by_byte(const std::string& bytes) {
  std::size_t i = 0;
  while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) >= 0x20 &&
         static_cast<unsigned char>(bytes[i]) < 0x80)
    ++i;
  return i;
}

using run_finder = std::size_t (*)(const char*, std::size_t);

void check_every_stop_at_every_place(run_finder find, const char* name) {
  // Each byte value as the first odd one, with a control byte after it whose borrow
  // must not hide or invent a stop, in runs long enough for two vectors and a tail.
  for (unsigned value = 0; value < 256; ++value)
    for (std::size_t length = 0; length <= 40; ++length)
      for (std::size_t at = 0; at <= length; ++at) {
        std::string bytes(length, 'A');
        if (at < length) bytes[at] = static_cast<char>(value);
        if (at + 1 < length) bytes[at + 1] = '\x01';
        ASSERT_EQ(find(bytes.data(), bytes.size()), run_byte_by_byte(bytes))
            << name << ": byte " << value << " at " << at << " of " << length;
      }
}

TEST(ReviewPrintableRuns, WordsStopAtEveryControlAndNonAsciiByte) {
  check_every_stop_at_every_place(printable_ascii_run_by_words, "words");
}

#if defined(__SSE2__)
TEST(ReviewPrintableRuns, VectorsStopAtEveryControlAndNonAsciiByte) {
  check_every_stop_at_every_place(printable_ascii_run_by_vectors, "vectors");
}
#endif

TEST(ReviewPrintableRuns, TheEdgesOfThePrintableRange) {
  // 1Fh and 80h stop a run; 20h and 7Fh (DEL, an ASCII byte of one column) do not.
  EXPECT_EQ(printable_ascii_run(" \x7F\x1F", 3), 2u);
  EXPECT_EQ(printable_ascii_run(" \x7F\x80", 3), 2u);
  EXPECT_EQ(printable_ascii_run("", 0), 0u);
}

}  // namespace
}  // namespace litscan::review
