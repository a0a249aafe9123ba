#include "review/lex/masked_lines.h"

#include <algorithm>
#include <string_view>

namespace litscan::review {
namespace {

// What stands in a masked text for the part of a literal.
constexpr char literal_mark = '\x1A';

}  // namespace

void masked_lines::mask_all(const line_texts& texts, normalised_texts& masked) {
  // Parts are noted when their literals are decided, which may be lines later; most
  // files have none such, and their parts are in order already.
  const auto earlier = [](const literal_part& a, const literal_part& b) {
    return a.line != b.line ? a.line < b.line : a.begin < b.begin;
  };
  if (!std::is_sorted(parts_.begin(), parts_.end(), earlier))
    std::sort(parts_.begin(), parts_.end(), earlier);
  // Lines are noted in the order of the file but for a kept line, noted after the
  // line that decides its literal: the parts of a line are looked for after those of
  // the line before it, and searched for only when it is an earlier one.
  const auto parts_before = [this](line_number line) {
    return static_cast<std::size_t>(
        std::lower_bound(parts_.begin(), parts_.end(), line,
                         [](const literal_part& p, line_number l) { return p.line < l; }) -
        parts_.begin());
  };
  std::size_t next_part = 0;
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const line_note& note = lines_[i];
    if (i > 0 && note.line < lines_[i - 1].line) next_part = parts_before(note.line);
    while (next_part < parts_.size() && parts_[next_part].line < note.line) ++next_part;
    const std::string_view text = texts[note.text_index];
    // Most areas are normalised already, and their pieces are copied as they are.
    const bool as_is = normalised_texts::is_normalised(
        text.substr(note.area_begin, note.area_end - note.area_begin));
    const auto append = [&](std::string_view piece) {
      if (as_is)
        masked.append_as_is(piece);
      else
        masked.append(piece);
    };
    masked.start(text.size());
    std::size_t at = note.area_begin;
    for (std::size_t p = next_part; p < parts_.size() && parts_[p].line == note.line; ++p) {
      const std::size_t begin = std::clamp(parts_[p].begin, at, note.area_end);
      const std::size_t end = std::clamp(parts_[p].end, begin, note.area_end);
      append(text.substr(at, begin - at));
      if (end > begin) masked.append_mark(literal_mark);
      at = end;
    }
    append(text.substr(at, note.area_end - at));
    masked.finish();
  }
}

}  // namespace litscan::review
