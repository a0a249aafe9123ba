// Naming the report after the file group: directory part (up to the last ":", "\" or
// "/"), then the name prefix or the date, then ".QRX", all cut to 32 characters; and
// the first word of the command line as the group, cut to 50.
#include "classic/report/report_name.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "classic/runtime/command_line.h"

namespace litscan::classic::testing {
namespace {

int date_fetches = 0;

// 15 March 2000, counting how often the derivation asks for it.
void fixed_date(char out[6]) {
  ++date_fetches;
  std::memcpy(out, "000315", 6);
}

struct name_case {
  std::string group;
  std::string report_name;
  bool uses_date;
};

TEST(ReportName, DerivedFromTheGroup) {
  const std::string dir29 = "D23456789/123456789/12345678/";        // 29 characters
  const std::string dir32 = "D23456789\\123456789\\12345678901\\";  // 32 characters
  const std::string dir40 = "D23456789/123456789/123456789/123456789/";
  const std::string dir50 = std::string(49, 'E') + "/";
  const name_case cases[] = {
      {"C:\\SRC\\AA*.*", "C:\\SRC\\AA.QRX", false},
      {"C:\\SRC\\*.*", "C:\\SRC\\000315.QRX", true},
      {"PROG.CBL", "PROG.QRX", false},
      {"A:*.CBL", "A:000315.QRX", true},
      {"X?Y*.CBL", "X?Y.QRX", false},
      {".CBL", ".QRX", false},
      {"C:\\SRC\\", "C:\\SRC\\.QRX", false},
      {"AA*.CBL", "AA.QRX", false},
      {"*", "000315.QRX", true},
      // "/" separates directories too.
      {"SRC/AA*.*", "SRC/AA.QRX", false},
      {"SRC/*.CBL", "SRC/000315.QRX", true},
      {"/work/src/PAY*.CBL", "/work/src/PAY.QRX", false},
      {"A\\B/C:D*.*", "A\\B/C:D.QRX", false},
      {"SRC/", "SRC/.QRX", false},
      {"../*.CBL", "../000315.QRX", true},
      {"/?X", "/?X.QRX", false},
      {"-?", "-?.QRX", false},
      // Cut at 32 characters, the extension too.
      {dir29 + "AA*.*", dir29 + "AA.", false},
      {dir29 + "*.*", dir29 + "000", true},
      {dir32 + "AA*.*", dir32, false},
      {dir40 + "AA*.*", dir40.substr(0, 32), false},
      {dir50, dir50.substr(0, 32), false},
      // The name part is cut to 32 before its prefix is taken.
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567.CBL", "ABCDEFGHIJKLMNOPQRSTUVWXYZ123456", false},
  };
  for (const name_case& c : cases) {
    SCOPED_TRACE(c.group);
    date_fetches = 0;
    const fixed_field<report_name_width> name = derive_report_name(c.group, fixed_date);
    EXPECT_TRUE(name.holds(c.report_name)) << "got " << name.view();
    EXPECT_EQ(date_fetches, c.uses_date ? 1 : 0);
  }
}

TEST(FileGroup, FirstWordCutToFifty) {
  const std::string word51 = std::string(50, 'G') + "H";
  const struct {
    std::string command_line;
    std::string file_group;
  } cases[] = {
      {"SRC/*.CBL", "SRC/*.CBL"},
      {"SRC/*.CBL OTHER WORDS", "SRC/*.CBL"},
      {"/? MORE", "/?"},
      {" LEADING", ""},
      {"", ""},
      {word51 + " X", word51.substr(0, 50)},
      {std::string(128, 'K'), std::string(50, 'K')},
  };
  for (const auto& c : cases) {
    const fixed_field<128> command_line(c.command_line);
    const fixed_field<50> file_group(first_word(command_line.view()));
    EXPECT_TRUE(file_group.holds(c.file_group)) << c.command_line << " gave " << file_group.view();
  }
}

}  // namespace
}  // namespace litscan::classic::testing
