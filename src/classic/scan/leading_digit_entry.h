#pragma once
// The classic numeric test: is an entry of the line led by a digit, or by a sign and
// a digit? Nothing else of a number is looked at ("1)" and "100-CLEAR" count).

namespace litscan::classic {

// True when an entry of the split text (columns 7 to 72, 66 bytes) begins with a
// digit, or with "+" or "-" and a digit. Empty entries are passed over; only the
// 32 entries of the token table count.
bool has_leading_digit_entry(const char* text);

}  // namespace litscan::classic
