// The characters that never leave raw, each class at its edges, shown as pictures
// (on a terminal) and as escapes (anywhere else); their neighbours stay as they are.
#include "common/shown_controls.h"

#include <gtest/gtest.h>

#include <string>

namespace litscan {
namespace {

using namespace std::string_literals;

std::string shown(const std::string& text, control_form form) {
  std::string out = "[";
  append_with_controls_shown(out, text, form);
  return out + "]";
}

constexpr const char* replacement = "\xEF\xBF\xBD";

TEST(ShownControls, EveryClassAsPictureAndAsEscape) {
  const struct {
    std::string text;
    std::string picture;
    std::string escape;
  } cases[] = {
      {"\x00"s, "\xE2\x90\x80", "\\x00"},
      {"\t", "\xE2\x90\x89", "\\x09"},
      {"\n", "\xE2\x90\x8A", "\\x0a"},
      {"\x1b", "\xE2\x90\x9B", "\\x1b"},
      {"\x1f", "\xE2\x90\x9F", "\\x1f"},
      {"\x7f", "\xE2\x90\xA1", "\\x7f"},
      {"\xC2\x80", replacement, "\\u{0080}"},
      {"\xC2\x85", replacement, "\\u{0085}"},
      {"\xC2\x9B", replacement, "\\u{009b}"},
      {"\xC2\x9F", replacement, "\\u{009f}"},
      {"\xD8\x9C", replacement, "\\u{061c}"},
      {"\xE2\x80\x8B", replacement, "\\u{200b}"},
      {"\xE2\x80\x8F", replacement, "\\u{200f}"},
      {"\xE2\x80\xAA", replacement, "\\u{202a}"},
      {"\xE2\x80\xAE", replacement, "\\u{202e}"},
      {"\xE2\x81\xA0", replacement, "\\u{2060}"},
      {"\xE2\x81\xA4", replacement, "\\u{2064}"},
      {"\xE2\x81\xA6", replacement, "\\u{2066}"},
      {"\xE2\x81\xA9", replacement, "\\u{2069}"},
      {"\xEF\xBB\xBF", replacement, "\\u{feff}"},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(holds_controls("a" + c.text + "b")) << c.escape;
    EXPECT_EQ(shown("a" + c.text + "b", control_form::pictures), "[a" + c.picture + "b]")
        << c.escape;
    EXPECT_EQ(shown("a" + c.text + "b", control_form::escapes), "[a" + c.escape + "b]") << c.escape;
  }
}

TEST(ShownControls, NeighboursAndBrokenFormsStayAsTheyAre) {
  const std::string kept[] = {
      "",
      "MOVE 1 TO X",
      "back\\slash \\x1b stays",  // an escape's look-alike is plain text
      " ~",
      "\xC2\xA0\xC3\xA9",              // U+00A0, U+00E9
      "\xD8\x9B\xD8\x9D",              // U+061B, U+061D
      "\xE2\x80\x8A\xE2\x80\x90",      // U+200A, U+2010
      "\xE2\x80\xA9\xE2\x80\xAF",      // U+2029, U+202F
      "\xE2\x81\x9F\xE2\x81\xA5",      // U+205F, U+2065
      "\xE2\x81\xAA\xEF\xBB\xBE",      // U+206A, U+FEFE
      "\xE6\x97\xA5\xF0\x9F\x98\x80",  // CJK and an emoji
      "\xC2",
      "\xE2\x80",
      "\xEF\xBB",  // cut short at the end
      "\x85\x9B",  // lone bytes of no UTF-8 form
  };
  for (const std::string& text : kept) {
    EXPECT_FALSE(holds_controls(text)) << text;
    for (const control_form form : {control_form::pictures, control_form::escapes})
      EXPECT_EQ(shown(text, form), "[" + text + "]") << text;
  }
}

// Long printable text is passed over eight bytes at a time: a control is found at
// every place of such a text, first and last byte of a word alike, and the bytes
// beside the printable range (20h and 7Eh) are none.
TEST(ShownControls, AControlAtAnyPlaceOfALongPrintableText) {
  const std::string printable = " ~MOVE 1 TO X IN WS-RECORD-01 OF THE FILE.";
  EXPECT_FALSE(holds_controls(printable));
  const std::string controls[] = {"\x00"s,    "\t",           "\x1f",        "\x7f",
                                  "\xC2\x85", "\xE2\x80\x8B", "\xEF\xBB\xBF"};
  for (const std::string& control : controls) {
    for (std::size_t at = 0; at <= printable.size(); ++at) {
      std::string text = printable;
      text.insert(at, control);
      EXPECT_TRUE(holds_controls(text)) << at;
      EXPECT_NE(shown(text, control_form::escapes), "[" + text + "]") << at;
    }
  }
  // Bytes of 80h and above that begin no control, at every place: no control.
  for (std::size_t at = 0; at <= printable.size(); ++at) {
    std::string text = printable;
    text.insert(at, "\xC3\xA9\x80\xFF");
    EXPECT_FALSE(holds_controls(text)) << at;
  }
}

TEST(ShownControls, ARunOfControlsBesideText) {
  const std::string text = "\x1b]52;c;SGVsbG8=\x07\x1b[31m X\n::error::";
  EXPECT_EQ(shown(text, control_form::escapes),
            "[\\x1b]52;c;SGVsbG8=\\x07\\x1b[31m X\\x0a::error::]");
  EXPECT_EQ(shown(text, control_form::pictures),
            "[\xE2\x90\x9B]52;c;SGVsbG8=\xE2\x90\x87\xE2\x90\x9B[31m X\xE2\x90\x8A::error::]");
}

}  // namespace
}  // namespace litscan
