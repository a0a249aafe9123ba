#pragma once
// The values a baseline reads out of an earlier output: fingerprints, written as
// 16 hexadecimal digits, and whole numbers, such as lines and counts.

#include <cstdint>
#include <string_view>

namespace litscan::review {

// The partial fingerprint that litscan's sarif results carry, and the one of the
// older litscan whose fingerprints no longer match.
inline constexpr std::string_view fingerprint_key = "literal/v2";
inline constexpr std::string_view older_fingerprint_key = "literal/v1";

// Reads a fingerprint as the formats write it: 16 hexadecimal digits.
bool parse_fingerprint(std::string_view text, std::uint64_t& fingerprint);

// Reads a JSON number that is written as a whole number: an optional minus and
// digits, no fraction and no exponent, within 18 digits. False for anything else.
bool parse_whole_number(std::string_view text, std::int64_t& value);

}  // namespace litscan::review
