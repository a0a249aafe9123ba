/*
 * Computes the prime's power for the text's size once, then answers each state from a table filled
 * on demand.
 */
#include "review/fnv1a.h"

namespace litscan::review {

void fnv1a_text::start(std::string_view text) {
  text_ = text;
  known_.reset();
  prime_power_ = 1;
  std::uint64_t square = fnv1a_prime;
  // Square and multiply over the bits of n: a size of 5 takes in P and P^4.
  for (std::size_t n = text.size(); n != 0; n >>= 1, square *= square)
    if ((n & 1) != 0) prime_power_ *= square;
}

std::uint64_t fnv1a_text::after(std::uint64_t state) {
  const std::uint64_t residue = state & 0xFF;
  if (!known_[residue]) {
    after_residue_[residue] = fnv1a(residue, text_);
    known_[residue] = true;
  }
  return after_residue_[residue] + (state - residue) * prime_power_;
}

}  // namespace litscan::review
