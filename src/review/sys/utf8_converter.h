#pragma once
// Converting bytes of a named encoding into UTF-8 with iconv(3).

#include <cstddef>
#include <cstdint>
#include <string>

#include "review/sys/sys_result.h"

namespace litscan::review {

// How one conversion call ended.
enum class conversion : std::uint8_t {
  done,        // every input byte was converted
  invalid,     // the input holds a byte sequence that does not decode, at `in`
  incomplete,  // the input ends inside a character
  output_full  // the output has no room for the next character
};

// One iconv descriptor decoding a named encoding into UTF-8.
class utf8_converter {
 public:
  utf8_converter() = default;
  ~utf8_converter();
  utf8_converter(const utf8_converter&) = delete;
  utf8_converter& operator=(const utf8_converter&) = delete;

  // Opens the descriptor for `from`; fails when iconv cannot.
  sys_result<> open(const std::string& from);
  // Converts from in, moving in and out past what was converted, as iconv(3) does.
  conversion convert(const char*& in, std::size_t& in_left, char*& out, std::size_t& out_left);
  // Writes what the descriptor still holds back and returns it to its initial state.
  conversion finish(char*& out, std::size_t& out_left);
  // Returns the descriptor to its initial state, dropping anything it holds back.
  void reset();

 private:
  void* handle_ = nullptr;
};

// True when iconv can open a descriptor from the encoding `from` into UTF-8.
bool converter_exists(const std::string& from);

}  // namespace litscan::review
