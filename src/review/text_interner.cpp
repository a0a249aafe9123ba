#include "review/text_interner.h"

#include <functional>

#include "review/line_layout.h"

namespace litscan::review {

void text_interner::clear() {
  // Only the slots in use are emptied: a table grown by a large file costs the small
  // files after it nothing.
  for (const span& s : spans_) slots_[s.slot_index] = slot();
  texts_.clear();
  spans_.clear();
}

text_interner::number text_interner::add(std::string_view area) {
  // The text is normalised at the end of the buffer; it stays there only when new.
  const std::size_t offset = texts_.size();
  append_normalised_text(area, texts_);
  const std::string_view added = std::string_view(texts_).substr(offset);
  const std::uint64_t hash = std::hash<std::string_view>()(added);
  if ((spans_.size() + 1) * 2 > slots_.size()) grow();
  const std::size_t mask = slots_.size() - 1;
  for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
    slot& s = slots_[i];
    if (s.n == empty) {
      s = {hash, static_cast<number>(spans_.size())};
      spans_.push_back({offset, added.size(), i});
      return s.n;
    }
    if (s.hash == hash && text(s.n) == added) {
      texts_.resize(offset);
      return s.n;
    }
  }
}

void text_interner::grow() {
  std::vector<slot> old(slots_.empty() ? 64 : slots_.size() * 2);
  old.swap(slots_);
  const std::size_t mask = slots_.size() - 1;
  for (const slot& s : old) {
    if (s.n == empty) continue;
    std::size_t i = s.hash & mask;
    while (slots_[i].n != empty) i = (i + 1) & mask;
    slots_[i] = s;
    spans_[s.n].slot_index = i;
  }
}

}  // namespace litscan::review
