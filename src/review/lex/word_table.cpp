#include "review/lex/word_table.h"

#include <array>

#include "common/ascii.h"
#include "review/lex/char_class.h"

namespace litscan::review {
namespace {

struct entry {
  std::string_view word;  // in upper case
  word_info info;
};

constexpr entry rule_word(std::string_view word, word_id id) {
  return {word, {id, false}};
}
constexpr entry expression_word(std::string_view word, word_id id = word_id::other) {
  return {word, {id, true}};
}

constexpr entry entries[] = {
    rule_word("PROCEDURE", word_id::procedure),
    rule_word("DIVISION", word_id::division),
    rule_word("IDENTIFICATION", word_id::identification),
    rule_word("ID", word_id::id),
    rule_word("END", word_id::end),
    rule_word("PROGRAM", word_id::program),
    rule_word("EXEC", word_id::exec),
    rule_word("END-EXEC", word_id::end_exec),
    rule_word("COPY", word_id::copy),
    rule_word("REPLACE", word_id::replace),
    rule_word("GO", word_id::go),
    rule_word("SECTION", word_id::section),
    rule_word("FUNCTION", word_id::function),
    rule_word("DEBUGGING", word_id::debugging),
    rule_word("MODE", word_id::mode),
    rule_word("DECIMAL-POINT", word_id::decimal_point),
    rule_word("COMMA", word_id::comma),
    expression_word("PERFORM", word_id::perform),
    expression_word("THRU", word_id::thru),
    expression_word("THROUGH", word_id::through),
    expression_word("TIMES", word_id::times),
    expression_word("TO", word_id::to),
    expression_word("IF"),
    expression_word("AND"),
    expression_word("OR"),
    expression_word("NOT"),
    expression_word("WHEN"),
    expression_word("UNTIL"),
    expression_word("COMPUTE"),
    expression_word("EVALUATE"),
    expression_word("ALSO"),
    expression_word("THEN"),
    expression_word("ELSE"),
    expression_word("VARYING"),
    expression_word("FROM"),
    expression_word("BY"),
    expression_word("GIVING"),
    expression_word("INTO"),
    expression_word("IS", word_id::is),
    expression_word("EQUAL"),
    expression_word("EQUALS"),
    expression_word("GREATER"),
    expression_word("LESS"),
    expression_word("THAN"),
    expression_word("ADD"),
    expression_word("SUBTRACT"),
    expression_word("MULTIPLY"),
    expression_word("DIVIDE"),
    expression_word("MOVE"),
    expression_word("DISPLAY"),
    expression_word("RETURN"),
    expression_word("WHILE"),
    expression_word("ROUNDED"),
    expression_word("REMAINDER"),
    expression_word("AFTER"),
    expression_word("BEFORE"),
    expression_word("ADVANCING"),
    expression_word("USING"),
    expression_word("CALL"),
    expression_word("SEARCH"),
    expression_word("SET"),
    expression_word("UP"),
    expression_word("DOWN"),
    expression_word("EXIT"),
    expression_word("ALL"),
    expression_word("DELIMITED"),
    expression_word("SIZE"),
    expression_word("WITH"),
    expression_word("POINTER"),
    expression_word("TALLYING"),
    expression_word("FOR"),
    expression_word("LEADING"),
    expression_word("REPLACING"),
    expression_word("CHARACTERS"),
    expression_word("INITIAL"),
    expression_word("ON"),
    expression_word("OFF"),
    expression_word("ZERO"),
    expression_word("ZEROS"),
    expression_word("ZEROES"),
    expression_word("SPACE"),
    expression_word("SPACES"),
    expression_word("ANY"),
    expression_word("TRUE"),
    expression_word("FALSE"),
    expression_word("OTHER"),
    expression_word("END-IF"),
    expression_word("END-EVALUATE"),
    expression_word("STRING"),
    expression_word("UNSTRING"),
    expression_word("INSPECT"),
    expression_word("VALUE"),
    expression_word("VALUES"),
    expression_word("CONTENT"),
    expression_word("REFERENCE"),
    expression_word("RETURNING"),
    expression_word("WRITE"),
    expression_word("READ"),
};

// Each byte in upper case (ASCII letters only), looked up rather than tested: every
// word of a program is looked up, and most of those that reach a slot are found.
constexpr std::array<char, 256> make_upper_bytes() {
  std::array<char, 256> upper{};
  for (std::size_t b = 0; b < upper.size(); ++b) upper[b] = ascii_upper(static_cast<char>(b));
  return upper;
}

constexpr std::array<char, 256> upper_bytes = make_upper_bytes();

constexpr char upper_of(char c) {
  return upper_bytes[static_cast<unsigned char>(c)];
}

constexpr std::size_t longest_word = 14;  // IDENTIFICATION
constexpr std::size_t slot_count = 512;   // a power of two, over four times the entries

// Mixes the length with the first two and the last letter: enough to spread the
// table's words, and cheap for the many words that are looked up and not found.
constexpr std::size_t slot_of(std::string_view word) {
  const auto up = [](char c) { return static_cast<std::size_t>(upper_of(c)); };
  return (word.size() * 97 + up(word[0]) * 31 + up(word[1]) * 7 + up(word.back())) &
         (slot_count - 1);
}

// Open addressing with linear probing; an empty word marks a free slot.
constexpr std::array<entry, slot_count> make_slots() {
  std::array<entry, slot_count> slots{};
  for (const entry& e : entries) {
    std::size_t slot = slot_of(e.word);
    while (!slots[slot].word.empty()) slot = (slot + 1) & (slot_count - 1);
    slots[slot] = e;
  }
  return slots;
}

constexpr std::array<entry, slot_count> slots = make_slots();

// For each length, the first letters of the table's words of that length (bit 0 for
// A): most words of a program are data names that this turns away at once.
constexpr std::array<std::uint32_t, longest_word + 1> make_first_letters() {
  std::array<std::uint32_t, longest_word + 1> letters{};
  for (const entry& e : entries) letters[e.word.size()] |= 1u << (e.word[0] - 'A');
  return letters;
}

constexpr std::array<std::uint32_t, longest_word + 1> first_letters = make_first_letters();

bool may_be_in_table(std::string_view word) {
  if (word.size() < 2 || word.size() > longest_word) return false;
  const unsigned letter = static_cast<unsigned char>(upper_of(word[0])) - 'A';
  return letter < 26 && (first_letters[word.size()] >> letter & 1u) != 0;
}

bool equals_ignoring_case(std::string_view word, std::string_view upper) {
  if (word.size() != upper.size()) return false;
  // Programs are mostly written in upper case: the byte itself is compared first.
  for (std::size_t i = 0; i < word.size(); ++i)
    if (word[i] != upper[i] && upper_of(word[i]) != upper[i]) return false;
  return true;
}

}  // namespace

word_info look_up_word(std::string_view word) {
  if (!may_be_in_table(word)) return {};
  for (std::size_t slot = slot_of(word); !slots[slot].word.empty();
       slot = (slot + 1) & (slot_count - 1))
    if (equals_ignoring_case(word, slots[slot].word)) return slots[slot].info;
  return {};
}

}  // namespace litscan::review
