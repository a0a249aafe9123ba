#include "review/lex/normalised_texts.h"

#include <bit>
#include <cstring>

#include "review/lex/char_class.h"

namespace litscan::review {
namespace {

// A text is written eight bytes at a time, which may run past its end by as many.
constexpr std::size_t word_room = 8;

// A top bit in each byte of word that is a space or a TAB, or above such a byte: a
// byte takes a borrow only when it or one below it is zero after the XOR. So the
// lowest mark is exact, and there is a mark exactly when a byte is a blank.
std::uint64_t blank_marks(std::uint64_t word) {
  constexpr std::uint64_t ones = 0x0101010101010101u;
  constexpr std::uint64_t tops = ones * 0x80;
  const auto zero_marks = [](std::uint64_t w) { return (w - ones) & ~w & tops; };
  return zero_marks(word ^ (ones * ' ')) | zero_marks(word ^ (ones * '\t'));
}

// The bytes up to the first blank of area, copied to out a word at a time, the
// length copied returned. out has room for the whole area and a word more.
std::size_t copy_until_blank(std::string_view area, char* out) {
  std::size_t i = 0;
  if constexpr (std::endian::native == std::endian::little) {
    for (std::uint64_t word; i + 8 <= area.size(); i += 8) {
      std::memcpy(&word, area.data() + i, 8);
      std::memcpy(out + i, &word, 8);
      if (const std::uint64_t marks = blank_marks(word); marks != 0)
        return i + static_cast<std::size_t>(std::countr_zero(marks)) / 8;
    }
  }
  for (; i < area.size() && !is_space_or_tab(area[i]); ++i) out[i] = area[i];
  return i;
}

}  // namespace

void normalised_texts::clear() {
  used_ = 0;
  spans_.clear();
}

void normalised_texts::start(std::size_t most) {
  if (texts_.size() < used_ + most + word_room) texts_.resize(2 * (used_ + most + word_room));
  next_ = texts_.data() + used_;
  space_owed_ = false;
}

void normalised_texts::append(std::string_view area) {
  // A run of blanks becomes one space, written only when a byte that is no blank
  // follows it, and only after the first byte of the text.
  const char* const first = texts_.data() + used_;
  while (!area.empty()) {
    if (is_space_or_tab(area.front())) {
      space_owed_ = next_ != first;
      area.remove_prefix(1);
      continue;
    }
    if (space_owed_) *next_++ = ' ';
    space_owed_ = false;
    const std::size_t copied = copy_until_blank(area, next_);
    next_ += copied;
    area.remove_prefix(copied);
  }
}

normalised_texts::number normalised_texts::finish() {
  const std::size_t size = static_cast<std::size_t>(next_ - (texts_.data() + used_));
  spans_.push_back({used_, size});
  used_ += size;
  return static_cast<number>(spans_.size() - 1);
}

}  // namespace litscan::review
