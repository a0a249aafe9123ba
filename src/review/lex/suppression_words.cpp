#include "review/lex/suppression_words.h"

#include <algorithm>

#include "common/ascii.h"
#include "review/lex/char_class.h"

namespace litscan::review {
namespace {

constexpr std::string_view tool_word = "LITSCAN";
constexpr std::string_view ignore_word = "IGNORE";
constexpr std::string_view next_line_rest = "-NEXT-LINE";

// True when text holds `upper` at byte at, letters compared ignoring ASCII case.
bool holds_word_at(std::string_view text, std::size_t at, std::string_view upper) {
  return at + upper.size() <= text.size() &&
         std::equal(upper.begin(), upper.end(), text.begin() + static_cast<std::ptrdiff_t>(at),
                    [](char u, char c) { return ascii_upper(c) == u; });
}

// True when a word that ends at byte at ends the text or is followed by a blank.
bool word_ends_at(std::string_view text, std::size_t at) {
  return at == text.size() || is_space_or_tab(text[at]);
}

std::string_view trimmed(std::string_view text) {
  std::size_t begin = 0;
  while (begin < text.size() && is_space_or_tab(text[begin])) ++begin;
  std::size_t end = text.size();
  while (end > begin && is_space_or_tab(text[end - 1])) --end;
  return text.substr(begin, end - begin);
}

// The suppression whose colon is byte colon of the comment, if it is one.
std::optional<suppression_words> words_at_colon(std::string_view comment, std::size_t colon) {
  if (colon < tool_word.size()) return std::nullopt;
  const std::size_t tool_begin = colon - tool_word.size();
  if (!holds_word_at(comment, tool_begin, tool_word)) return std::nullopt;
  if (tool_begin != 0 && !is_space_or_tab(comment[tool_begin - 1])) return std::nullopt;
  std::size_t at = colon + 1;
  while (at < comment.size() && is_space_or_tab(comment[at])) ++at;
  if (!holds_word_at(comment, at, ignore_word)) return std::nullopt;
  at += ignore_word.size();
  suppression_words words;
  if (!word_ends_at(comment, at)) {
    if (!holds_word_at(comment, at, next_line_rest)) return std::nullopt;
    at += next_line_rest.size();
    if (!word_ends_at(comment, at)) return std::nullopt;
    words.next_line = true;
  }
  words.reason = trimmed(comment.substr(at));
  return words;
}

}  // namespace

std::optional<suppression_words> find_suppression_words(std::string_view comment) {
  // A colon is rare in comments: each one is a place where the words may stand.
  for (std::size_t colon = comment.find(':'); colon != std::string_view::npos;
       colon = comment.find(':', colon + 1)) {
    if (const auto words = words_at_colon(comment, colon)) return words;
  }
  return std::nullopt;
}

}  // namespace litscan::review
