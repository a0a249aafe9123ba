#include "review/lex/line_layout.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "common/byte_runs.h"
#include "review/lex/char_class.h"

namespace litscan::review {
namespace {

constexpr std::size_t none = static_cast<std::size_t>(-1);
constexpr std::uint32_t indicator_column = 7;
constexpr std::uint32_t text_first_column = 8;

// Code lines are mostly indented and padded with spaces: these two pass over
// spaces eight at a time. On a little-endian machine the first byte in memory is
// the lowest of a word, so the lowest (highest) byte that differs from a space is
// the first (last) non-space byte of the eight.
std::size_t skip_spaces_and_tabs(std::string_view text, std::size_t i, std::size_t end) {
  if constexpr (std::endian::native == std::endian::little) {
    for (std::uint64_t word; i + 8 <= end; i += 8) {
      std::memcpy(&word, text.data() + i, 8);
      if (const std::uint64_t differs = word ^ eight_spaces; differs != 0) {
        i += static_cast<std::size_t>(std::countr_zero(differs)) / 8;
        break;
      }
    }
  }
  while (i < end && is_space_or_tab(text[i])) ++i;
  return i;
}

std::size_t end_without_spaces_and_tabs(std::string_view text, std::size_t begin, std::size_t end) {
  if constexpr (std::endian::native == std::endian::little) {
    for (std::uint64_t word; end >= begin + 8; end -= 8) {
      std::memcpy(&word, text.data() + end - 8, 8);
      if (const std::uint64_t differs = word ^ eight_spaces; differs != 0) {
        end -= static_cast<std::size_t>(std::countl_zero(differs)) / 8;
        break;
      }
    }
  }
  while (end > begin && is_space_or_tab(text[end - 1])) --end;
  return end;
}

bool two_at(std::string_view text, std::size_t i, std::size_t end, char first, char second) {
  return i + 1 < end && text[i] == first && text[i + 1] == second;
}

// The indicator's byte (none when no character starts in column 7) and the text area.
struct fixed_areas {
  std::size_t indicator = none;
  std::size_t text_begin = 0;
  std::size_t text_end = 0;
};

fixed_areas find_fixed_areas(const source_line& line) {
  const std::size_t size = line.text.size();
  if (line.card_columns == nullptr)
    return {size > indicator_column - 1 ? indicator_column - 1 : none,
            std::min<std::size_t>(text_first_column - 1, size),
            std::min<std::size_t>(text_last_column, size)};
  // Columns never decrease, and the bytes of one character share its column: the
  // first byte with a column is where the character in that column starts.
  const std::uint32_t* columns = line.card_columns;
  fixed_areas areas;
  std::size_t i = 0;
  while (i < size && columns[i] < indicator_column) ++i;
  if (i < size && columns[i] == indicator_column) areas.indicator = i;
  while (i < size && columns[i] < text_first_column) ++i;
  areas.text_begin = i;
  areas.text_end = static_cast<std::size_t>(
      std::lower_bound(columns + i, columns + size, text_last_column + 1) - columns);
  return areas;
}

line_layout lay_out_fixed(const source_line& line, bool debugging_mode) {
  const fixed_areas areas = find_fixed_areas(line);
  line_layout layout;
  layout.text_begin = areas.text_begin;
  layout.text_end = areas.text_end;
  layout.first_nonblank = skip_spaces_and_tabs(line.text, areas.text_begin, areas.text_end);
  layout.words_end = end_without_spaces_and_tabs(line.text, layout.first_nonblank, areas.text_end);
  const char indicator = areas.indicator == none ? ' ' : line.text[areas.indicator];
  layout.debugging = indicator == 'D' || indicator == 'd';
  if (indicator == '*' || indicator == '/' || (layout.debugging && !debugging_mode)) {
    layout.kind = source_line_kind::comment;
  } else if (indicator == '>' && areas.text_begin < areas.text_end &&
             line.text[areas.text_begin] == '>') {
    layout.kind = source_line_kind::directive;
    layout.directive_begin = areas.indicator;
  } else if (two_at(line.text, layout.first_nonblank, areas.text_end, '>', '>')) {
    layout.kind = source_line_kind::directive;
    layout.directive_begin = layout.first_nonblank;
  } else if (indicator == '-') {
    layout.kind = source_line_kind::continuation;
  }
  return layout;
}

line_layout lay_out_free(const source_line& line) {
  line_layout layout;
  layout.text_end = line.text.size();
  layout.first_nonblank = skip_spaces_and_tabs(line.text, 0, layout.text_end);
  layout.words_end = end_without_spaces_and_tabs(line.text, layout.first_nonblank, layout.text_end);
  if (two_at(line.text, layout.first_nonblank, layout.text_end, '*', '>')) {
    layout.kind = source_line_kind::comment;
  } else if (two_at(line.text, layout.first_nonblank, layout.text_end, '>', '>')) {
    layout.kind = source_line_kind::directive;
    layout.directive_begin = layout.first_nonblank;
  }
  return layout;
}

// The next blank-separated word of rest, which must begin with at least one blank;
// empty when rest holds no more words or does not begin with a blank.
std::string_view next_directive_word(std::string_view& rest) {
  const std::size_t begin = skip_spaces_and_tabs(rest, 0, rest.size());
  if (begin == 0 || begin == rest.size()) {
    rest = rest.substr(begin);
    return {};
  }
  std::size_t end = begin;
  while (end < rest.size() && !is_space_or_tab(rest[end])) ++end;
  const std::string_view word = rest.substr(begin, end - begin);
  rest.remove_prefix(end);
  return word;
}

bool is_word(std::string_view word, std::string_view upper) {
  return word.size() == upper.size() &&
         std::equal(word.begin(), word.end(), upper.begin(),
                    [](char a, char b) { return ascii_upper(a) == b; });
}

}  // namespace

line_layout lay_out_line(const source_line& line, source_format format, bool debugging_mode) {
  return format == source_format::fixed ? lay_out_fixed(line, debugging_mode) : lay_out_free(line);
}

std::optional<source_format> source_directive(std::string_view directive) {
  constexpr std::string_view opening = ">>SOURCE";
  if (directive.size() < opening.size() || !is_word(directive.substr(0, 8), opening))
    return std::nullopt;
  std::string_view rest = directive.substr(opening.size());
  std::string_view word = next_directive_word(rest);
  if (is_word(word, "FORMAT")) word = next_directive_word(rest);
  if (is_word(word, "IS")) word = next_directive_word(rest);
  std::optional<source_format> format;
  if (is_word(word, "FREE")) format = source_format::free;
  if (is_word(word, "FIXED")) format = source_format::fixed;
  if (!format || !next_directive_word(rest).empty() || !rest.empty()) return std::nullopt;
  return format;
}

}  // namespace litscan::review
