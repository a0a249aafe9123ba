#include "review/lex/word_table.h"

#include <array>

#include "common/ascii.h"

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

// Each byte in upper case (ASCII letters only), looked up rather than tested.
constexpr std::array<char, 256> make_upper_bytes() {
  std::array<char, 256> upper{};
  for (std::size_t b = 0; b < upper.size(); ++b) upper[b] = ascii_upper(static_cast<char>(b));
  return upper;
}

constexpr std::array<char, 256> upper_bytes = make_upper_bytes();

constexpr char upper_of(char c) {
  return upper_bytes[static_cast<unsigned char>(c)];
}

constexpr std::size_t shortest_word = 2;
constexpr std::size_t longest_word = 14;  // IDENTIFICATION
constexpr std::size_t entry_count = std::size(entries);

// The length and the first three characters of a word (the second again for a word of
// two), each byte with its 20h bit set, which makes ASCII letters one case. Every
// table word has letters there, and a letter so made matches only itself in either
// case: the key tells apart a word's length and first three characters exactly.
constexpr std::uint32_t key_of(std::string_view word) {
  const auto folded = [](char c) { return (static_cast<std::uint32_t>(c) & 0xFFu) | 0x20u; };
  const char third = word.size() > 2 ? word[2] : word[1];
  return folded(word[0]) | folded(word[1]) << 8 | folded(third) << 16 |
         static_cast<std::uint32_t>(word.size()) << 24;
}

// What key_of counts on: letters in the first three characters of each table word.
constexpr bool keys_are_letters() {
  for (const entry& e : entries)
    for (std::size_t i = 0; i < 3 && i < e.word.size(); ++i)
      if (!is_ascii_letter(e.word[i])) return false;
  return true;
}
static_assert(keys_are_letters());

// A perfect hash: one multiplication takes each table word's key to a slot of its own,
// so that a word is compared with at most one table word.
constexpr unsigned slot_bits = 9;
constexpr std::size_t slot_count = std::size_t{1} << slot_bits;  // over five times the entries
constexpr std::uint8_t no_word = 0xFF;
static_assert(entry_count < no_word);

constexpr std::size_t slot_of(std::uint32_t key, std::uint32_t multiplier) {
  return static_cast<std::uint32_t>(key * multiplier) >> (32 - slot_bits);
}

// True when no two table words share a slot under the multiplier.
constexpr bool spreads_table(std::uint32_t multiplier) {
  std::array<bool, slot_count> taken{};
  for (const entry& e : entries) {
    const std::size_t slot = slot_of(key_of(e.word), multiplier);
    if (taken[slot]) return false;
    taken[slot] = true;
  }
  return true;
}

// The first odd number from the golden ratio's on that spreads the table (a few hundred
// tries), found while compiling so that a change to the table needs nothing else.
constexpr std::uint32_t find_multiplier() {
  std::uint32_t multiplier = 0x9E3779B1u;
  for (int tries = 0; tries < 100000; ++tries, multiplier += 2)
    if (spreads_table(multiplier)) return multiplier;
  return 0;
}

constexpr std::uint32_t multiplier = find_multiplier();
static_assert(multiplier != 0, "two table words have the same key");

// Each slot's entry, or no_word.
constexpr std::array<std::uint8_t, slot_count> make_slots() {
  std::array<std::uint8_t, slot_count> slots{};
  for (std::uint8_t& slot : slots) slot = no_word;
  for (std::size_t i = 0; i < entry_count; ++i)
    slots[slot_of(key_of(entries[i].word), multiplier)] = static_cast<std::uint8_t>(i);
  return slots;
}

constexpr std::array<std::uint8_t, slot_count> slots = make_slots();

// Each entry's key, which a word's key must equal before its other characters are
// compared.
constexpr std::array<std::uint32_t, entry_count> make_keys() {
  std::array<std::uint32_t, entry_count> keys{};
  for (std::size_t i = 0; i < entry_count; ++i) keys[i] = key_of(entries[i].word);
  return keys;
}

constexpr std::array<std::uint32_t, entry_count> keys = make_keys();

// For each length, the first letters of the table's words of that length (bit 0 for
// A): most words of a program are data names that this turns away at once.
constexpr std::array<std::uint32_t, longest_word + 1> make_first_letters() {
  std::array<std::uint32_t, longest_word + 1> letters{};
  for (const entry& e : entries) letters[e.word.size()] |= 1u << (e.word[0] - 'A');
  return letters;
}

constexpr std::array<std::uint32_t, longest_word + 1> first_letters = make_first_letters();

bool may_be_in_table(std::string_view word) {
  if (word.size() < shortest_word || word.size() > longest_word) return false;
  const unsigned letter = static_cast<unsigned char>(upper_of(word[0])) - 'A';
  return letter < 26 && (first_letters[word.size()] >> letter & 1u) != 0;
}

}  // namespace

word_info look_up_word(std::string_view word) {
  if (!may_be_in_table(word)) return {};
  const std::uint32_t key = key_of(word);
  const std::uint8_t i = slots[slot_of(key, multiplier)];
  if (i == no_word || keys[i] != key) return {};
  // The key has matched the length and the first three characters; programs are
  // mostly written in upper case, so the byte itself is compared first.
  const std::string_view upper = entries[i].word;
  for (std::size_t k = 3; k < word.size(); ++k)
    if (word[k] != upper[k] && upper_of(word[k]) != upper[k]) return {};
  return entries[i].info;
}

}  // namespace litscan::review
