// Numbering a run of one-column bytes four entries at a time must write exactly the
// entries one at a time writes, for every length of run, and nothing past it.
#include "review/read/column_numbers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace litscan::review {
namespace {

using numberer = void (*)(std::uint32_t*, std::size_t, std::uint32_t);

void check_every_length(numberer number, const char* name) {
  constexpr std::uint32_t untouched = 0xDEADBEEF;
  for (const std::uint32_t first : {1u, 9u, 70000u})
    for (std::size_t count = 0; count <= 20; ++count) {
      std::vector<std::uint32_t> columns(count + 1, untouched);
      number(columns.data(), count, first);
      for (std::size_t k = 0; k < count; ++k)
        ASSERT_EQ(columns[k], first + k) << name << ": " << count << " from " << first;
      ASSERT_EQ(columns[count], untouched) << name << ": " << count << " from " << first;
    }
}

TEST(ReviewColumnNumbers, OneAtATime) {
  check_every_length(number_columns_one_at_a_time, "one at a time");
}

#if defined(__SSE2__)
TEST(ReviewColumnNumbers, FourAtATime) {
  check_every_length(number_columns_by_vectors, "four at a time");
}
#endif

}  // namespace
}  // namespace litscan::review
