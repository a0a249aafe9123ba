#pragma once
// Decoding every line from a named encoding into UTF-8 with iconv(3): each byte that
// does not decode becomes one U+FFFD. Each decoded character stands in the card
// column of the first source byte it came from; from UTF-8 itself the card columns
// count characters instead, a wide one taking two, as on a line the default
// decoding reads as UTF-8.

#include <array>
#include <string>
#include <string_view>

#include "review/lex/source_line.h"
#include "review/read/default_decoding.h"
#include "review/sys/utf8_converter.h"

namespace litscan::review {

class named_decoder {
 public:
  // Opens the one descriptor this decoder uses; error() tells when that failed.
  explicit named_decoder(const std::string& name);
  named_decoder(const named_decoder&) = delete;
  named_decoder& operator=(const named_decoder&) = delete;

  // 0, or the errno of the failed open.
  int error() const { return error_; }
  // Decodes raw into room and points line at it; the descriptor starts each line in
  // its initial state.
  void decode(std::string_view raw, decode_buffers& room, source_line& line);

 private:
  // What one byte of a single-byte encoding decodes to: UTF-8 bytes (U+FFFD for a byte
  // that does not decode).
  struct byte_meaning {
    std::array<char, 4> bytes{};
    std::uint8_t length = 0;
  };

  bool learn_single_byte_table();
  void decode_by_table(std::string_view raw, decode_buffers& room) const;
  void decode_by_characters(std::string_view raw, decode_buffers& room);
  std::size_t convert_character(std::string_view rest, decode_buffers& room);
  void finish_line(decode_buffers& room);

  utf8_converter converter_;
  int error_ = 0;
  // Set when the name is UTF-8 or UTF8, in any case.
  bool utf8_ = false;
  // Set for an encoding that decodes each byte on its own, without state: its lines
  // are then decoded through the table, without a call per character.
  bool single_byte_ = false;
  std::array<byte_meaning, 256> table_{};
};

}  // namespace litscan::review
