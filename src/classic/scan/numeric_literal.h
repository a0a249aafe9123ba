#pragma once
// The numeric literal test: does an entry of the line begin like a numeric literal?

namespace litscan::classic {

// True when an entry of the split text (columns 7 to 72, 66 bytes) begins with a
// digit, or with "+" or "-" and a digit. Empty entries are passed over; only the
// 32 entries of the token table count.
bool has_numeric_entry(const char* text);

}  // namespace litscan::classic
