#pragma once
// The masked texts of a file's lines, which fingerprints are made of: a line's text
// area with the part on it of every literal found on it replaced by one byte 1Ah,
// then its runs of spaces and TABs made one space, without leading and trailing
// ones. So a fingerprint does not change when another literal on its line does.
//
// The parts of literals are known only as the file goes on (a numeric word waits for
// the token after it; a continued literal ends lines later), so lines and parts are
// noted as they come and masked at the end of the file.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "review/lex/line_texts.h"
#include "review/lex/normalised_texts.h"

namespace litscan::review {

// The part of a literal found on one line: bytes begin to end of that line's text.
struct literal_part {
  std::uint32_t line = 0;
  std::size_t begin = 0;
  std::size_t end = 0;
};

class masked_lines {
 public:
  using line_number = std::uint32_t;

  // Forgets the lines and parts of the previous file, keeping the buffers.
  void clear() {
    lines_.clear();
    parts_.clear();
  }
  // Notes a line that a finding stands on: its whole text is texts[text_index] (of
  // the texts given to mask_all), and its text area is bytes area_begin to
  // area_end. Returns the line's note: the number of its masked text.
  std::uint32_t add_line(line_number line, std::uint32_t text_index, std::size_t area_begin,
                         std::size_t area_end) {
    lines_.push_back({line, text_index, area_begin, area_end});
    return static_cast<std::uint32_t>(lines_.size() - 1);
  }
  // Notes the part of a literal found on a line.
  void add_part(const literal_part& part) { parts_.push_back(part); }
  // Adds the masked text of each line noted to masked, which is empty, so that the
  // number of each is its line's note.
  void mask_all(const line_texts& texts, normalised_texts& masked);

 private:
  struct line_note {
    line_number line;
    std::uint32_t text_index;
    std::size_t area_begin;
    std::size_t area_end;
  };
  std::vector<line_note> lines_;
  std::vector<literal_part> parts_;
};

}  // namespace litscan::review
