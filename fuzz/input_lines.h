#pragma once
// Bytes cut into lines and decoded as the tool's reader hands them to the lexer: a
// line ends at LF, a CR before it (or at the very end) is dropped; a line that is valid
// UTF-8 is taken as it is, any other one is decoded as ISO-8859-1, and each line gets
// its card columns (one per source byte, a TAB running to its tab stop).

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "review/lex/source_line.h"
#include "review/read/card_columns.h"

namespace fuzzing {

// True for well-formed UTF-8: no overlong forms, no surrogates, nothing past U+10FFFF.
inline bool valid_utf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    const auto b = static_cast<unsigned char>(s[i]);
    std::size_t n = 0;
    std::uint32_t cp = 0;
    if (b < 0x80)
      n = 0, cp = b;
    else if (b >= 0xc2 && b <= 0xdf)
      n = 1, cp = b & 0x1f;
    else if (b >= 0xe0 && b <= 0xef)
      n = 2, cp = b & 0x0f;
    else if (b >= 0xf0 && b <= 0xf4)
      n = 3, cp = b & 0x07;
    else
      return false;
    if (i + n >= s.size() && n > 0) return false;
    for (std::size_t k = 1; k <= n; ++k) {
      const auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xc0) != 0x80) return false;
      cp = cp << 6 | (c & 0x3f);
    }
    if ((n == 2 && (cp < 0x800 || (cp >= 0xd800 && cp <= 0xdfff))) ||
        (n == 3 && (cp < 0x10000 || cp > 0x10ffff)))
      return false;
    i += n + 1;
  }
  return true;
}

// The lines of one input, owning their texts and card columns.
class input_lines {
 public:
  // Cuts `bytes` into lines, each one read with `sequence_area` in front of it.
  void assign(std::string_view bytes, std::string_view sequence_area) {
    texts_.clear();
    columns_.clear();
    lines_.clear();
    std::size_t begin = 0;
    while (begin < bytes.size()) {
      std::size_t end = bytes.find('\n', begin);
      const bool last = end == std::string_view::npos;
      if (last) end = bytes.size();
      std::string_view line = bytes.substr(begin, end - begin);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      add(std::string(sequence_area) + std::string(line));
      begin = end + 1;
    }
    for (std::size_t i = 0; i < texts_.size(); ++i)
      lines_.push_back({texts_[i], columns_[i].empty() ? nullptr : columns_[i].data()});
  }

  std::span<const litscan::review::source_line> lines() const { return lines_; }

 private:
  std::vector<std::string> texts_;
  std::vector<std::vector<std::uint32_t>> columns_;
  std::vector<litscan::review::source_line> lines_;

  void add(std::string raw) {
    columns_.emplace_back();
    if (valid_utf8(raw)) {
      litscan::review::map_card_columns(raw, columns_.back());
      texts_.push_back(std::move(raw));
      return;
    }
    std::string text;
    std::vector<std::uint32_t>& columns = columns_.back();
    std::uint32_t column = 1;
    for (const char c : raw) {
      const auto b = static_cast<unsigned char>(c);
      if (b < 0x80) {
        text += c;
        columns.push_back(column);
      } else {
        text += static_cast<char>(0xc0 | b >> 6);
        text += static_cast<char>(0x80 | (b & 0x3f));
        columns.insert(columns.end(), 2, column);
      }
      column = c == '\t' ? litscan::review::column_after_tab(column) : column + 1;
    }
    columns.push_back(column);
    texts_.push_back(std::move(text));
  }
};

}  // namespace fuzzing
