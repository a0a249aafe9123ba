#pragma once
// A small deterministic random source (splitmix64): the same seed gives the same
// corpus on every machine and with every standard library.

#include <cstdint>

namespace litscan_bench {

class mix_random {
 public:
  // Starts the stream at seed.
  explicit mix_random(std::uint64_t seed) : state_(seed) {}

  // The next 64 random bits.
  std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }

  // A number from 0 to n - 1 (n > 0).
  unsigned below(unsigned n) { return static_cast<unsigned>(next() % n); }

  // True with the given chance in percent.
  bool percent(unsigned chance) { return below(100) < chance; }

 private:
  std::uint64_t state_;
};

}  // namespace litscan_bench
