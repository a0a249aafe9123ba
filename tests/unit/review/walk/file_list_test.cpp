// The names of --files-from and --files0-from lists.
#include "review/walk/file_list.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace litscan::review {
namespace {

using namespace std::string_literals;

TEST(ReviewFileList, SplitsNamesAsTheirBytes) {
  const struct {
    std::string text;
    list_separator separator;
    std::vector<std::string> names;
  } cases[] = {
      {"", list_separator::line_end, {}},
      {"a\nb", list_separator::line_end, {"a", "b"}},
      {"a\r\n\n\r\n b \n", list_separator::line_end, {"a", " b "}},
      // A CR elsewhere, quotes and backslashes are part of the name.
      {"a\rb\n\"c\\n\"\n", list_separator::line_end, {"a\rb", "\"c\\n\""}},
      {"a\0b\0"s, list_separator::nul, {"a", "b"}},
      {"a\n\0\0b\r"s, list_separator::nul, {"a\n", "b\r"}},
  };
  for (const auto& c : cases) EXPECT_EQ(split_file_list(c.text, c.separator), c.names) << c.text;
}

}  // namespace
}  // namespace litscan::review
