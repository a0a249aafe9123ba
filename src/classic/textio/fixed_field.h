#pragma once
// Fixed-width text fields: every text item of the run has a set number of bytes,
// a shorter value is padded on the right with spaces and a longer one is cut on
// the right without a message.

#include <cstddef>
#include <cstring>
#include <string_view>

namespace litscan::classic {

// A text field of exactly N bytes, padded on the right with spaces.
template <std::size_t N>
struct fixed_field {
  static constexpr std::size_t width = N;
  char bytes[N];

  fixed_field() { clear(); }
  explicit fixed_field(std::string_view text) { assign(text); }

  // Sets every byte to a space.
  void clear() { std::memset(bytes, ' ', N); }

  // Puts text at the start, cut to N bytes, and pads the rest with spaces.
  void assign(std::string_view text) {
    const std::size_t n = text.size() < N ? text.size() : N;
    if (n > 0) std::memcpy(bytes, text.data(), n);  // an empty view may hold no pointer
    std::memset(bytes + n, ' ', N - n);
  }

  // All N bytes.
  std::string_view view() const { return {bytes, N}; }

  // The bytes up to the first space, or all N if there is none.
  std::string_view up_to_space() const {
    const void* space = std::memchr(bytes, ' ', N);
    return {bytes, space ? static_cast<std::size_t>(static_cast<const char*>(space) - bytes) : N};
  }

  // True when every byte is a space.
  bool is_spaces() const {
    for (char c : bytes)
      if (c != ' ') return false;
    return true;
  }

  // True when the field holds text padded with spaces (text longer than N never matches).
  bool holds(std::string_view text) const {
    if (text.size() > N || std::memcmp(bytes, text.data(), text.size()) != 0) return false;
    for (std::size_t i = text.size(); i < N; ++i)
      if (bytes[i] != ' ') return false;
    return true;
  }
};

// Writes pieces into a field from the left, each only as far as the field has room;
// what does not fit is dropped without a message.
class field_writer {
 public:
  template <std::size_t N>
  explicit field_writer(fixed_field<N>& field) : start_(field.bytes), room_(N) {}
  field_writer(char* start, std::size_t room) : start_(start), room_(room) {}

  // Appends as much of text as fits.
  field_writer& append(std::string_view text) {
    const std::size_t left = room_ - used_;
    const std::size_t n = text.size() < left ? text.size() : left;
    if (n > 0) std::memcpy(start_ + used_, text.data(), n);  // an empty view may hold no pointer
    used_ += n;
    return *this;
  }

  // Bytes written so far.
  std::size_t used() const { return used_; }

 private:
  char* start_;
  std::size_t room_;
  std::size_t used_ = 0;
};

// A counter of N decimal digit characters; adding one carries digit by digit from
// the right and drops the carry out of the leftmost digit (99999 + 1 gives 00000).
template <std::size_t N>
struct decimal_counter {
  fixed_field<N> digits;

  decimal_counter() { reset(); }

  // Sets every digit to "0".
  void reset() { std::memset(digits.bytes, '0', N); }

  // Adds one.
  void advance() {
    for (std::size_t i = N; i-- > 0;) {
      if (digits.bytes[i] != '9') {
        ++digits.bytes[i];
        return;
      }
      digits.bytes[i] = '0';
    }
  }

  std::string_view view() const { return digits.view(); }
};

}  // namespace litscan::classic
