#pragma once
// The fields of a finding that no format escapes (its position, kind and context),
// with the format's pieces around them, put together on the stack and appended at
// once: each append to the output costs more than the copy of a short piece.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "review/lex/finding.h"
#include "review/output/number_text.h"

namespace litscan::review {

// What a format writes before the line, the column, the end line, the end column,
// the kind and the context, and after the context: each at most 24 bytes.
using plain_field_pieces = std::array<std::string_view, 7>;

// The pieces are a template argument so that each copy of one is of a known size.
template <const plain_field_pieces& pieces>
void append_plain_fields(std::string& out, const finding& f) {
  constexpr std::size_t longest_piece = 24;
  static_assert(std::all_of(pieces.begin(), pieces.end(),
                            [](std::string_view p) { return p.size() <= longest_piece; }));
  char fields[7 * longest_piece + 4 * decimal_room + 15];  // 15: the longest names
  const auto piece = [](char* at, std::size_t i) { return write_piece(at, pieces[i]); };
  char* next = write_decimal(piece(fields, 0), f.line);
  next = write_decimal(piece(next, 1), f.column);
  next = write_decimal(piece(next, 2), f.end_line);
  next = write_decimal(piece(next, 3), f.end_column);
  next = write_piece(piece(next, 4), kind_name(f.kind));
  next = write_piece(piece(next, 5), context_name(f.context));
  out.append(fields, piece(next, 6));
}

}  // namespace litscan::review
