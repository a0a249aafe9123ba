// The iconv converter from UTF-8 to UTF-8 gives every valid sequence back as it is,
// which lets a valid line skip it: the edges of each sequence length, noncharacters,
// private use and NUL.
#include "review/sys/utf8_converter.h"

#include <gtest/gtest.h>

#include <string>

#include "review/read/utf8_check.h"

namespace litscan::review {
namespace {

using namespace std::string_literals;

TEST(ReviewUtf8Converter, ValidUtf8ComesBackAsItIs) {
  const std::string lines[] = {
      "plain ASCII\t",
      "\x00 NUL"s,
      "\xC2\x80 \xDF\xBF",                                    // the two-byte edges
      "\xE0\xA0\x80 \xED\x9F\xBF \xEE\x80\x80 \xEF\xBF\xBF",  // around the surrogates
      "\xEF\xBF\xBE \xEF\xBF\xBD",                            // a noncharacter and U+FFFD
      "\xF0\x90\x80\x80 \xF4\x8F\xBF\xBF",                    // the four-byte edges
      "caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80",
  };
  utf8_converter converter;
  ASSERT_TRUE(converter.open("UTF-8").ok());
  for (const std::string& line : lines) {
    ASSERT_TRUE(is_valid_utf8(line)) << line;
    std::string out(line.size() + 16, '\0');
    const char* in = line.data();
    std::size_t in_left = line.size();
    char* into = out.data();
    std::size_t out_left = out.size();
    EXPECT_EQ(converter.convert(in, in_left, into, out_left), conversion::done) << line;
    out.resize(out.size() - out_left);
    EXPECT_EQ(out, line);
    converter.reset();
  }
}

}  // namespace
}  // namespace litscan::review
