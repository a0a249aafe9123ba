// The ways the review run's formats make text safe: JSON string escaping, control
// pictures on a terminal, csv fields and the percent-encoded URIs of sarif.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "review/output/artifact_uri.h"
#include "review/output/csv_format.h"
#include "review/output/json_string.h"
#include "review/output/text_escaping.h"

namespace litscan::review {
namespace {

using namespace std::string_literals;

TEST(ReviewJsonString, EscapesQuotesBackslashesAndControlsOnly) {
  const struct {
    std::string text;
    std::string json;
  } cases[] = {
      {"", R"("")"},
      {"plain text", R"("plain text")"},
      {R"(say "hi")", R"("say \"hi\"")"},
      {R"(a\b)", R"("a\\b")"},
      {"\b\f\n\r\t", R"("\b\f\n\r\t")"},
      {"\x00\x01\x1f"s, R"("\u0000\u0001\u001f")"},
      {"\x0b\x1a\x1b", R"("\u000b\u001a\u001b")"},
      // Written as they are: "/", DEL, C1 controls, any other character.
      {"a/b\x7f", "\"a/b\x7f\""},
      {"\xC2\x85\xC3\xA9\xE2\x80\xA8\xF0\x9F\x98\x80",
       "\"\xC2\x85\xC3\xA9\xE2\x80\xA8\xF0\x9F\x98\x80\""},
      {"\"\\\"", R"("\"\\\"")"},
  };
  for (const auto& c : cases) {
    std::string out = "x";
    append_json_string(out, c.text);
    EXPECT_EQ(out, "x" + c.json) << c.text;
  }
}

// The escape of one byte, the plain way.
std::string escaped_byte(unsigned char c) {
  switch (c) {
    case '"':
      return "\\\"";
    case '\\':
      return "\\\\";
    case '\b':
      return "\\b";
    case '\f':
      return "\\f";
    case '\n':
      return "\\n";
    case '\r':
      return "\\r";
    case '\t':
      return "\\t";
  }
  if (c >= 0x20) return std::string(1, static_cast<char>(c));
  char code[7];
  std::snprintf(code, sizeof code, "\\u%04x", c);
  return code;
}

TEST(ReviewJsonString, EveryByteAtEveryPlaceOfLongerText) {
  // The text is scanned eight bytes at a time: each byte value in each place of a
  // 19-byte text, and two of them in one word, must come out as a plain scan has it.
  for (int value = 0; value < 256; ++value) {
    const auto c = static_cast<unsigned char>(value);
    for (std::size_t place = 0; place < 19; ++place) {
      std::string text(19, 'a');
      text[place] = static_cast<char>(c);
      text[(place + 3) % 19] = '\x7f';
      std::string expected = "\"";
      for (const char byte : text) expected += escaped_byte(static_cast<unsigned char>(byte));
      expected += "\"";
      std::string out;
      append_json_string(out, text);
      ASSERT_EQ(out, expected) << "byte " << value << " at " << place;
    }
  }
}

TEST(ReviewControlPictures, C0AndDelAsPicturesC1AsReplacement) {
  const struct {
    std::string text;
    std::string shown;
  } cases[] = {
      {"", ""},
      {"MOVE 1", "MOVE 1"},
      {"\x00"s, "\xE2\x90\x80"},
      {"a\tb",
       "a\xE2\x90\x89"
       "b"},
      {"\n\x1b[31m", "\xE2\x90\x8A\xE2\x90\x9B[31m"},
      {"\x1f", "\xE2\x90\x9F"},
      {"\x7f", "\xE2\x90\xA1"},
      {"\xC2\x80|\xC2\x9B|\xC2\x9F", "\xEF\xBF\xBD|\xEF\xBF\xBD|\xEF\xBF\xBD"},
      // Not controls: U+00A0 and U+00E9, the same lead byte C2/C3 but outside C1.
      {"\xC2\xA0\xC3\xA9\xC2\x7f", "\xC2\xA0\xC3\xA9\xC2\xE2\x90\xA1"},
      {"end\xC2", "end\xC2"},
  };
  for (const auto& c : cases) {
    std::string out;
    append_with_control_pictures(out, c.text);
    EXPECT_EQ(out, c.shown) << c.text;
  }
}

TEST(ReviewCsvField, QuotesOnlyWhatMustBeQuotedAndDoublesQuotes) {
  const struct {
    std::string text;
    std::string field;
  } cases[] = {
      {"", ""},
      {"plain text", "plain text"},
      {" leading and trailing ", " leading and trailing "},
      {"caf\xC3\xA9\ttab", "caf\xC3\xA9\ttab"},
      {"a,b", "\"a,b\""},
      {"a;b", "a;b"},
      {"\"", "\"\"\"\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"\"\"", "\"\"\"\"\"\""},
      {"cr\rlf\n", "\"cr\rlf\n\""},
  };
  for (const auto& c : cases) {
    std::string out;
    append_csv_field(out, c.text);
    EXPECT_EQ(out, c.field) << c.text;
  }
}

TEST(ReviewArtifactUri, EncodesEveryByteButTheUnreservedOnesAndSlashes) {
  const struct {
    std::string path;
    std::string location;
  } cases[] = {
      {"src/PAY.cbl", R"({"uri":"src/PAY.cbl","uriBaseId":"SRCROOT"})"},
      {"AZaz09-._~/x", R"({"uri":"AZaz09-._~/x","uriBaseId":"SRCROOT"})"},
      {"./a b.cbl", R"({"uri":"./a%20b.cbl","uriBaseId":"SRCROOT"})"},
      {"../%41#?:@!", R"({"uri":"../%2541%23%3F%3A%40%21","uriBaseId":"SRCROOT"})"},
      {"c:\\x\"y", R"({"uri":"c%3A%5Cx%22y","uriBaseId":"SRCROOT"})"},
      {"new\nline\x7f", R"({"uri":"new%0Aline%7F","uriBaseId":"SRCROOT"})"},
      {"caf\xC3\xA9", R"({"uri":"caf%C3%A9","uriBaseId":"SRCROOT"})"},
      {".", R"({"uri":".","uriBaseId":"SRCROOT"})"},
      {"../../x/a b.cbl", R"({"uri":"../../x/a%20b.cbl","uriBaseId":"SRCROOT"})"},
  };
  for (const auto& c : cases) {
    std::string out;
    append_artifact_location(out, c.path);
    EXPECT_EQ(out, c.location) << c.path;
  }
}

}  // namespace
}  // namespace litscan::review
