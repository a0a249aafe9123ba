#pragma once
// Numbers the distinct normalised texts of a file's lines: equal texts get the same
// number, so that literals can be grouped by text with integer compares. The texts
// are kept one after the other in one buffer, and found through an open-addressing
// table of their hashes: nothing is allocated per text once the buffers have grown.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace litscan::review {

class text_interner {
 public:
  using number = std::uint32_t;

  // Forgets every text, keeping the buffers.
  void clear();
  // The number of the normalised form of a text area (its runs of spaces and TABs
  // made one space, without leading and trailing ones).
  number add(std::string_view area);
  std::string_view text(number n) const {
    return std::string_view(texts_).substr(spans_[n].offset, spans_[n].size);
  }

 private:
  struct span {
    std::size_t offset;
    std::size_t size;
    std::size_t slot_index;  // where the table holds it
  };
  struct slot {
    std::uint64_t hash = 0;
    number n = empty;
  };
  static constexpr number empty = static_cast<number>(-1);

  void grow();

  std::string texts_;
  std::vector<span> spans_;
  std::vector<slot> slots_;  // a power of two in size, at most half full
};

}  // namespace litscan::review
