#pragma once
// The constant texts of the run: the three banner lines and the usage screen.

#include <cstddef>

#include "textio/fixed_field.h"

namespace litscan {

inline constexpr std::size_t banner_width = 79;

// " QUORVANTEX LITSCAN(ver1.00)", then the notice in positions 46 to 79.
const fixed_field<banner_width>& banner_line_1();
// The contact text in positions 41 to 76.
const fixed_field<banner_width>& banner_line_2();
// 79 hyphens: the rule under the banner, and the report's trailer.
const fixed_field<banner_width>& banner_line_3();

// Shows the six lines of the usage screen.
void show_usage();

// Shows the three banner lines.
void show_banner();

}  // namespace litscan
