#pragma once
// Naming the report after the file group: its directory part, then the name prefix
// before the first wildcard or dot (or today's date), then ".QRX", cut to 32.

#include <cstddef>
#include <string_view>

#include "classic/textio/fixed_field.h"

namespace litscan::classic {

inline constexpr std::size_t report_name_width = 32;

// Where the derivation takes the date from when it needs it: six digits YYMMDD.
using date_source = void (*)(char out[6]);

// The report's name for a file group (its characters up to the first space), taking
// the date from fetch only when the group's name part begins with "*".
fixed_field<report_name_width> derive_report_name(std::string_view group, date_source fetch);

}  // namespace litscan::classic
