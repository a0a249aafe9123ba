// Naming the report after the file group: directory part (up to the last ":", "\" or
// "/"), then the name prefix or the date, then ".QRX", all cut to 32 characters; and
// the first word of the command line as the group, cut to 50.
#include "driver/report_name.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "driver/preparation.h"
#include "driver/run_fields.h"

namespace litscan::testing {
namespace {

// Kept outside the function because the derivation is handed the bare function, so a shared
// counter is how the test sees how often it was called.
int date_fetches = 0;

// 15 March 2000, counting how often the derivation asks for it.
void fixed_date(char out[6]) {
  ++date_fetches;
  // The array holds exactly six characters, so the copy leaves out the terminator; copying that
  // too would write a seventh byte past the end.
  std::memcpy(out, "000315", 6);
}

// dir_end is the index just behind the last separator, and so the length of the directory part: in
// "C:\SRC\AA*.*" the last backslash has index 6, which gives 7. Without a separator it is 0.
struct name_case {
  std::string group;
  unsigned dir_end;
  std::string name_part;
  std::string report_name;
  bool uses_date;
};

TEST(ReportName, DerivedFromTheGroup) {
  // The lengths lie around the cut at 32: behind 29 characters three more fit, so "AA.QRX" leaves
  // "AA." and "000315.QRX" leaves "000"; behind 32 none fit.
  const std::string dir29 = "D23456789/123456789/12345678/";        // 29 characters
  const std::string dir32 = "D23456789\\123456789\\12345678901\\";  // 32 characters
  const std::string dir40 = "D23456789/123456789/123456789/123456789/";
  const std::string dir50 = std::string(49, 'E') + "/";
  const name_case cases[] = {
      {"C:\\SRC\\AA*.*", 7, "AA*.*", "C:\\SRC\\AA.QRX", false},
      {"C:\\SRC\\*.*", 7, "*.*", "C:\\SRC\\000315.QRX", true},
      {"PROG.CBL", 0, "PROG.CBL", "PROG.QRX", false},
      {"A:*.CBL", 2, "*.CBL", "A:000315.QRX", true},
      {"X?Y*.CBL", 0, "X?Y*.CBL", "X?Y.QRX", false},
      {".CBL", 0, ".CBL", ".QRX", false},
      {"C:\\SRC\\", 7, "", "C:\\SRC\\.QRX", false},
      {"AA*.CBL", 0, "AA*.CBL", "AA.QRX", false},
      {"*", 0, "*", "000315.QRX", true},
      // "/" separates directories too.
      {"SRC/AA*.*", 4, "AA*.*", "SRC/AA.QRX", false},
      {"SRC/*.CBL", 4, "*.CBL", "SRC/000315.QRX", true},
      {"/work/src/PAY*.CBL", 10, "PAY*.CBL", "/work/src/PAY.QRX", false},
      {"A\\B/C:D*.*", 6, "D*.*", "A\\B/C:D.QRX", false},
      {"SRC/", 4, "", "SRC/.QRX", false},
      {"../*.CBL", 3, "*.CBL", "../000315.QRX", true},
      {"/?X", 1, "?X", "/?X.QRX", false},
      {"-?", 0, "-?", "-?.QRX", false},
      // Cut at 32 characters, the extension too.
      {dir29 + "AA*.*", 29, "AA*.*", dir29 + "AA.", false},
      {dir29 + "*.*", 29, "*.*", dir29 + "000", true},
      {dir32 + "AA*.*", 32, "AA*.*", dir32, false},
      {dir40 + "AA*.*", 40, "AA*.*", dir40.substr(0, 32), false},
      {dir50, 50, "", dir50.substr(0, 32), false},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234567.CBL", 0, "ABCDEFGHIJKLMNOPQRSTUVWXYZ123456",
       "ABCDEFGHIJKLMNOPQRSTUVWXYZ123456", false},
  };
  for (const name_case& c : cases) {
    SCOPED_TRACE(c.group);
    auto run = std::make_unique<run_fields>();
    run->file_group.assign(c.group);
    // fixed_date keeps adding to the count, so each case has to start again from 0.
    date_fetches = 0;
    derive_report_name(*run, fixed_date);
    EXPECT_TRUE(run->report_name.holds(c.report_name)) << "got " << run->report_name.view();
    EXPECT_EQ(run->dir_end, c.dir_end);
    EXPECT_TRUE(run->group_name_part.holds(c.name_part)) << run->group_name_part.view();
    // The date is fetched when "*" stands first in the name part. An empty name part, or one that
    // starts with ".", gives a bare ".QRX" and no fetch, and "?" counts as an ordinary character.
    EXPECT_EQ(date_fetches, c.uses_date ? 1 : 0);
  }
}

// A space ends the word even at the very start, so " LEADING" gives an empty group and not its
// first visible word.
TEST(FileGroup, FirstWordCutToFifty) {
  // The H is the 51st character, so a cut one place too late would show in the result.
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
    auto run = std::make_unique<run_fields>();
    run->command_line.assign(c.command_line);
    split_off_file_group(*run);
    EXPECT_TRUE(run->file_group.holds(c.file_group))
        << c.command_line << " gave " << run->file_group.view();
  }
}

}  // namespace
}  // namespace litscan::testing
