/*
 * Builds each banner line once, on the first call for it, and afterwards returns a reference to
 * that same constant field, which lasts until static destruction.
 */
#include "classic/report/banner.h"

#include "common/version.h"

namespace litscan::classic {

namespace {

// The banner's two texts of this build: 34 and 36 characters at the most.
constexpr std::string_view notice_text = "Hard-coded literal review, COBOL";
constexpr std::string_view contact_text = "Report faults to your tools team";

fixed_field<banner_width> make_banner_line_1() {
  fixed_field<banner_width> line;
  field_writer(line).append(" QUORVANTEX LITSCAN(ver" LITSCAN_BANNER_VERSION ")");
  // Offset 45 is position 46, and 45 + 34 = 79 reaches the line's end; a version text running past
  // 45 characters would be overwritten here.
  field_writer(line.bytes + 45, 34).append(notice_text);
  return line;
}

}  // namespace

const fixed_field<banner_width>& banner_line_1() {
  static const fixed_field<banner_width> line = make_banner_line_1();
  return line;
}

const fixed_field<banner_width>& banner_line_2() {
  static const fixed_field<banner_width> line = text_line<banner_width>(40, contact_text);
  return line;
}

const fixed_field<banner_width>& banner_line_3() {
  static const fixed_field<banner_width> line = rule_line<banner_width>(banner_width);
  return line;
}

}  // namespace litscan::classic
