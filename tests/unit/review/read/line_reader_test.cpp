// The review run's line reader over real files: line ends, the byte order mark, 0x1A,
// the length cap, the default and the named decodings, and the card columns of every
// decoded byte.
#include "review/read/line_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "support/temp_dir.h"

namespace litscan::review {
namespace {

using litscan::testing::temp_dir;
using columns = std::vector<std::uint32_t>;

// A line as read: its text and, when it has one, its card-column map.
struct read_line {
  std::string text;
  std::optional<columns> map;
  bool operator==(const read_line&) const = default;
};

std::ostream& operator<<(std::ostream& out, const read_line& line) {
  out << '"';
  for (const char c : line.text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F)
      out << c;
    else
      out << "\\x"
          << "0123456789ABCDEF"[byte >> 4] << "0123456789ABCDEF"[byte & 15];
  }
  out << '"';
  if (line.map) {
    out << " columns";
    for (const std::uint32_t column : *line.map) out << ' ' << column;
  }
  return out;
}

// A plain line: no map, byte i in column i + 1.
read_line plain(std::string text) {
  return {std::move(text), std::nullopt};
}

// A line with a map.
read_line mapped(std::string text, columns map) {
  return {std::move(text), std::move(map)};
}

// Everything one reading of a file gave.
struct reading {
  std::vector<read_line> lines;
  read_result last = read_result::end;
  bool long_line = false;
  int error = 0;
};

// Reads every line from descriptor with reader, checking that a line's map, when it
// has one, holds an entry for each byte and one past the end.
reading read_all(line_reader& reader, int descriptor) {
  reading out;
  reader.start(descriptor);
  source_line line;
  while ((out.last = reader.next(line)) == read_result::line) {
    read_line got{std::string(line.text), std::nullopt};
    if (line.card_columns != nullptr)
      got.map.emplace(line.card_columns, line.card_columns + line.text.size() + 1);
    for (std::size_t i = 0; i <= line.text.size(); ++i)
      EXPECT_EQ(line.card_column(i), got.map ? (*got.map)[i] : i + 1);
    out.lines.push_back(std::move(got));
  }
  out.long_line = reader.saw_long_line();
  out.error = reader.error();
  return out;
}

// Writes bytes to a real file and reads it with a fresh reader.
reading read_file_of(const std::string& bytes, const source_decoding& decoding = {}) {
  temp_dir dir;
  const std::string path = dir.write("S.cbl", bytes);
  const int descriptor = open(path.c_str(), O_RDONLY);
  EXPECT_GE(descriptor, 0);
  line_reader reader(decoding);
  reading out = read_all(reader, descriptor);
  close(descriptor);
  return out;
}

// A file's bytes and the lines they must give.
struct line_case {
  const char* name;
  std::string bytes;
  std::vector<read_line> lines;
};

void check_cases(const std::vector<line_case>& cases, const source_decoding& decoding = {}) {
  for (const line_case& c : cases) {
    const reading got = read_file_of(c.bytes, decoding);
    EXPECT_EQ(got.last, read_result::end) << c.name;
    EXPECT_EQ(got.lines, c.lines) << c.name;
    EXPECT_FALSE(got.long_line) << c.name;
  }
}

TEST(ReviewLineReader, LineEnds) {
  check_cases({
      {"empty file", "", {}},
      {"one LF", "\n", {plain("")}},
      {"two LFs", "\n\n", {plain(""), plain("")}},
      {"final LF", "A\nB\n", {plain("A"), plain("B")}},
      {"no final LF", "A\nB", {plain("A"), plain("B")}},
      {"CR LF", "A\r\nB\r\n", {plain("A"), plain("B")}},
      {"only the CR before the LF goes", "A\r\r\n", {plain("A\r")}},
      {"a lone CR is a character", "A\rB\n\r\n", {plain("A\rB"), plain("")}},
      {"CR ending a last line without LF", "A\nB\r", {plain("A"), plain("B")}},
      {"a file of one CR", "\r", {plain("")}},
      {"other control bytes are characters",
       std::string("\f\v\0\x7F\n", 5),
       {plain(std::string("\f\v\0\x7F", 4))}},
  });
}

TEST(ReviewLineReader, ByteOrderMarkAndEndOfFileByte) {
  check_cases({
      {"mark dropped", "\xEF\xBB\xBFMOVE\n", {plain("MOVE")}},
      {"mark alone", "\xEF\xBB\xBF", {}},
      {"mark then an empty line", "\xEF\xBB\xBF\n", {plain("")}},
      {"only the first mark",
       "\xEF\xBB\xBF\xEF\xBB\xBF"
       "A",
       {mapped("\xEF\xBB\xBF"
               "A",
               {1, 1, 1, 2, 3})}},
      {"a mark on a later line stays",
       "A\n\xEF\xBB\xBF"
       "B\n",
       {plain("A"), mapped("\xEF\xBB\xBF"
                           "B",
                           {1, 1, 1, 2, 3})}},
      {"two bytes of a mark are ISO-8859-1",
       "\xEF\xBB",
       {mapped("\xC3\xAF\xC2\xBB", {1, 1, 2, 2, 3})}},
      {"0x1A ends the file after a line",
       "A\n\x1A"
       "B\nC\n",
       {plain("A")}},
      {"0x1A ends a line without LF", "AB\x1A\nC\n", {plain("AB")}},
      {"0x1A first",
       "\x1A"
       "A\n",
       {}},
      {"0x1A after an empty line", "\n\x1A", {plain("")}},
      {"CR before 0x1A", "AB\r\x1A\n", {plain("AB")}},
      {"0x1A inside a mark", "\xEF\xBB\x1A\xBF", {mapped("\xC3\xAF\xC2\xBB", {1, 1, 2, 2, 3})}},
      {"0x1A after a TAB",
       "A\tB\x1A"
       "C\n",
       {mapped("A\tB", {1, 2, 9, 10})}},
      {"0x1A after non-ASCII bytes",
       "\xC3\xA9\xC3\xA9\x1A"
       "X\n",
       {mapped("\xC3\xA9\xC3\xA9", {1, 1, 2, 2, 3})}},
      {"mark then 0x1A",
       "\xEF\xBB\xBF\x1A"
       "A",
       {}},
  });
}

TEST(ReviewLineReader, TabsMoveToTheNextTabStop) {
  check_cases({
      // MOVE stands in column 9 and the 1 in column 14.
      {"TAB in column 1",
       "\tMOVE 1 TO X.\n",
       {mapped("\tMOVE 1 TO X.", {1, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21})}},
      {"TAB in column 8", "1234567\tX", {mapped("1234567\tX", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})}},
      {"TAB in column 9",
       "12345678\tX",
       {mapped("12345678\tX", {1, 2, 3, 4, 5, 6, 7, 8, 9, 17, 18})}},
      {"two TABs", "\t\tX", {mapped("\t\tX", {1, 9, 17, 18})}},
      {"TAB at the end", "A\t\r\n", {mapped("A\t", {1, 2, 9})}},
      {"TAB and control bytes, each one column",
       "\tA\x01"
       "B\x7F\n",
       {mapped("\tA\x01"
               "B\x7F",
               {1, 9, 10, 11, 12, 13})}},
      {"TAB, then a run longer than sixteen bytes",
       "\t0123456789ABCDEFGHIJ",
       {mapped("\t0123456789ABCDEFGHIJ", {1,  9,  10, 11, 12, 13, 14, 15, 16, 17, 18,
                                          19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29})}},
  });
}

TEST(ReviewLineReader, APlainLineIsToldFromTheSearchForItsEnd) {
  // The search for the LF tells a plain line from one that needs a map: a TAB or a
  // byte of 80h past the first sixteen bytes, and a plain line right after either.
  const std::string twenty = "0123456789ABCDEFGHIJ";
  columns twenty_tab_x;
  for (std::uint32_t column = 1; column <= 21; ++column) twenty_tab_x.push_back(column);
  twenty_tab_x.insert(twenty_tab_x.end(), {25, 26});
  columns twenty_accent = twenty_tab_x;
  twenty_accent.resize(21);
  twenty_accent.insert(twenty_accent.end(), {21, 22});
  check_cases({
      {"TAB then a plain line", "\tA\nB\n", {mapped("\tA", {1, 9, 10}), plain("B")}},
      {"TAB past sixteen bytes",
       twenty + "\tX\r\n" + twenty + "\n",
       {mapped(twenty + "\tX", twenty_tab_x), plain(twenty)}},
      {"UTF-8 past sixteen bytes",
       twenty + "\xC3\xA9\n" + twenty,
       {mapped(twenty + "\xC3\xA9", twenty_accent), plain(twenty)}},
      {"control bytes past sixteen bytes",
       twenty + "\x01\x1F\r" + twenty + "\n",
       {plain(twenty + "\x01\x1F\r" + twenty)}},
  });
}

TEST(ReviewLineReader, DefaultDecodingIsUtf8OrIso88591PerLine) {
  check_cases({
      {"two-byte character",
       "\xC3\xA9"
       "1\n",
       {mapped("\xC3\xA9"
               "1",
               {1, 1, 2, 3})}},
      {"three-byte character",
       "\xE2\x82\xAC"
       "1",
       {mapped("\xE2\x82\xAC"
               "1",
               {1, 1, 1, 2, 3})}},
      {"wide character",
       "\xE6\x97\xA5"
       "1",
       {mapped("\xE6\x97\xA5"
               "1",
               {1, 1, 1, 3, 4})}},
      {"full-width character", "\xEF\xBC\xA1", {mapped("\xEF\xBC\xA1", {1, 1, 1, 3})}},
      {"a wide character of Unicode 15.1",
       "\xF0\xAE\xAF\xB0",
       {mapped("\xF0\xAE\xAF\xB0", {1, 1, 1, 1, 3})}},
      {"four-byte character and TAB",
       "\xF0\x9F\x98\x80\tX",
       {mapped("\xF0\x9F\x98\x80\tX", {1, 1, 1, 1, 3, 9, 10})}},
      {"highest code point", "\xF4\x8F\xBF\xBF", {mapped("\xF4\x8F\xBF\xBF", {1, 1, 1, 1, 2})}},
      {"ISO-8859-1 line", "caf\xE9\n", {mapped("caf\xC3\xA9", {1, 2, 3, 4, 4, 5})}},
      {"ISO-8859-1 with TAB", "\xE9\tX", {mapped("\xC3\xA9\tX", {1, 1, 2, 9, 10})}},
      {"C1 byte", "\x85", {mapped("\xC2\x85", {1, 1, 2})}},
      {"overlong slash", "\xC0\xAF", {mapped("\xC3\x80\xC2\xAF", {1, 1, 2, 2, 3})}},
      {"overlong three bytes",
       "\xE0\x80\xAF",
       {mapped("\xC3\xA0\xC2\x80\xC2\xAF", {1, 1, 2, 2, 3, 3, 4})}},
      {"surrogate", "\xED\xA0\x80", {mapped("\xC3\xAD\xC2\xA0\xC2\x80", {1, 1, 2, 2, 3, 3, 4})}},
      {"above U+10FFFF",
       "\xF4\x90\x80\x80",
       {mapped("\xC3\xB4\xC2\x90\xC2\x80\xC2\x80", {1, 1, 2, 2, 3, 3, 4, 4, 5})}},
      {"truncated at the line end",
       "A\xE2\x82\n",
       {mapped("A\xC3\xA2\xC2\x82", {1, 2, 2, 3, 3, 4})}},
      {"truncated before ASCII",
       "\xE2\x82"
       "A",
       {mapped("\xC3\xA2\xC2\x82"
               "A",
               {1, 1, 2, 2, 3, 4})}},
      {"stray continuation byte",
       "\xC3\xA9\xA9",
       {mapped("\xC3\x83\xC2\xA9\xC2\xA9", {1, 1, 2, 2, 3, 3, 4})}},
      {"each line decided alone",
       "\xC3\xA9\n\xE9\n",
       {mapped("\xC3\xA9", {1, 1, 2}), mapped("\xC3\xA9", {1, 1, 2})}},
  });
}

TEST(ReviewLineReader, Utf8ValidityAtEveryBoundaryOfTheLeadAndSecondByte) {
  // Each row: a sequence and whether it is taken as UTF-8 (one character) or not.
  const std::vector<std::pair<std::string, bool>> sequences = {
      {"\xC1\xBF", false},
      {"\xC2\x80", true},
      {"\xDF\xBF", true},
      {"\xC2\xC0", false},
      {"\xE0\x9F\xBF", false},
      {"\xE0\xA0\x80", true},
      {"\xEC\xBF\xBF", true},
      {"\xED\x9F\xBF", true},
      {"\xED\xA0\x80", false},
      {"\xEE\x80\x80", true},
      {"\xEF\xBF\xBF", true},
      {"\xE1\x80\xC0", false},
      {"\xF0\x8F\xBF\xBF", false},
      {"\xF0\x90\x80\x80", true},
      {"\xF3\xBF\xBF\xBF", true},
      {"\xF4\x8F\xBF\xBF", true},
      {"\xF4\x90\x80\x80", false},
      {"\xF5\x80\x80\x80", false},
      {"\xFF", false},
      {"\xF0\x90\x80", false},
  };
  for (const auto& [sequence, valid] : sequences) {
    const reading got = read_file_of("A" + sequence + "B");
    ASSERT_EQ(got.lines.size(), 1u);
    const std::string& text = got.lines[0].text;
    EXPECT_EQ(text == "A" + sequence + "B", valid) << read_line{sequence, std::nullopt};
    EXPECT_EQ(text.size(), valid ? sequence.size() + 2 : sequence.size() * 2 + 2);
  }
}

// The line that valid UTF-8 text without wide characters gives, worked out a byte at
// a time: each character takes one column.
read_line utf8_line(const std::string& text) {
  columns map;
  std::uint32_t column = 1;
  bool needs_map = false;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    needs_map |= byte >= 0x80 || c == '\t';
    const bool continuation = (byte & 0xC0) == 0x80;
    map.push_back(continuation ? map.back() : column);
    if (!continuation) column = c == '\t' ? (column - 1) / 8 * 8 + 9 : column + 1;
  }
  map.push_back(column);
  return needs_map ? mapped(text, map) : plain(text);
}

// The line that bytes read as ISO-8859-1 give, worked out a byte at a time.
read_line latin1_line(const std::string& bytes) {
  read_line line{"", columns{}};
  std::uint32_t column = 1;
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      line.text += c;
    } else {
      line.text += static_cast<char>(0xC0 | byte >> 6);
      line.text += static_cast<char>(0x80 | (byte & 0x3F));
      line.map->push_back(column);
    }
    line.map->push_back(column);
    column = c == '\t' ? (column - 1) / 8 * 8 + 9 : column + 1;
  }
  line.map->push_back(column);
  return line;
}

// A file of many lines crossing the reader's block boundaries at every kind of place,
// and the lines it must give.
struct long_file {
  std::string bytes;
  std::vector<read_line> lines;
};

long_file lines_across_blocks() {
  long_file file;
  for (std::size_t n = 0; file.bytes.size() < (600u << 10); ++n) {
    // Lengths that drift against the block size, so that the LF, the CR before it and
    // the bytes of a character fall on both sides of a boundary somewhere.
    const std::string filler(n * 7 % 997, 'x');
    switch (n % 5) {
      case 0:
        file.bytes += filler + "ORDINARY LINE\n";
        file.lines.push_back(plain(filler + "ORDINARY LINE"));
        break;
      case 1:
        file.bytes += filler + "CR LF\r\n";
        file.lines.push_back(plain(filler + "CR LF"));
        break;
      case 2:
        file.bytes += filler + "\xC3\xA9t\xC3\xA9\n";
        file.lines.push_back(utf8_line(filler + "\xC3\xA9t\xC3\xA9"));
        break;
      case 3:
        file.bytes += filler + "caf\xE9\n";
        file.lines.push_back(latin1_line(filler + "caf\xE9"));
        break;
      default:
        file.bytes += filler + "\tTAB\n";
        file.lines.push_back(utf8_line(filler + "\tTAB"));
    }
  }
  return file;
}

TEST(ReviewLineReader, LinesAcrossBlockBoundariesOfAFile) {
  const long_file file = lines_across_blocks();
  const reading got = read_file_of(file.bytes);
  EXPECT_EQ(got.last, read_result::end);
  ASSERT_EQ(got.lines.size(), file.lines.size());
  for (std::size_t i = 0; i < file.lines.size(); ++i)
    ASSERT_EQ(got.lines[i], file.lines[i]) << "line " << i + 1;
}

TEST(ReviewLineReader, APipeThatGivesAFewBytesAtATime) {
  // A BOM split over reads, and every line split over many of them.
  const long_file file = lines_across_blocks();
  const std::string bytes = "\xEF\xBB\xBF" + file.bytes.substr(0, 40000);
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  std::thread writer([&] {
    // One byte first, then seven at a time.
    for (std::size_t at = 0, length = 1; at < bytes.size(); at += length, length = 7) {
      length = std::min(length, bytes.size() - at);
      if (write(ends[1], bytes.data() + at, length) != static_cast<ssize_t>(length)) break;
    }
    close(ends[1]);
  });
  line_reader reader{source_decoding{}};
  const reading got = read_all(reader, ends[0]);
  writer.join();
  close(ends[0]);
  const reading expected = read_file_of(bytes.substr(3));
  EXPECT_EQ(got.last, read_result::end);
  EXPECT_EQ(got.lines, expected.lines);
}

TEST(ReviewLineReader, LinesAtAndAroundTheCap) {
  const std::string cap(line_length_cap, 'x');
  struct cap_case {
    const char* name;
    std::string bytes;
    std::size_t first_length;  // of the first line read
    bool cut;
    bool then_end;  // a second line "END" follows
  };
  const cap_case cases[] = {
      {"one below, LF", cap.substr(1) + "\n", line_length_cap - 1, false, false},
      {"at the cap, LF", cap + "\nEND\n", line_length_cap, false, true},
      {"at the cap, CR LF", cap + "\r\nEND\n", line_length_cap, false, true},
      {"at the cap, CR at the end", cap + "\r", line_length_cap, false, false},
      {"at the cap, 0x1A",
       cap + "\x1A"
             "END\n",
       line_length_cap, false, false},
      {"one above, LF", cap + "y\nEND\n", line_length_cap, true, true},
      {"one above, at the end", cap + "y", line_length_cap, true, false},
      {"one above with a lone CR", cap + "\r\r\nEND\n", line_length_cap, true, true},
      {"far above, then a short line", cap + cap + cap + "\r\nEND\n", line_length_cap, true, true},
      {"one above, a TAB past the cut", cap + "\tEND\nEND\n", line_length_cap, true, true},
      {"one above, non-ASCII and 0x1A past the cut",
       cap + "\xC3\xA9\x1A"
             "END\n",
       line_length_cap, true, false},
      {"far above, 0x1A in the rest",
       cap + cap +
           "\x1A"
           "AFTER\n",
       line_length_cap, true, false},
  };
  for (const cap_case& c : cases) {
    const reading got = read_file_of(c.bytes);
    ASSERT_FALSE(got.lines.empty()) << c.name;
    EXPECT_EQ(got.lines[0], plain(std::string(c.first_length, 'x'))) << c.name;
    EXPECT_EQ(got.long_line, c.cut) << c.name;
    EXPECT_EQ(got.lines.size(), c.then_end ? 2u : 1u) << c.name;
    if (c.then_end && got.lines.size() == 2) {
      EXPECT_EQ(got.lines[1], plain("END")) << c.name;
    }
  }
}

TEST(ReviewLineReader, ACutLineIsDecodedAfterTheCut) {
  // The cut falls inside a two-byte character: what is left of the line is not UTF-8,
  // so it is read as ISO-8859-1. The next line is read on its own.
  const std::string head(line_length_cap - 1, 'x');
  const reading got = read_file_of(head + "\xC3\xA9 MORE\n\xC3\xA9\n");
  ASSERT_EQ(got.lines.size(), 2u);
  EXPECT_TRUE(got.long_line);
  EXPECT_EQ(got.lines[0].text, head + "\xC3\x83");
  ASSERT_TRUE(got.lines[0].map.has_value());
  EXPECT_EQ(got.lines[0].map->back(), line_length_cap + 1);
  EXPECT_EQ(got.lines[1], mapped("\xC3\xA9", {1, 1, 2}));
}

TEST(ReviewLineReader, AReusedReaderStartsEachFileAfresh) {
  temp_dir dir;
  const std::string first =
      dir.write("A.cbl", std::string(line_length_cap + 5, 'x') + "\nLEFT\nOVER\n");
  const std::string second = dir.write("B.cbl", "\xEF\xBB\xBFONE\ntwo");
  line_reader reader{source_decoding{}};
  const int a = open(first.c_str(), O_RDONLY);
  reader.start(a);
  source_line line;
  ASSERT_EQ(reader.next(line), read_result::line);
  EXPECT_TRUE(reader.saw_long_line());
  close(a);  // the rest of the first file is left unread
  const int b = open(second.c_str(), O_RDONLY);
  const reading got = read_all(reader, b);
  close(b);
  EXPECT_EQ(got.lines, (std::vector{plain("ONE"), plain("two")}));
  EXPECT_FALSE(got.long_line);
}

TEST(ReviewLineReader, AReadErrorFailsWithItsErrno) {
  temp_dir dir;
  const int directory = open(dir.path().c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(directory, 0);
  line_reader reader{source_decoding{}};
  reader.start(directory);
  source_line line;
  EXPECT_EQ(reader.next(line), read_result::failed);
  EXPECT_EQ(reader.error(), EISDIR);
  EXPECT_EQ(reader.next(line), read_result::failed) << "a failed file stays failed";
  close(directory);
  // The same reader reads the next file as usual.
  const std::string path = dir.write("S.cbl", "A\n");
  const int file = open(path.c_str(), O_RDONLY);
  EXPECT_EQ(read_all(reader, file).lines, std::vector{plain("A")});
  close(file);
}

TEST(ReviewLineReader, SingleByteEncodingThroughIconv) {
  // In CP1252, 80h is the euro sign and 81h has no character.
  check_cases(
      {
          {"plain ASCII needs no map", "MOVE 1 TO X.\r\n", {plain("MOVE 1 TO X.")}},
          {"euro and a byte that does not decode",
           "caf\xE9 \x80\x81!\n",
           {mapped("caf\xC3\xA9 \xE2\x82\xAC\xEF\xBF\xBD!",
                   {1, 2, 3, 4, 4, 5, 6, 6, 6, 7, 7, 7, 8, 9})}},
          {"TAB", "\x80\tX", {mapped("\xE2\x82\xAC\tX", {1, 1, 1, 2, 9, 10})}},
          {"UTF-8 bytes are CP1252 characters",
           "\xC3\xA9",
           {mapped("\xC3\x83\xC2\xA9", {1, 1, 2, 2, 3})}},
      },
      source_decoding("CP1252"));
}

TEST(ReviewLineReader, MultiByteEncodingThroughIconv) {
  // In CP932, 82h A0h is U+3042; 82h 42h does not decode, nor does a lead byte at the
  // end of a line: each such byte becomes one U+FFFD, and decoding goes on behind it.
  check_cases(
      {
          {"character, bad pair, cut lead",
           "A\x82\xA0\x82"
           "B\x82\n"
           "C\n",
           {mapped("A\xE3\x81\x82\xEF\xBF\xBD"
                   "B\xEF\xBF\xBD",
                   {1, 2, 2, 2, 4, 4, 4, 5, 6, 6, 6, 7}),
            plain("C")}},
          {"double-byte then TAB", "\x82\xA0\tX", {mapped("\xE3\x81\x82\tX", {1, 1, 1, 3, 9, 10})}},
      },
      source_decoding("CP932"));
  // Named UTF-8 replaces bad bytes instead of reading the line as ISO-8859-1.
  check_cases({{"bad and cut sequences",
                "\xE9"
                "A\xE2\x82",
                {mapped("\xEF\xBF\xBD"
                        "A\xEF\xBF\xBD\xEF\xBF\xBD",
                        {1, 1, 1, 2, 3, 3, 3, 4, 4, 4, 5})}},
               {"characters by their width, not by their bytes",
                "\xC3\xA9\xE6\x97\xA5\tX",
                {mapped("\xC3\xA9\xE6\x97\xA5\tX", {1, 1, 2, 2, 2, 4, 9, 10})}}},
              source_decoding("UTF-8"));
  // So does UTF8, in any case.
  check_cases({{"utf8 in lower case",
                "\xC3\xA9\xE6\x97\xA5",
                {mapped("\xC3\xA9\xE6\x97\xA5", {1, 1, 2, 2, 2, 4})}}},
              source_decoding("utf8"));
}

TEST(ReviewLineReader, StatefulEncodingStartsEachLineInItsInitialState) {
  // ESC $ B shifts to JIS X 0208, where 30h 21h is U+4E9C. The first line does not
  // shift back; the second line's 30h 21h is ASCII again.
  check_cases({{"shift left open",
                "\x1B$B\x30\x21\n\x30\x21\n",
                {mapped("\xE4\xBA\x9C", {4, 4, 4, 6}), plain("0!")}}},
              source_decoding("ISO-2022-JP"));
}

TEST(ReviewLineReader, EncodingNames) {
  EXPECT_TRUE(encoding_is_known("CP1252"));
  EXPECT_TRUE(encoding_is_known("CP932"));
  EXPECT_TRUE(encoding_is_known("UTF-8"));
  EXPECT_FALSE(encoding_is_known("NO-SUCH-ENCODING"));
  EXPECT_FALSE(encoding_is_known(""));
  EXPECT_FALSE(encoding_is_known(std::string_view("CP1252\0X", 8)));
  // A reader given a name iconv does not know reads nothing and says why.
  const reading got = read_file_of("A\n", source_decoding("NO-SUCH-ENCODING"));
  EXPECT_EQ(got.last, read_result::failed);
  EXPECT_TRUE(got.lines.empty());
  EXPECT_EQ(got.error, EINVAL);
}

}  // namespace
}  // namespace litscan::review
