#pragma once
// The banner: three constant lines that open the console and the report, the third
// of which also closes the report.

#include <cstddef>
#include <cstring>
#include <string_view>

#include "classic/textio/fixed_field.h"

namespace litscan::classic {

inline constexpr std::size_t banner_width = 79;

// " QUORVANTEX LITSCAN(ver1.00)" with this build's version, then the notice in
// positions 46 to 79.
const fixed_field<banner_width>& banner_line_1();
// The contact text in positions 41 to 76.
const fixed_field<banner_width>& banner_line_2();
// 79 hyphens: the rule under the banner, and the report's trailer.
const fixed_field<banner_width>& banner_line_3();

// A line of W characters: `lead` spaces, then text, then spaces.
template <std::size_t W>
fixed_field<W> text_line(std::size_t lead, std::string_view text) {
  fixed_field<W> line;
  field_writer(line.bytes + lead, W - lead).append(text);
  return line;
}

// A line of W characters: `count` hyphens, then spaces.
template <std::size_t W>
fixed_field<W> rule_line(std::size_t count) {
  fixed_field<W> line;
  std::memset(line.bytes, '-', count);
  return line;
}

}  // namespace litscan::classic
