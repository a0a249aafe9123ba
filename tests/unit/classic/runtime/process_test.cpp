// The pure pieces of the process's start and stop: the exit status for a return
// code, the fatal error report's bytes, the six-digit date, and the control
// pictures shown for control bytes on a terminal.
#include "classic/runtime/process.h"

#include <gtest/gtest.h>

#include <string>

#include "classic/runtime/date.h"
#include "common/control_pictures.h"

namespace litscan::classic::testing {
namespace {

using namespace std::string_literals;

// The low 16 bits are read as an unsigned number and anything above 255 becomes 255. So -1 is
// 65535 and gives 255, 65537 keeps only its low 1, and INT32_MIN has no low bits set and gives 0.
TEST(ExitStatus, LowSixteenBitsUpTo255ElseBelow) {
  const struct {
    std::int32_t return_code;
    int expected;
  } cases[] = {{0, 0},    {1, 1},     {32, 32},   {255, 255},   {256, 255},
               {-1, 255}, {65536, 0}, {65537, 1}, {65791, 255}, {INT32_MIN, 0}};
  for (const auto& c : cases)
    EXPECT_EQ(exit_status_for(c.return_code), c.expected) << c.return_code;
}

// The length adds up as CR LF (2), the text with its trailing space (23), three digits with
// leading zeros, one space and CR LF (2), 31 in all.
TEST(FatalErrorReport, ThirtyOneBytesWithThreeDigits) {
  const struct {
    int error_number;
    std::string expected;
  } cases[] = {
      {155, "\r\nRun time error number: 155 \r\n"},
      {7, "\r\nRun time error number: 007 \r\n"},
      {9, "\r\nRun time error number: 009 \r\n"},
      {65, "\r\nRun time error number: 065 \r\n"},
  };
  for (const auto& c : cases) {
    char out[31];
    format_fatal_error_report(c.error_number, out);
    // Guards the table itself: an expected text of another length could never equal the 31 bytes
    // built below. The buffer has no terminator, hence the explicit length.
    ASSERT_EQ(c.expected.size(), 31u);
    EXPECT_EQ(std::string(out, 31), c.expected);
  }
}

// For 2000 the steps are 100, then 00; 1999 gives 99 at once. In 2099 they are 199, then 99, the
// last year for which one subtraction of 100 leaves two digits.
TEST(RunDate, YearLessNineteenHundredThenLessOneHundredOnce) {
  const struct {
    int year, month, day;
    const char* expected;
  } cases[] = {
      {2000, 12, 21, "001221"}, {1999, 3, 5, "990305"},   {2000, 1, 1, "000101"},
      {1980, 1, 1, "800101"},   {2099, 12, 31, "991231"}, {2024, 2, 29, "240229"},
  };
  for (const auto& c : cases) {
    char out[6];
    format_yymmdd(c.year, c.month, c.day, out);
    EXPECT_EQ(std::string(out, 6), c.expected) << c.year;
  }
}

TEST(RunDate, TodayIsSixDigits) {
  char out[6];
  // The value depends on the clock, so only the form is checked.
  fetch_date(out);
  for (char c : out) EXPECT_TRUE(c >= '0' && c <= '9');
}

// Pictures every byte of input into a large enough buffer.
std::string pictured(const std::string& input) {
  // A control byte grows to a picture of 3 bytes in UTF-8, so 512 leaves ample room for these
  // short inputs.
  char out[512];
  std::size_t consumed = 0;
  const std::size_t used =
      picture_control_bytes(input.data(), input.size(), consumed, out, sizeof out);
  EXPECT_EQ(consumed, input.size());
  return {out, used};
}

TEST(ControlPictures, ControlBytesBecomeTheirPictures) {
  EXPECT_EQ(pictured("PLAIN text 123"), "PLAIN text 123");
  // The s suffix keeps the NUL as a one-byte string; a plain literal would convert to an empty
  // one.
  EXPECT_EQ(pictured("\0"s), "\u2400");
  EXPECT_EQ(pictured("A\x1B[2JB"), "A\u241B[2JB") << "ESC cannot drive the terminal";
  EXPECT_EQ(pictured("\t\r\n"), "\u2409\u240D\u240A");
  EXPECT_EQ(pictured("\x1F"), "\u241F");
  EXPECT_EQ(pictured("\x7F"), "\u2421");
  EXPECT_EQ(pictured("\x80\xFF"), "\x80\xFF") << "high bytes go out unchanged";
}

// In UTF-8 these controls are C2 followed by 80 to 9F, and the pair becomes one character. The
// bytes count only as a pair: in C2 C2 9B the first C2 passes through and the second joins the 9B.
TEST(ControlPictures, C1ControlsInUtf8BecomeTheReplacementCharacter) {
  const struct {
    std::string input;
    std::string shown;
  } cases[] = {
      {"A\xC2\x9B"
       "2JB",
       "A\uFFFD"
       "2JB"},                                     // CSI
      {"\xC2\x80\xC2\x9F", "\uFFFD\uFFFD"},        // the first and the last
      {"\xC2\xA0\xC2\x7F", "\xC2\xA0\xC2\u2421"},  // no C1: NBSP, then C2 and DEL
      {"\x9B\x85", "\x9B\x85"},                    // lone bytes stay as they are
      {"\xC3\x9B", "\xC3\x9B"},                    // another lead byte
      {"AB\xC2", "AB\xC2"},                        // C2 as the last byte
      {"\xC2\xC2\x9B", "\xC2\uFFFD"},
  };
  for (const auto& c : cases) EXPECT_EQ(pictured(c.input), c.shown) << c.input;
}

TEST(ControlPictures, AC1ControlIsNotSplitWhenOutIsFull) {
  const std::string input = "AB\xC2\x9B";
  char out[4];
  std::size_t consumed = 0;
  std::size_t used = picture_control_bytes(input.data(), input.size(), consumed, out, 4);
  // AB leaves 2 free bytes and the replacement needs 3, so the call stops before C2. Were C2 let
  // out alone, the next call would see a lone 9B, pass it unchanged, and the terminal would
  // receive the control after all.
  EXPECT_EQ(std::string(out, used), "AB");
  EXPECT_EQ(consumed, 2u);
  // The count is a running total that the call adds to: 2 from the first call and 2 from this one
  // make the 4 checked below.
  used = picture_control_bytes(input.data() + consumed, input.size() - consumed, consumed, out, 4);
  EXPECT_EQ(std::string(out, used), "\uFFFD");
  EXPECT_EQ(consumed, input.size());
}

TEST(ControlPictures, StopsBeforeACharacterThatDoesNotFit) {
  // The literal is in two pieces because a hex escape takes every hex digit that follows, and the
  // C would be read as part of it.
  const std::string input =
      "AB\x01"
      "C";
  char out[4];
  std::size_t consumed = 0;
  std::size_t used = picture_control_bytes(input.data(), input.size(), consumed, out, 4);
  EXPECT_EQ(std::string(out, used), "AB") << "the picture of 01h takes 3 bytes";
  EXPECT_EQ(consumed, 2u);
  used = picture_control_bytes(input.data() + consumed, input.size() - consumed, consumed, out, 4);
  // The 3-byte picture and the C fill the 4 bytes exactly, so a character that just fits is still
  // taken.
  EXPECT_EQ(std::string(out, used), "\u2401C");
  EXPECT_EQ(consumed, input.size());
}

}  // namespace
}  // namespace litscan::classic::testing
