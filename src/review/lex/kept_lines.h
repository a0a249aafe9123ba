#pragma once
// Lines that a finding still to be decided stands on, kept once the lexer has moved
// past them: a numeric word that waits for the next token, and a word that the next
// continuation line may continue. A line that has its entry in the texts and its
// note in the masked lines keeps those; any other keeps a copy of its text and the
// bounds of its text area, which become them only if a finding needs them.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace litscan::review {

struct kept_line {
  std::uint32_t line = 0;
  std::uint32_t text_index = 0;  // its entry in the texts, when it has one
  std::uint32_t note = 0;        // its note in the masked lines, when it has one
  bool has_note = false;
  std::string text;
  std::size_t area_begin = 0;
  std::size_t area_end = 0;
};

class kept_lines {
 public:
  // Lets every kept line go, keeping the room of their texts.
  void release_all() { used_ = 0; }
  // Keeps line number `line` and returns its place: the one kept already when it is
  // the last one kept. note is set when the line has its entry and note.
  std::uint32_t keep(std::uint32_t line, std::string_view text, std::size_t area_begin,
                     std::size_t area_end, std::uint32_t text_index, std::uint32_t note,
                     bool has_note) {
    if (used_ > 0 && lines_[used_ - 1].line == line) return static_cast<std::uint32_t>(used_ - 1);
    if (used_ == lines_.size()) lines_.emplace_back();
    kept_line& kept = lines_[used_];
    kept.line = line;
    kept.text_index = text_index;
    kept.note = note;
    kept.has_note = has_note;
    if (!has_note) kept.text.assign(text);
    kept.area_begin = area_begin;
    kept.area_end = area_end;
    return static_cast<std::uint32_t>(used_++);
  }
  kept_line& operator[](std::uint32_t place) { return lines_[place]; }

 private:
  std::vector<kept_line> lines_;
  std::size_t used_ = 0;
};

}  // namespace litscan::review
