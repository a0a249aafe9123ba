// How the formats of CI services make text safe: workflow-command escapes, XML
// attribute values and Markdown code spans.
#include <gtest/gtest.h>

#include <string>

#include "review/output/github_format.h"
#include "review/output/job_summary.h"
#include "review/output/xml_text.h"

namespace litscan::review {
namespace {

using namespace std::string_literals;

// The table pins how the two escapes differ: both turn "%", CR and LF into percent codes, but only
// the property form also escapes ":" and ",". So "src/a:b,c.cbl" passes unchanged as data and
// becomes "src/a%3Ab%2Cc.cbl" as a property. A "%25" already in the text becomes "%2525", so
// escaped-looking input is not taken as already escaped.
TEST(ReviewWorkflowCommand, EscapesAsTheToolkitDoes) {
  const struct {
    std::string text;
    std::string data;
    std::string property;
  } cases[] = {
      {"", "", ""},
      {"plain text", "plain text", "plain text"},
      {"100%", "100%25", "100%25"},
      {"%25", "%2525", "%2525"},
      {"a\rb\nc\r\n", "a%0Db%0Ac%0D%0A", "a%0Db%0Ac%0D%0A"},
      {"src/a:b,c.cbl", "src/a:b,c.cbl", "src/a%3Ab%2Cc.cbl"},
      // Nothing else: TAB, ESC, "=", "::" in data, non-ASCII.
      {"\t\x1b=\xC3\xA9::", "\t\x1b=\xC3\xA9::", "\t\x1b=\xC3\xA9%3A%3A"},
  };
  for (const auto& c : cases) {
    // The leading "x" must survive, which proves that the function appends to the caller's string
    // and does not overwrite it.
    std::string data = "x";
    append_command_data(data, c.text);
    EXPECT_EQ(data, "x" + c.data) << c.text;
    std::string property = "x";
    append_command_property(property, c.text);
    EXPECT_EQ(property, "x" + c.property) << c.text;
  }
}

TEST(ReviewXmlAttribute, EscapesSpecialsAndReplacesWhatXmlForbids) {
  const std::string replacement = "\xEF\xBF\xBD";
  // One replacement is expected per forbidden control byte, with no merging of neighbours. That
  // input carries the s suffix because its first byte is NUL, which would end a plain C string at
  // once.
  std::string eight_replacements;
  for (int i = 0; i < 8; ++i) eight_replacements += replacement;
  const struct {
    std::string text;
    std::string xml;
  } cases[] = {
      {"", ""},
      {"plain 'text'", "plain 'text'"},
      {"a&b<c>d\"e", "a&amp;b&lt;c&gt;d&quot;e"},
      {"\t\n\r", "&#9;&#10;&#13;"},
      {"\x00\x01\x08\x0b\x0c\x0e\x1b\x1f"s, eight_replacements},
      {"\x7f", "\x7f"},
      {"\xEF\xBF\xBE|\xEF\xBF\xBF", replacement + "|" + replacement},
      {"\xEF\xBF\xBD\xC3\xA9\xE6\x97\xA5", "\xEF\xBF\xBD\xC3\xA9\xE6\x97\xA5"},
      {"ends in \xEF\xBF", "ends in \xEF\xBF"},
  };
  for (const auto& c : cases) {
    std::string out = "x";
    append_xml_attribute_text(out, c.text);
    EXPECT_EQ(out, "x" + c.xml) << c.text;
  }
}

// The fence is one backtick longer than the longest run inside: "a``b`" has a run of two and gets
// three. Spaces pad the text only where it starts or ends with a backtick, so "a`b" has none. The
// cut keeps 200 characters: 199 "x" and two two-byte letters make 201, so the first letter stays
// whole and the ellipsis replaces the second.
TEST(ReviewCodeSpan, FencesEscapesPicturesAndCuts) {
  const std::string ellipsis = "\xE2\x80\xA6";
  const struct {
    std::string text;
    std::string span;
  } cases[] = {
      {"40", "`40`"},
      {"", "``"},
      {"a|b||", "`a\\|b\\|\\|`"},
      {"a`b", "``a`b``"},
      {"a``b`", "``` a``b` ```"},
      {"`x", "`` `x ``"},
      {"\t\x1b\x7f", "`\xE2\x90\x89\xE2\x90\x9B\xE2\x90\xA1`"},
      {std::string(200, 'x'), "`" + std::string(200, 'x') + "`"},
      {std::string(201, 'x'), "`" + std::string(200, 'x') + ellipsis + "`"},
      // Characters, not bytes, are counted.
      {std::string(199, 'x') + "\xC3\xA9\xC3\xA9",
       "`" + std::string(199, 'x') + "\xC3\xA9" + ellipsis + "`"},
  };
  for (const auto& c : cases) {
    std::string out = "x";
    append_code_span(out, c.text);
    EXPECT_EQ(out, "x" + c.span) << c.text;
  }
}

}  // namespace
}  // namespace litscan::review
