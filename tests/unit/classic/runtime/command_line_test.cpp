// The command-line text formed from the command tail (leading spaces, the option
// group, the appended space), the 128-byte field it fills, and the syntax of option
// items read from COBSW and the option group.
#include "classic/runtime/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "classic/runtime/run_options.h"

namespace litscan::classic::testing {
namespace {

// The 128-byte command line that the run fetches from a tail; the options the tail
// set are left in options.
std::string command_line_of(const std::string& tail, run_options& options) {
  command_line_text text;
  // A helper that returns a value has to use the non-fatal EXPECT_TRUE, because gtest's ASSERT
  // macros compile only in functions returning void. After a refused tail the failure is recorded
  // and the fetch still runs.
  EXPECT_TRUE(form_command_line_text(tail, options, text)) << tail;
  char field[128];
  fetch_command_line(text, field, sizeof field);
  return {field, sizeof field};
}

// text, count times over.
std::string repeated(const std::string& text, int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += text;
  return out;
}

// Expected values are spelled out to all 128 bytes because the comparison covers the whole field,
// trailing spaces included. A text longer than 128 would be cut here by resize.
std::string padded(const std::string& text) {
  std::string out = text;
  out.resize(128, ' ');
  return out;
}

// The appended space shows at the boundary: 127 characters plus that space come to exactly 128,
// while a tail of 200 fills the field with its first 128 and the space never gets in.
TEST(CommandLine, TailBecomesTheFetchedField) {
  const struct {
    const char* title;
    std::string tail;
    std::string expected;
  } cases[] = {
      {"empty tail", "", padded("")},
      {"spaces only", "    ", padded("")},
      {"leading spaces skipped", "   C:\\SRC\\*.*", padded("C:\\SRC\\*.*")},
      {"lower case kept", "src/aa*.cbl", padded("src/aa*.cbl")},
      {"later words kept as typed", "A  B\tC", padded("A  B\tC")},
      {"option group dropped", "(+S5) C:\\SRC\\*.*", padded("C:\\SRC\\*.*")},
      {"option group after spaces, word right behind it", "  (+S5)X.CBL", padded("X.CBL")},
      {"an empty option group", "() X", padded("X")},
      {"only an option group", "(+S5)", padded("")},
      {"a \"(\" as the last character is text", "  (", padded("(")},
      {"a \"(\" later on is text", "A (B", padded("A (B")},
      {"tabs are not skipped", "\tX", padded("\tX")},
      {"127 bytes and the appended space fill the field", std::string(127, 'Z'),
       std::string(127, 'Z') + " "},
      {"a longer tail fills the field, cut there", std::string(200, 'Y'), std::string(128, 'Y')},
      {"a long option group is applied whole, however long", "(" + repeated("+S5 ", 60) + ") X",
       padded("X")},
      {"the group's \")\" may stand past byte 127", "(" + std::string(200, ' ') + "+Q) G.CBL",
       padded("G.CBL")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.title);
    // Each case starts from the default options, since forming the text applies the tail's option
    // group to them and one case's group would otherwise carry over to the next.
    run_options options;
    EXPECT_EQ(command_line_of(c.tail, options), c.expected);
  }
}

// By default S5 is off and A1 is on, so one tail shows a bit being set and another being cleared.
TEST(CommandLine, OptionGroupSetsTheOptions) {
  run_options options;
  command_line_of("(+S5 -A1) X", options);
  EXPECT_TRUE(options.raw_console());
  EXPECT_FALSE(options.trims_console_lines());
}

TEST(CommandLine, MalformedOrUnclosedGroupIsRefused) {
  // The refused tails differ in kind: a group that is never closed, an item without a sign, and a
  // sign without a letter.
  for (const std::string tail : {"(+S5 X", "(X) A", "  (", "(+) A", "(+S5)(X"}) {
    run_options options;
    command_line_text text;
    const bool formed = form_command_line_text(tail, options, text);
    // "  (" alone is text; "(+S5)(X" has a well-formed group followed by text.
    const bool is_text = tail == "  (" || tail == "(+S5)(X";
    EXPECT_EQ(formed, is_text) << tail;
  }
}

// Seven letters and the appended space make 8 bytes, so two fetches of 4 use up the text. Each
// fetch carries on where the last one stopped, which makes the order of the calls matter.
TEST(CommandLine, FetchHandsOutWhatIsLeft) {
  run_options options;
  command_line_text text;
  ASSERT_TRUE(form_command_line_text("ABCDEFG", options, text));
  char field[4];
  fetch_command_line(text, field, 4);
  EXPECT_EQ(std::string(field, 4), "ABCD");
  fetch_command_line(text, field, 4);
  EXPECT_EQ(std::string(field, 4), "EFG ");
  fetch_command_line(text, field, 4);
  EXPECT_EQ(std::string(field, 4), "    ") << "nothing left: spaces only";
}

TEST(CommandLine, ArgumentsJoinWithOneSpace) {
  // Writable arrays, because argv holds char* and a string literal does not convert to that in
  // C++.
  char a0[] = "litscan", a1[] = "(+S5)", a2[] = "SRC/*.CBL", a3[] = "more";
  char* argv[] = {a0, a1, a2, a3};
  EXPECT_EQ(join_arguments(4, argv), "(+S5) SRC/*.CBL more");
  // The program name in argv[0] is left out, so a count of 1 gives an empty tail.
  EXPECT_EQ(join_arguments(1, argv), "");
  std::string long_word(300, 'W');
  char* with_long[] = {a0, long_word.data(), a3};
  EXPECT_EQ(join_arguments(3, with_long), long_word + " more") << "nothing is cut";
}

TEST(CommandLine, ALongOptionGroupSetsItsLastItems) {
  run_options options;
  // Each repeat is 8 characters, so 30 of them behind the bracket put +Q at offset 241. The last
  // -S5 undoes the last +S5, so raw console ends up off.
  EXPECT_EQ(command_line_of("(" + repeated("+S5 -S5 ", 30) + "+Q) A.CBL", options),
            padded("A.CBL"));
  EXPECT_TRUE(options.apostrophe_quotes()) << "an item past byte 127 counts";
  EXPECT_FALSE(options.raw_console());
}

TEST(RunOptions, Defaults) {
  const run_options options;
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    for (int bit = 0; bit < 8; ++bit) {
      // Eight of the 208 bits are on: A0, A1, S1, and bit 0 of F, H, N, O and V.
      const bool expected = (letter == 'A' && bit <= 1) || (letter == 'S' && bit == 1) ||
                            (bit == 0 && std::string("FHNOV").find(letter) != std::string::npos);
      EXPECT_EQ(options.is_set(letter, bit), expected) << letter << bit;
    }
  EXPECT_TRUE(options.nul_convention());
  EXPECT_FALSE(options.apostrophe_quotes());
}

TEST(RunOptions, ItemsSetAndClearBits) {
  struct expectation {
    char letter;
    int bit;
    bool on;
  };
  // An item without a bit number means bit 0, so -n clears N0, and a later item for the same bit
  // wins. Some rows also check a second bit that must keep its default, as S1 does under +S5.
  const struct {
    const char* items;
    std::vector<expectation> expected;
  } cases[] = {
      {"+S5", {{'S', 5, true}, {'S', 1, true}}},
      {"-A1", {{'A', 1, false}, {'A', 0, true}}},
      {"+s5", {{'S', 5, true}}},
      {"-n", {{'N', 0, false}}},
      {"+Q", {{'Q', 0, true}}},
      {"+T7", {{'T', 7, true}, {'T', 0, false}}},
      {"+D3", {{'D', 3, true}}},
      {"+S5 -S5", {{'S', 5, false}}},
      {"-S5,+S5", {{'S', 5, true}}},
      {" (+S5) , (-A1) ", {{'S', 5, true}, {'A', 1, false}}},
      {"+S5-A1+Q", {{'S', 5, true}, {'A', 1, false}, {'Q', 0, true}}},
      {"/F10", {{'F', 0, true}}},
      {"/F10G2 +Q", {{'Q', 0, true}}},
      {"", {{'A', 1, true}}},
  };
  for (const auto& c : cases) {
    run_options options;
    EXPECT_TRUE(apply_option_items(c.items, options)) << c.items;
    for (const expectation& e : c.expected)
      EXPECT_EQ(options.is_set(e.letter, e.bit), e.on) << c.items << " " << e.letter << e.bit;
  }
}

TEST(RunOptions, SwitchesAndDebuggingFlagAreAcceptedAndChangeNoOption) {
  const run_options defaults;
  run_options options;
  ASSERT_TRUE(apply_option_items("+3 +D -0 +9 -D", options));
  // Comparing a letter's whole value, not single bits, makes a change to any of its options show
  // up.
  for (char letter = 'A'; letter <= 'Z'; ++letter)
    EXPECT_EQ(options.letters[letter - 'A'], defaults.letters[letter - 'A']) << letter;
  ASSERT_TRUE(apply_option_items("+D3", options));
  EXPECT_TRUE(options.is_set('D', 3)) << "D with a bit is option D";
}

TEST(RunOptions, MalformedItemsAreRefused) {
  // Bits run from 0 to 7, so +S8 is refused, as is text left over behind a complete item, such as
  // the X of +S5X.
  for (const char* items :
       {"X", "S5", "+", "-", "+ S5", "++S", "+*", "*", "+S8", "+S5X", "/F", "/1", "+DX", "+S5;"}) {
    run_options options;
    EXPECT_FALSE(apply_option_items(items, options)) << items;
  }
}

}  // namespace
}  // namespace litscan::classic::testing
