// Reading a line-sequential file into 80-byte records: line ends, padding, long
// lines, TABs, CR, the 0x1A end mark and the NUL escape, with option N set and clear;
// then the same rules where a line meets the edge of a 4096-byte block.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "classic/textio/text_file_probe.h"
#include "support/classic_options.h"
#include "support/temp_dir.h"

namespace litscan::classic::testing {

using litscan::testing::temp_dir;
namespace {

using namespace std::string_literals;

// Each case writes bytes to a temporary file, opens it as a text_file over an 80-byte record,
// collects one (status, record) step per read up to the end and compares the whole list with the
// expected one. byte_rule_cases tries the rules on short files; boundary_cases puts filler lines
// in front so that a chosen byte lands at the edge of a 4096-byte block. Both tables go through
// read_bytes, which sets option N before it opens the file. The last two tests cover a file that
// grows after the open and a file of several blocks.
struct read_case {
  const char* title;
  // Values with a NUL inside are written with the s suffix, because a std::string made from a
  // plain literal stops at the first NUL.
  std::string bytes;
  bool nul_convention;
  // read_to_end treats "04" as success and reads on, so a file that ends on an escaping NUL needs
  // a "10" step after its "04" step.
  std::vector<read_step> expected;  // every read up to and including the end
};

// Reads bytes as a source file and returns every step up to the end, then checks
// that one more read answers "46".
std::vector<read_step> read_bytes(const std::string& bytes, bool nul_convention) {
  options_guard options;
  // Set before the open, so the whole file is read under one setting. With N set, the LF in
  // "A\0\nB" is data and the record goes on; with N clear, the NUL is data and the LF ends the
  // line.
  active_options().set('N', 0, nul_convention);
  temp_dir dir;
  file_probe<80> source(dir.write("SRC.CBL", bytes));
  source.file.open_input();
  EXPECT_EQ(source.status(), "00");
  std::vector<read_step> steps = read_to_end(source);
  // read_to_end has stopped at "10", so this extra read is not among the returned steps.
  source.file.read_next();
  EXPECT_EQ(source.status(), "46") << "the read after the end";
  source.file.close_file();
  return steps;
}

// Fills a record exactly, so the next bytes decide: a LF or CR LF still belongs to this record,
// while a "Z" starts a second one.
const std::string a80(80, 'A');
// Leaves four columns free, so a TAB runs to column 80, the next multiple of 8, and fills the
// record. The line end behind it is then read as a record of spaces, unlike the line end after 80
// plain characters.
const std::string b76(76, 'B');

// Some strings are split after \x1A because a hex escape takes in every hex digit that follows:
// "\x1ADEF" would be a single escape, not 0x1A and three letters.
std::vector<read_case> byte_rule_cases() {
  return {
      {"empty file", "", true, {end_step()}},
      {"last line without a line end", "ABC", true, {record_step("ABC"), end_step()}},
      {"empty lines are records of spaces",
       "\n\r\n",
       true,
       {record_step(""), record_step(""), end_step()}},
      {"80 characters and CR LF make one record",
       a80 + "\r\nNEXT\n",
       true,
       {record_step(a80), record_step("NEXT"), end_step()}},
      {"80 characters and LF make one record",
       a80 + "\nNEXT\n",
       true,
       {record_step(a80), record_step("NEXT"), end_step()}},
      {"81 characters make two records",
       a80 + "Z\n",
       true,
       {record_step(a80), record_step("Z"), end_step()}},
      {"161 characters make three records",
       a80 + a80 + "Z",
       true,
       {record_step(a80), record_step(a80), record_step("Z"), end_step()}},
      {"TAB to the next multiple of 8", "AB\tC\n", true, {record_step("AB      C"), end_step()}},
      {"TAB at column 1 gives 8 spaces, after 7 characters one",
       "\tX\n1234567\tY\n",
       true,
       {record_step("        X"), record_step("1234567 Y"), end_step()}},
      {"76 characters, TAB, CR LF: the line end is left for the next read",
       b76 + "\t\r\nNEXT\n",
       true,
       {record_step(b76), record_step(""), record_step("NEXT"), end_step()}},
      {"CR alone is dropped wherever it stands",
       "A\rB\r\n\rC\r",
       true,
       {record_step("AB"), record_step("C"), end_step()}},
      {"80 characters then a CR without LF",
       a80 + "\rX\n",
       true,
       {record_step(a80), record_step("X"), end_step()}},
      {"0x1A ends the data for good",
       "ABC\x1A"s + "DEF\nGHI\n",
       true,
       {record_step("ABC"), end_step()}},
      {"0x1A at the start of a line",
       "ABC\n\x1A"s + "DEF\n",
       true,
       {record_step("ABC"), end_step()}},
      {"0x1A right after 80 characters", a80 + "\x1A" + "X", true, {record_step(a80), end_step()}},
      {"NUL TAB gives a TAB byte", "\0\tX\n"s, true, {record_step("\tX"), end_step()}},
      {"NUL escapes LF, CR, 0x1A and NUL",
       "A\0\nB\0\rC\0\x1A"s + "D\0\0E\n"s,
       true,
       {record_step("A\nB\rC\x1A"s + "D\0E"s), end_step()}},
      {"NUL as the last byte of the file",
       "AB\0"s,
       true,
       {record_step("AB", 80, "04"), end_step()}},
      {"NUL as the only byte of the file", "\0"s, true, {record_step("", 80, "04"), end_step()}},
      {"other control bytes and high bytes are placed unchanged",
       "\x01\x0C\x1B\x7F\x80\xFF\n",
       true,
       {record_step("\x01\x0C\x1B\x7F\x80\xFF"), end_step()}},
      {"N clear: NUL is an ordinary byte", "A\0B\n"s, false, {record_step("A\0B"s), end_step()}},
      {"N clear: NUL before LF does not escape it",
       "A\0\nB\n"s,
       false,
       {record_step("A\0"s), record_step("B"), end_step()}},
      {"N clear: NUL as the last byte is data", "AB\0"s, false, {record_step("AB\0"s), end_step()}},
      {"N clear: NUL then TAB expands the TAB",
       "\0\tX\n"s,
       false,
       {record_step("\0       X"s), end_step()}},
  };
}

TEST(TextFileRead, ByteRules) {
  for (const read_case& c : byte_rule_cases()) {
    SCOPED_TRACE(c.title);
    // A mismatch does not stop the loop, so one run shows every failing row, each named by its
    // trace.
    EXPECT_EQ(read_bytes(c.bytes, c.nul_convention), c.expected);
  }
}

// Lines of at most 64 bytes filling exactly `length` bytes, and their records.
struct filler {
  std::string bytes;
  std::vector<read_step> records;
};

// Adds lines of 64 bytes and, where needed, a shorter last one, so that the tail starts exactly at
// offset length. For 4092 that is 63 lines of 64 (4032 bytes) and one of 60, whose text is 59
// characters. Each line fits in one record, so it gives exactly one step.
filler make_filler(std::size_t length) {
  filler f;
  while (f.bytes.size() < length) {
    // At least 1 inside the loop, so line - 1 cannot wrap below zero; a remainder of 1 adds a lone
    // LF, which is a record of spaces.
    const std::size_t line = std::min<std::size_t>(64, length - f.bytes.size());
    const std::string text(line - 1, 'F');
    f.bytes += text + "\n";
    f.records.push_back(record_step(text));
  }
  return f;
}

struct boundary_case {
  const char* title;
  std::size_t offset;  // where the tail's first byte lies in the file
  std::string tail;
  std::vector<read_step> expected;  // the records of the tail, and the end
};

// Offsets count from 0, so the first block ends at byte 4095. With offset 4092 the TAB of "ABC\tD"
// is byte 4095; with 4093 it is byte 4096, the first of the next block. With 4015 the 80
// characters end at byte 4094, the CR is byte 4095 and the LF is byte 4096.
std::vector<boundary_case> boundary_cases() {
  const std::string c79(79, 'C');
  const std::string e50(50, 'E');
  return {
      {"TAB as the last byte of a block", 4092, "ABC\tD\n", {record_step("ABC     D"), end_step()}},
      {"TAB as the first byte of a block",
       4093,
       "ABC\tD\n",
       {record_step("ABC     D"), end_step()}},
      {"CR LF split across two blocks",
       4092,
       "XYZ\r\nNEXT\n",
       {record_step("XYZ"), record_step("NEXT"), end_step()}},
      {"full record, CR at the block's end, LF in the next",
       4015,
       a80 + "\r\nNEXT\n",
       {record_step(a80), record_step("NEXT"), end_step()}},
      {"full record ending exactly at the block's end, then LF",
       4016,
       a80 + "\nNEXT\n",
       {record_step(a80), record_step("NEXT"), end_step()}},
      {"full record ending exactly at the block's end and the file's",
       4016,
       a80,
       {record_step(a80), end_step()}},
      {"a line running across the block's end", 4070, e50 + "\n", {record_step(e50), end_step()}},
      {"NUL escape as the last byte of a block",
       4093,
       "AB\0\nCD\n"s,
       {record_step("AB\nCD"), end_step()}},
      {"NUL as the last byte of a block escaping a TAB",
       4094,
       "A\0\tB\n"s,
       {record_step("A\tB"), end_step()}},
      {"NUL as the last byte of a file of exactly one block",
       4094,
       "A\0"s,
       {record_step("A", 80, "04"), end_step()}},
      {"0x1A as the first byte of a block",
       4093,
       "ABC\x1A"
       "DEF\n",
       {record_step("ABC"), end_step()}},
      {"a TAB that fills the record at the block's end, then CR LF",
       4019,
       b76 + "\t\r\nNEXT\n",
       {record_step(b76), record_step(""), record_step("NEXT"), end_step()}},
      {"79 characters and a TAB fill the record, LF in the next block",
       4016,
       c79 + "\t\nX\n",
       {record_step(c79 + " "), record_step(""), record_step("X"), end_step()}},
      {"a control byte at the start of the second block",
       4095,
       "A\x0C"
       "B\n",
       {record_step("A\x0C"
                    "B"),
        end_step()}},
      {"a NUL escape at the block's end filling the record, then LF",
       4016,
       c79 + "\0\x01\nZ\n"s,
       {record_step(c79 + "\x01"), record_step("Z"), end_step()}},
  };
}

TEST(TextFileRead, RulesHoldAtBlockBoundaries) {
  for (const boundary_case& c : boundary_cases()) {
    SCOPED_TRACE(c.title);
    const filler f = make_filler(c.offset);
    // The filler's records are checked too, so bytes lost or repeated before the tail also fail
    // the row.
    std::vector<read_step> expected = f.records;
    expected.insert(expected.end(), c.expected.begin(), c.expected.end());
    EXPECT_EQ(read_bytes(f.bytes + c.tail, true), expected);
  }
}

TEST(TextFileRead, ReadingStopsAtTheLengthTakenAtOpen) {
  temp_dir dir;
  file_probe<80> source(dir.write("S.CBL", "ONE\n"));
  source.file.open_input();
  {
    // The inner block destroys the stream before the reads start, which flushes and closes it.
    // With "TWO" still in the stream's buffer, the test would pass without proving anything.
    std::ofstream grow(dir.file("S.CBL"), std::ios::binary | std::ios::app);
    grow << "TWO\n";
  }
  EXPECT_EQ(read_to_end(source), (std::vector<read_step>{record_step("ONE"), end_step()}));
  source.file.close_file();
}

TEST(TextFileRead, ManyBlocksOfLongLinesComeBackWhole) {
  // 300 lines of 100 bytes: each gives a full record and a 20-character one.
  std::string bytes;
  std::vector<read_step> expected;
  for (int i = 0; i < 300; ++i) {
    // The letter repeats every 26 lines and the digit every 10, so the two together repeat only
    // after 130 lines. A block holds about 40 lines, so one that is skipped or read twice shows up
    // in the records.
    std::string line(100, static_cast<char>('A' + i % 26));
    line[0] = static_cast<char>('0' + i % 10);
    // Line lengths alternate between 101 and 102 bytes, 30450 in all, so the file spans eight
    // blocks and their edges fall at different places within a line.
    bytes += line + (i % 2 ? "\r\n" : "\n");
    expected.push_back(record_step(line.substr(0, 80)));
    expected.push_back(record_step(line.substr(80)));
  }
  expected.push_back(end_step());
  EXPECT_EQ(read_bytes(bytes, true), expected);
}

}  // namespace
}  // namespace litscan::classic::testing
