// The status every text-file operation leaves: the state table (misuse gives 41,
// 42, 46, 47, 48), the same-name rule between open files, the name rules (error 4)
// and the platform's refusals (35, 9 for a missing directory, 21 for a directory).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "classic/textio/text_file_probe.h"
#include "support/classic_options.h"
#include "support/temp_dir.h"

namespace litscan::classic::testing {

using litscan::testing::temp_dir;
namespace {

using namespace std::string_literals;

// The tests drive text_file objects through file_probe and check the two status bytes that each
// call leaves. The first two walk an input file and an output file through allowed and refused
// calls, so the order of the steps matters: each status depends on the calls before it. The others
// are tables: two files open at the same time, names opened against a prepared folder, and status
// pairs turned into fatal error numbers. Both tables of opens use open_for to pick the direction,
// and expect a refused open to leave its file closed.
TEST(TextFileStatus, InputFileWalksTheStateTable) {
  temp_dir dir;
  file_probe<80> source(dir.write("S.CBL", "ONE\n"));
  source.file.read_next();
  EXPECT_EQ(source.status(), "47") << "read while closed";
  source.file.write_record();
  EXPECT_EQ(source.status(), "48") << "write while closed";
  source.file.close_file();
  EXPECT_EQ(source.status(), "42") << "close while closed";
  EXPECT_FALSE(source.file.is_open());

  source.file.open_input();
  EXPECT_EQ(source.status(), "00");
  EXPECT_TRUE(source.file.is_open());
  source.file.open_input();
  EXPECT_EQ(source.status(), "41") << "open while open";
  source.file.open_output();
  EXPECT_EQ(source.status(), "41") << "open for output while open for input";
  source.file.write_record();
  EXPECT_EQ(source.status(), "48") << "write on an input file";

  // Three calls have been refused since the open, one of them an open for output, yet the first
  // record is still the next to be read.
  source.file.read_next();
  EXPECT_EQ(source.status(), "00") << "the misuse left the file as it was";
  EXPECT_EQ(source.record.view(), column_line("ONE"));
  source.file.read_next();
  EXPECT_EQ(source.status(), "10");
  source.file.read_next();
  EXPECT_EQ(source.status(), "46");
  // "46" repeats for as long as reads go on, but the file is still open, which is why the close
  // below gives "00".
  source.file.read_next();
  EXPECT_EQ(source.status(), "46");

  source.file.close_file();
  EXPECT_EQ(source.status(), "00");
  EXPECT_FALSE(source.file.is_open());
  source.file.close_file();
  EXPECT_EQ(source.status(), "42") << "the second close";

  // Opening again clears the end state: the next read gives the first record, not another "46".
  source.file.open_input();
  EXPECT_EQ(source.status(), "00") << "a reopened file starts again";
  source.file.read_next();
  EXPECT_EQ(source.record.view(), column_line("ONE"));
  source.file.close_file();
}

TEST(TextFileStatus, OutputFileRefusesReads) {
  temp_dir dir;
  file_probe<130> report(dir.file("R.QRX"));
  report.file.open_output();
  // Stops the test on failure, since the statuses below hold only for a file that is open for
  // output.
  ASSERT_EQ(report.status(), "00");
  report.file.read_next();
  EXPECT_EQ(report.status(), "47");
  report.file.open_output();
  EXPECT_EQ(report.status(), "41");
  // The direction asked for makes no difference: a file that is open answers "41" to either kind
  // of open and stays open.
  report.file.open_input();
  EXPECT_EQ(report.status(), "41");
  EXPECT_TRUE(report.file.is_open());
  report.file.close_file();
  EXPECT_EQ(report.status(), "00");
}

struct same_name_case {
  const char* title;
  bool first_for_input;
  const char* first_name;
  bool second_for_input;
  const char* second_name;
  const char* expected;  // the second open's status
};

// The outcome is left in the probe's status, which the caller has to check before its next call
// replaces it.
void open_for(file_probe<130>& probe, bool for_input) {
  if (for_input)
    probe.file.open_input();
  else
    probe.file.open_output();
}

// The second open is refused when the names match without regard to case and at least one of the
// two opens is for output. R.QRX and r.qrx are separate files on this platform and still clash, so
// the rule compares names, not files.
TEST(TextFileStatus, SameNameRuleComparesUpperCasedPaths) {
  const same_name_case cases[] = {
      {"report, then the same name for input", false, "R.QRX", true, "R.QRX", "41"},
      {"report, then the name in lower case", false, "R.QRX", true, "r.qrx", "41"},
      {"report, then mixed case", false, "r.Qrx", true, "R.qRX", "41"},
      {"two outputs of one name", false, "R.QRX", false, "R.QRX", "41"},
      {"input, then output of the name", true, "S.CBL", false, "s.cbl", "41"},
      {"two inputs of one name are allowed", true, "S.CBL", true, "S.CBL", "00"},
      {"report and another name", false, "R.QRX", true, "S.CBL", "00"},
  };
  for (const same_name_case& c : cases) {
    SCOPED_TRACE(c.title);
    temp_dir dir;
    dir.write("S.CBL", "X\n");
    // On this platform letter case makes another file: let the second name exist.
    if (c.second_for_input) dir.write(c.second_name, "X\n");
    file_probe<130> first(dir.file(c.first_name));
    file_probe<130> second(dir.file(c.second_name));
    open_for(first, c.first_for_input);
    ASSERT_EQ(first.status(), "00");
    open_for(second, c.second_for_input);
    EXPECT_EQ(second.status(), c.expected);
    EXPECT_EQ(second.file.is_open(), std::string(c.expected) == "00");
    // After a refused open there is nothing to close here, and the status this leaves is not
    // checked.
    second.file.close_file();
    first.file.close_file();
    // Once the first file is closed its name is free again.
    open_for(second, c.second_for_input);
    // This is the same probe that was refused in the "41" rows, so a refusal must not spoil it for
    // a later open.
    EXPECT_EQ(second.status(), "00");
    second.file.close_file();
  }
}

struct open_case {
  const char* title;
  std::string name;  // "@" stands for the temporary folder
  bool for_input;
  // An error number follows the "9" as a raw byte, not as digits: error 4 is the character 9 and
  // then the byte 0x04.
  std::string expected;
};

// Puts the folder's path in place of each "@"; a name without one, such as the empty name, comes
// back unchanged. The search starts again from the front after each replacement, so the path
// itself must hold no "@".
std::string in_dir(const std::string& name, const temp_dir& dir) {
  std::string out = name;
  for (std::size_t at = out.find('@'); at != std::string::npos; at = out.find('@'))
    out.replace(at, 1, dir.path());
  return out;
}

TEST(TextFileStatus, OpenOutcomesAndNameRules) {
  // Some rows with this status, such as "@//S.CBL", name a file that the platform itself would
  // open, so they show that the name rules decide first.
  const std::string bad_name = error_status(4);
  // With its separators and T.CBL this adds 87 bytes to the folder's path, well over 66, and
  // leaves 113 of the 200-byte name field for that path.
  const std::string long_part(80, 'L');
  const open_case cases[] = {
      {"existing file", "@/S.CBL", true, "00"},
      {"missing file", "@/MISSING.CBL", true, "35"},
      {"missing directory, input", "@/NODIR/S.CBL", true, error_status(9)},
      {"missing directory, output", "@/NODIR/R.QRX", false, error_status(9)},
      {"a file used as a directory", "@/S.CBL/X.CBL", true, error_status(9)},
      {"a directory opened for input", "@/SUB", true, error_status(21)},
      {"a directory opened for output", "@/SUB", false, error_status(21)},
      {"trailing separator on a directory", "@/SUB/", true, error_status(21)},
      {"a FIFO opened for input, at once", "@/FIFO", true, error_status(21)},
      {"a device opened for input", "@/DEVICE", true, error_status(21)},
      {"backslashes separate directories", "@\\SUB\\T.CBL", true, "00"},
      {"the name ends at its first space", "@/S.CBL IGNORED", true, "00"},
      {"the name ends at its first NUL", "@/S.CBL\0IGNORED"s, true, "00"},
      {"parts . and .. are allowed", "@/./SUB/../S.CBL", true, "00"},
      {"two separators at the very beginning", "/@/S.CBL", true, "00"},
      {"no cap of 66 bytes on the path", "@/" + long_part + "/T.CBL", true, "00"},
      {"empty name", "", true, bad_name},
      {"empty name for output", "", false, bad_name},
      {"drive prefix", "C:S.CBL", true, bad_name},
      {"drive prefix with a directory", "c:\\SRC\\R.QRX", false, bad_name},
      {"double separator inside", "@//S.CBL", true, bad_name},
      {"double backslash inside", "@\\\\S.CBL", true, bad_name},
      {"three separators at the beginning", "//" + std::string("/@/S.CBL"), true, bad_name},
      {"two dots in a part", "@/S.CBL.BAK", true, bad_name},
      {"two dots in a directory part", "@/A.B.C/S.CBL", true, bad_name},
      {"a part that starts with a dot", "@/.S", true, bad_name},
      {"a part of three dots", "@/.../S.CBL", true, bad_name},
      {"double quote", "@/A\"B", true, bad_name},
      {"opening bracket", "@/A[B", true, bad_name},
      {"closing bracket", "@/A]B", true, bad_name},
      {"colon", "@/A:B", true, bad_name},
      {"semicolon", "@/A;B", true, bad_name},
      {"bar", "@/A|B", true, bad_name},
      {"less-than", "@/A<B", true, bad_name},
      {"greater-than", "@/A>B", true, bad_name},
      {"plus", "@/A+B", false, bad_name},
      {"equals sign", "@/A=B", false, bad_name},
      {"comma", "@/A,B", false, bad_name},
  };
  // One folder serves all the rows. Each row that opens for output expects a failure, so no row
  // changes what the next one finds.
  temp_dir dir;
  dir.write("S.CBL", "X\n");
  mkdir(dir.file("SUB").c_str(), 0755);
  dir.write("SUB/T.CBL", "X\n");
  // Opening a FIFO for reading normally waits for a writer, and there is none here, so an open
  // that waited would hang the test.
  mkfifo(dir.file("FIFO").c_str(), 0644);
  // The link gives the device a name inside the folder that passes the name rules, so the refusal
  // comes from the kind of file.
  symlink("/dev/null", dir.file("DEVICE").c_str());
  mkdir(dir.file(long_part).c_str(), 0755);
  dir.write(long_part + "/T.CBL", "X\n");
  for (const open_case& c : cases) {
    SCOPED_TRACE(c.title);
    file_probe<130> probe(in_dir(c.name, dir));
    probe.record.assign("UNTOUCHED");
    open_for(probe, c.for_input);
    EXPECT_EQ(probe.status(), c.expected);
    EXPECT_EQ(probe.file.is_open(), c.expected == "00");
    if (c.expected != "00") {
      EXPECT_TRUE(probe.record.holds("UNTOUCHED")) << "a failed open leaves the record alone";
    }
    probe.file.close_file();
  }
}

// After a "9" the number is the second byte read as unsigned, so 200 stays 200 even where char is
// signed. The other pairs give 100 plus their two digits, as "41" gives 141, except "35", which
// gives 13.
TEST(TextFileStatus, FatalErrorNumberOfAStatus) {
  const struct {
    // Filled in from raw bytes, so a row can hold a pair that has no named code in these tests,
    // such as "30".
    file_status status;
    int expected;
  } cases[] = {
      {{{'9', 7}}, 7},     {{{'9', 9}}, 9},
      {{{'9', 21}}, 21},   {{{'9', static_cast<char>(200)}}, 200},
      {{{'3', '5'}}, 13},  {{{'3', '0'}}, 130},
      {{{'4', '1'}}, 141}, {{{'4', '8'}}, 148},
  };
  for (const auto& c : cases)
    EXPECT_EQ(c.status.fatal_error_number(), c.expected) << c.status.view();
}

}  // namespace
}  // namespace litscan::classic::testing
