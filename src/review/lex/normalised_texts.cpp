#include "review/lex/normalised_texts.h"

#include <bit>
#include <cstring>

#include "review/lex/char_class.h"

namespace litscan::review {
namespace {

constexpr std::uint64_t ones = 0x0101010101010101u;

// A top bit in each byte of word equal to c, and perhaps in a byte above such a
// byte: a byte takes a borrow only when it or one below it is zero after the XOR.
// So every byte equal to c is marked, and the lowest mark is exact.
std::uint64_t byte_marks(std::uint64_t word, char c) {
  const std::uint64_t x = word ^ (ones * static_cast<unsigned char>(c));
  return (x - ones) & ~x & (ones * 0x80);
}

}  // namespace

bool normalised_texts::is_normalised(std::string_view area) {
  if (!area.empty() && (is_space_or_tab(area.front()) || is_space_or_tab(area.back())))
    return false;
  // Two spaces in a row are a mark with another in the byte below it, the mark of
  // a word's last byte carried to the next word. A mark above a space that is not
  // one only makes the answer false.
  std::size_t i = 0;
  std::uint64_t carried = 0;
  if constexpr (std::endian::native == std::endian::little) {
    const auto passes = [&carried](std::uint64_t word) {
      const std::uint64_t spaces = byte_marks(word, ' ');
      const bool pass = byte_marks(word, '\t') == 0 && (spaces & (spaces << 8 | carried)) == 0;
      carried = spaces >> 56;
      return pass;
    };
    for (std::uint64_t word; i + 8 <= area.size(); i += 8) {
      std::memcpy(&word, area.data() + i, 8);
      if (!passes(word)) return false;
    }
    if (i < area.size() && area.size() >= 8) {
      // The last bytes short of a word: the word that ends with them, shifted so
      // that they are its lowest bytes, the zero bytes above them marking nothing.
      std::uint64_t word;
      std::memcpy(&word, area.data() + area.size() - 8, 8);
      return passes(word >> (8 * (8 - (area.size() - i))));
    }
  }
  for (bool after_space = carried != 0; i < area.size(); ++i) {
    const bool space = area[i] == ' ';
    if (area[i] == '\t' || (space && after_space)) return false;
    after_space = space;
  }
  return true;
}

void normalised_texts::clear() {
  used_ = 0;
  spans_.clear();
}

void normalised_texts::start(std::size_t most) {
  if (texts_.size() < used_ + most) texts_.resize(2 * (used_ + most));
  next_ = texts_.data() + used_;
  space_owed_ = false;
}

void normalised_texts::append(std::string_view area) {
  // A run of blanks becomes one space, written only when a byte that is no blank
  // follows it, and only after the first byte of the text.
  const char* const first = texts_.data() + used_;
  for (const char c : area) {
    if (is_space_or_tab(c)) {
      space_owed_ = next_ != first;
      continue;
    }
    if (space_owed_) *next_++ = ' ';
    space_owed_ = false;
    *next_++ = c;
  }
}

normalised_texts::number normalised_texts::finish() {
  const std::size_t size = static_cast<std::size_t>(next_ - (texts_.data() + used_));
  spans_.push_back({used_, size});
  used_ += size;
  return static_cast<number>(spans_.size() - 1);
}

}  // namespace litscan::review
