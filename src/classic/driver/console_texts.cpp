#include "classic/driver/console_texts.h"

#include <string_view>

#include "classic/report/banner.h"
#include "classic/textio/console.h"

namespace litscan::classic {

namespace {

// These spellings ("Terget", "Tirget") are the tool's own: stored reports and
// scripts look for the lines exactly as they are, so they are kept, not corrected.
constexpr std::string_view open_failure_head = " >>> Terget File(";
constexpr std::string_view no_file_found = ">>>>> Tirget File not Found";

constexpr std::string_view open_failure_middle = ") is not OPEN (";
constexpr std::string_view open_failure_tail = ")-";

}  // namespace

void show_banner() {
  console_show_line(banner_line_1());
  console_show_line(banner_line_2());
  console_show_line(banner_line_3());
}

void show_usage() {
  // Each line keeps its own width and lead spaces: with option A1 cleared a line
  // shows its trailing spaces too, so the widths are part of the screen.
  static const fixed_field<52> line_1 =
      text_line<52>(0, "Command format : LITSCAN Target-file-name-group");
  static const fixed_field<79> line_2 = rule_line<79>(78);
  static const fixed_field<63> line_3 =
      text_line<63>(10, "Target-file-name-group : COBOL Program Source File(s)");
  static const fixed_field<63> line_4 =
      text_line<63>(10, "Output file name is  Target-file-name-group + '.QRX'");
  static const fixed_field<58> line_5 =
      text_line<58>(12, "Example.1  C:\\SRC\\AA*.*   ==>   C:\\SRC\\AA.QRX");
  static const fixed_field<62> line_6 =
      text_line<62>(19, ".2  C:\\SRC\\*.*     ==>   C:\\SRC\\yymmdd.QRX");
  console_show_line(line_1);
  console_show_line(line_2);
  console_show_line(line_3);
  console_show_line(line_4);
  console_show_line(line_5);
  console_show_line(line_6);
}

void show_open_failure(const source_file_name_field& source_file_name, const file_status& status) {
  console_show(open_failure_head.data(), open_failure_head.size());
  console_show(source_file_name);
  console_show(open_failure_middle.data(), open_failure_middle.size());
  console_show(status.view().data(), status.view().size());
  console_show_line(open_failure_tail.data(), open_failure_tail.size());
}

void show_no_file_found() {
  console_show_line(no_file_found.data(), no_file_found.size());
}

}  // namespace litscan::classic
