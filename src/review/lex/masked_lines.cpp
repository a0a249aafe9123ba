#include "review/lex/masked_lines.h"

#include <algorithm>
#include <string_view>

namespace litscan::review {
namespace {

// What stands in a masked text for the part of a literal.
constexpr char literal_mark = '\x1A';

}  // namespace

void masked_lines::intern_all(const std::vector<std::string>& texts, text_interner& interner,
                              std::vector<text_interner::number>& numbers) {
  // Parts are noted when their literals are decided, which may be lines later.
  std::sort(parts_.begin(), parts_.end(), [](const literal_part& a, const literal_part& b) {
    return a.line != b.line ? a.line < b.line : a.begin < b.begin;
  });
  numbers.resize(lines_.size());
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    const line_note& note = lines_[i];
    const std::size_t next_part = static_cast<std::size_t>(
        std::lower_bound(parts_.begin(), parts_.end(), note.line,
                         [](const literal_part& p, line_number line) { return p.line < line; }) -
        parts_.begin());
    const std::string_view text = texts[note.text_index];
    masked_.clear();
    std::size_t at = note.area_begin;
    for (std::size_t p = next_part; p < parts_.size() && parts_[p].line == note.line; ++p) {
      const std::size_t begin = std::clamp(parts_[p].begin, at, note.area_end);
      const std::size_t end = std::clamp(parts_[p].end, begin, note.area_end);
      masked_.append(text.substr(at, begin - at));
      if (end > begin) masked_ += literal_mark;
      at = end;
    }
    masked_.append(text.substr(at, note.area_end - at));
    numbers[i] = interner.add(masked_);
  }
}

}  // namespace litscan::review
