#pragma once
// Block lengths for a fuzz input: the first bytes of the input seed them, so that a
// crash replays with the same splits. Lengths run from 1 to a bound that the seed
// also picks, so that some inputs come a byte at a time and others in large blocks.

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace fuzzing {

class block_splits {
 public:
  // Takes the seed from the front of input, which keeps the rest.
  explicit block_splits(std::string_view& input) {
    std::uint32_t seed = 0x9e3779b9u;
    for (int i = 0; i < 4 && !input.empty(); ++i) {
      seed = seed * 31u + static_cast<unsigned char>(input.front());
      input.remove_prefix(1);
    }
    state_ = seed | 1u;
    const std::size_t bounds[] = {1, 2, 3, 7, 16, 61, 256, 4096};
    largest_ = bounds[seed % (sizeof bounds / sizeof bounds[0])];
  }

  // The longest block.
  std::size_t largest() const { return largest_; }

  // The length of the next block, from 1 to the bound.
  std::size_t next() {
    // xorshift32: any stream of lengths will do, as long as it replays.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return 1 + state_ % largest_;
  }

 private:
  std::uint32_t state_;
  std::size_t largest_;
};

}  // namespace fuzzing
