#include "review/read/named_decoding.h"

#include <algorithm>

#include "common/ascii.h"
#include "review/read/ascii_words.h"
#include "review/read/card_columns.h"
#include "review/read/utf8_check.h"

namespace litscan::review {

namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";  // U+FFFD

// The most bytes one character (shift sequences included) is given before its first
// byte counts as one that does not decode: more than any encoding iconv knows needs.
constexpr std::size_t longest_character = 16;

// Room left after the written text for the output of one conversion call.
constexpr std::size_t output_spare = 32;

// Appends a card-column entry of `column` for every text byte that has none yet.
void set_column_of_new_bytes(decode_buffers& room, std::uint32_t column) {
  room.columns.resize(room.text.size(), column);
}

// True when every byte of a decoded line stands in the column after its index, as
// the map-less form of a line says.
bool columns_are_plain(const decode_buffers& room) {
  if (!is_plain_ascii(room.text.data(), room.text.size())) return false;
  for (std::size_t i = 0; i < room.columns.size(); ++i)
    if (room.columns[i] != i + 1) return false;
  return true;
}

// True for the names by which UTF-8 is given: UTF-8 and UTF8, in any case.
bool names_utf8(std::string_view name) {
  std::string upper(name);
  for (char& c : upper) c = ascii_upper(c);
  return upper == "UTF-8" || upper == "UTF8";
}

}  // namespace

named_decoder::named_decoder(const std::string& name) : utf8_(names_utf8(name)) {
  error_ = converter_.open(name).error();
  if (error_ == 0) single_byte_ = learn_single_byte_table();
}

void named_decoder::decode(std::string_view raw, decode_buffers& room, source_line& line) {
  // Valid UTF-8 decodes from UTF-8 to itself: the default decoding gives the same text
  // and card columns without a call into iconv. Only a line with bad bytes needs it.
  if (utf8_ && is_valid_utf8(raw)) {
    decode_by_default(raw, room, line);
    return;
  }
  room.text.clear();
  room.columns.clear();
  if (single_byte_)
    decode_by_table(raw, room);
  else
    decode_by_characters(raw, room);
  if (utf8_) map_utf8_card_columns(room.text, room.columns);
  line.text = room.text;
  line.card_columns = columns_are_plain(room) ? nullptr : room.columns.data();
}

// Each byte is converted on its own from the initial state. The table is used only
// when every byte gives exactly one character at once, with nothing held back for a
// later byte, or does not decode. Such an encoding maps bytes to characters one to
// one, so decoding a line byte by byte gives what iconv gives for the whole line;
// an encoding with shift bytes, lead bytes or combining marks fails the test.
bool named_decoder::learn_single_byte_table() {
  for (unsigned value = 0; value < 256; ++value) {
    const char byte = static_cast<char>(value);
    byte_meaning& meaning = table_[value];
    converter_.reset();
    const char* in = &byte;
    std::size_t in_left = 1;
    char* out = meaning.bytes.data();
    std::size_t out_left = meaning.bytes.size();
    const conversion result = converter_.convert(in, in_left, out, out_left);
    const auto length = static_cast<std::size_t>(out - meaning.bytes.data());
    if (result == conversion::invalid && length == 0) {
      std::copy(replacement.begin(), replacement.end(), meaning.bytes.begin());
      meaning.length = replacement.size();
      continue;
    }
    if (result != conversion::done || length == 0 ||
        utf8_sequence_length({meaning.bytes.data(), length}) != length)
      return false;
    char* held_back = out;
    if (converter_.finish(out, out_left) != conversion::done || out != held_back) return false;
    meaning.length = static_cast<std::uint8_t>(length);
  }
  converter_.reset();
  return true;
}

void named_decoder::decode_by_table(std::string_view raw, decode_buffers& room) const {
  // Sized exactly first, so that a long line takes no more room than it needs.
  std::size_t length = 0;
  for (const char c : raw) length += table_[static_cast<unsigned char>(c)].length;
  room.text.resize(length);
  room.columns.resize(length + 1);
  std::size_t out = 0;
  std::uint32_t column = 1;
  for (const char c : raw) {
    const byte_meaning& meaning = table_[static_cast<unsigned char>(c)];
    for (std::size_t i = 0; i < meaning.length; ++i) {
      room.text[out] = meaning.bytes[i];
      room.columns[out++] = column;
    }
    const bool tab = meaning.length == 1 && meaning.bytes[0] == '\t';
    column = tab ? column_after_tab(column) : column + 1;
  }
  room.columns[out] = column;
}

void named_decoder::decode_by_characters(std::string_view raw, decode_buffers& room) {
  converter_.reset();
  std::uint32_t column = 1;
  std::uint32_t last_column = 1;  // where the last source bytes converted began
  for (std::size_t at = 0; at < raw.size();) {
    const std::size_t before = room.text.size();
    std::size_t used = convert_character(raw.substr(at), room);
    if (used == 0) {
      room.text.append(replacement);
      used = 1;
    }
    set_column_of_new_bytes(room, column);
    last_column = column;
    const bool tab = room.text.size() == before + 1 && room.text[before] == '\t';
    column = tab ? column_after_tab(column) : column + static_cast<std::uint32_t>(used);
    at += used;
  }
  // A character the descriptor still holds back came from the last bytes converted.
  finish_line(room);
  set_column_of_new_bytes(room, last_column);
  room.columns.push_back(column);
}

// Converts the first character of rest, appending its UTF-8 to room.text, and returns
// the source bytes it took, or 0 when its first byte does not decode. The character
// is given one more byte at a time, so that the bytes of each output are known.
std::size_t named_decoder::convert_character(std::string_view rest, decode_buffers& room) {
  const std::size_t most = std::min(rest.size(), longest_character);
  for (std::size_t length = 1; length <= most; ++length) {
    const char* in = rest.data();
    std::size_t in_left = length;
    conversion result;
    std::size_t spare = output_spare;
    do {
      const std::size_t written = room.text.size();
      room.text.resize(written + spare);
      char* out = room.text.data() + written;
      std::size_t out_left = spare;
      result = converter_.convert(in, in_left, out, out_left);
      room.text.resize(written + spare - out_left);
      spare *= 2;
    } while (result == conversion::output_full);
    // Bytes the descriptor took stay taken: a shift sequence before a character that
    // does not decode, or is cut short, has changed its state already.
    const auto used = static_cast<std::size_t>(in - rest.data());
    if (result == conversion::done || used > 0) return used;
    if (result == conversion::invalid) return 0;
  }
  return 0;
}

void named_decoder::finish_line(decode_buffers& room) {
  std::size_t spare = output_spare;
  for (;;) {
    const std::size_t written = room.text.size();
    room.text.resize(written + spare);
    char* out = room.text.data() + written;
    std::size_t out_left = spare;
    const conversion result = converter_.finish(out, out_left);
    room.text.resize(written + spare - out_left);
    if (result != conversion::output_full) return;
    spare *= 2;
  }
}

}  // namespace litscan::review
