// How the review run shows paths: the prefix a walked directory puts before its
// files, and paths that are not valid UTF-8 shown as ISO-8859-1.
#include "review/walk/path_display.h"

#include <gtest/gtest.h>

#include <string>

namespace litscan::review {
namespace {

TEST(ReviewWalkPrefix, DotAloneGivesNoneATrailingSlashNoSecondOne) {
  const struct {
    std::string directory;
    std::string prefix;
  } cases[] = {
      {".", ""},  {"./", "./"},  {"src", "src/"},     {"src/", "src/"},          {"src//", "src//"},
      {"/", "/"}, {"..", "../"}, {"./src", "./src/"}, {"/abs/dir", "/abs/dir/"}, {"a b", "a b/"},
  };
  for (const auto& c : cases) EXPECT_EQ(walk_prefix(c.directory), c.prefix) << c.directory;
}

TEST(ReviewShownPath, ValidUtf8AsItIsAnythingElseByteByByte) {
  const struct {
    std::string path;
    std::string shown;
  } cases[] = {
      {"src/a.cbl", "src/a.cbl"},
      {"caf\xC3\xA9/a.cbl", "caf\xC3\xA9/a.cbl"},                // two-byte character
      {"\xE2\x82\xAC.cbl", "\xE2\x82\xAC.cbl"},                  // three bytes
      {"\xF0\x9F\x98\x80.cbl", "\xF0\x9F\x98\x80.cbl"},          // four bytes
      {"\xE9.cbl", "\xC3\xA9.cbl"},                              // a lone ISO-8859-1 byte
      {"\x80\xFF", "\xC2\x80\xC3\xBF"},                          // stray continuation, FF
      {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                          // overlong "/"
      {"\xE0\x80\xAF", "\xC3\xA0\xC2\x80\xC2\xAF"},              // overlong, three bytes
      {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},              // a surrogate
      {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},  // above U+10FFFF
      {"ok\xC3", "ok\xC3\x83"},                                  // cut short at the end
      // One bad byte anywhere makes the whole path ISO-8859-1, its valid part too.
      {"caf\xC3\xA9/\xE9", "caf\xC3\x83\xC2\xA9/\xC3\xA9"},
      {"", ""},
  };
  for (const auto& c : cases) {
    std::string shown;
    append_shown_path(shown, c.path);
    EXPECT_EQ(shown, c.shown) << c.path;
    EXPECT_EQ(shows_as_is(c.path), shown == c.path) << c.path;
  }
}

}  // namespace
}  // namespace litscan::review
