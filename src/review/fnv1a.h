#pragma once
// FNV-1a 64, and the same hash over one text from many starting states.

#include <array>
#include <bitset>
#include <cstdint>
#include <string_view>

namespace litscan::review {

inline constexpr std::uint64_t fnv1a_offset_basis = 0xcbf29ce484222325u;
inline constexpr std::uint64_t fnv1a_prime = 0x100000001b3u;

// Adds bytes to an FNV-1a 64 hash.
inline std::uint64_t fnv1a(std::uint64_t hash, std::string_view bytes) {
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * fnv1a_prime;
  return hash;
}

// Adds one text to FNV-1a hashes with many different starting states, as the
// literals of one long line need, in at most 256 passes over the text.
//
// A step h = (h ^ b) * P changes h by a function of its low 8 bits alone: the XOR
// with a byte touches only them, and the low 8 bits of a product depend only on the
// factors' low 8 bits. So the steps over a text T of n bytes add to h * P^n a term
// that depends on T and h mod 256 only, and with r = h mod 256,
//   hash(h, T) = hash(r, T) + (h - r) * P^n   (mod 2^64).
class fnv1a_text {
 public:
  // Takes the text, which must outlive the calls of after().
  void start(std::string_view text);
  // fnv1a(state, text).
  std::uint64_t after(std::uint64_t state);

 private:
  std::string_view text_;
  std::uint64_t prime_power_ = 1;  // P^n
  std::array<std::uint64_t, 256> after_residue_{};
  std::bitset<256> known_;
};

}  // namespace litscan::review
