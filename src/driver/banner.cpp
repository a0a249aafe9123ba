/*
 * Builds the banner and usage lines as fixed-width records, padded with spaces, and sends them to
 * the console in display order. Each line is made the first time its function runs and kept in a
 * local static, so later calls reuse the same object and a returned banner reference stays valid
 * until the process exits.
 */
#include "driver/banner.h"

#include <cstring>
#include <string_view>

#include "runtime/version.h"
#include "textio/console.h"

namespace litscan {

namespace {

// The banner's two texts of this build: 34 and 36 characters at the most.
constexpr std::string_view notice_text = "Hard-coded literal review, COBOL";
constexpr std::string_view contact_text = "Report faults to your tools team";

// A line of `width` characters: `lead` spaces, then text, then spaces.
template <std::size_t W>
fixed_field<W> padded_line(std::size_t lead, std::string_view text) {
  fixed_field<W> line;
  // The writer gets only the W - lead bytes after the indent; lead must not exceed W, or this
  // unsigned subtraction wraps.
  field_writer(line.bytes + lead, W - lead).append(text);
  return line;
}

// A line of `width` characters: `count` hyphens, then spaces.
template <std::size_t W>
fixed_field<W> rule_line(std::size_t count) {
  fixed_field<W> line;
  // Nothing limits count here: above W, memset would write past the field.
  std::memset(line.bytes, '-', count);
  return line;
}

fixed_field<banner_width> make_banner_line_1() {
  fixed_field<banner_width> line;
  field_writer(line).append(" QUORVANTEX LITSCAN(ver" LITSCAN_BANNER_VERSION ")");
  // Offset 45 is position 46, and 45 + 34 = 79 ends exactly at the banner's width.
  field_writer(line.bytes + 45, 34).append(notice_text);
  return line;
}

}  // namespace

const fixed_field<banner_width>& banner_line_1() {
  static const fixed_field<banner_width> line = make_banner_line_1();
  return line;
}

const fixed_field<banner_width>& banner_line_2() {
  static const fixed_field<banner_width> line = padded_line<banner_width>(40, contact_text);
  return line;
}

const fixed_field<banner_width>& banner_line_3() {
  static const fixed_field<banner_width> line = rule_line<banner_width>(banner_width);
  return line;
}

void show_banner() {
  console_show_line(banner_line_1());
  console_show_line(banner_line_2());
  console_show_line(banner_line_3());
}

void show_usage() {
  static const fixed_field<52> line_1 =
      padded_line<52>(0, "Command format : LITSCAN Target-file-name-group");
  static const fixed_field<79> line_2 = rule_line<79>(78);
  static const fixed_field<63> line_3 =
      padded_line<63>(10, "Target-file-name-group : COBOL Program Source File(s)");
  static const fixed_field<63> line_4 =
      padded_line<63>(10, "Output file name is  Target-file-name-group + '.QRX'");
  static const fixed_field<58> line_5 =
      padded_line<58>(12, "Example.1  C:\\SRC\\AA*.*   ==>   C:\\SRC\\AA.QRX");
  // Indent 19 is line_5's 12 plus the seven letters of "Example", so ".2" stands under ".1".
  static const fixed_field<62> line_6 =
      padded_line<62>(19, ".2  C:\\SRC\\*.*     ==>   C:\\SRC\\yymmdd.QRX");
  console_show_line(line_1);
  console_show_line(line_2);
  console_show_line(line_3);
  console_show_line(line_4);
  console_show_line(line_5);
  console_show_line(line_6);
}

}  // namespace litscan
