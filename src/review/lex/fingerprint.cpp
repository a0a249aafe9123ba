#include "review/lex/fingerprint.h"

#include <charconv>
#include <functional>

namespace litscan::review {
namespace {

constexpr std::string_view field_separator("\x1f", 1);

}  // namespace

std::uint64_t occurrence_fingerprint(std::uint64_t twin_key, std::uint64_t index) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
  return fnv1a(twin_key, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void fingerprinter::start(std::string_view path) {
  path_hash_ = fnv1a(fnv1a(fnv1a_offset_basis, path), field_separator);
  texts_.clear();
  finding_texts_.clear();
}

void fingerprinter::assign(std::vector<finding>& findings) {
  std::size_t size = 64;
  while (size < findings.size() * 2) size *= 2;
  groups_.assign(size, group());
  const std::size_t mask = size - 1;
  // The findings of a line come one after the other: the text's hasher is set up
  // when the text changes.
  text_number hashed_text = static_cast<text_number>(-1);
  for (std::uint32_t i = 0; i < findings.size(); ++i) {
    finding& f = findings[i];
    const text_number text = finding_texts_[i];
    const std::size_t hash = std::hash<std::string>()(f.value) ^
                             (std::size_t{text} * 0x9E3779B97F4A7C15u) ^
                             static_cast<std::size_t>(f.kind);
    std::size_t slot = hash & mask;
    for (; groups_[slot].first != none; slot = (slot + 1) & mask) {
      const std::uint32_t first = groups_[slot].first;
      if (finding_texts_[first] == text && findings[first].kind == f.kind &&
          findings[first].value == f.value)
        break;
    }
    group& g = groups_[slot];
    if (g.first == none) {
      g.first = i;
      if (text != hashed_text) {
        text_hash_.start(texts_.text(text));
        hashed_text = text;
      }
      std::uint64_t h = fnv1a(path_hash_, kind_name(f.kind));
      h = fnv1a(fnv1a(h, field_separator), f.value);
      h = text_hash_.after(fnv1a(h, field_separator));
      g.hash_before_index = fnv1a(h, field_separator);
    }
    f.twin_key = g.hash_before_index;
    f.fingerprint = occurrence_fingerprint(g.hash_before_index, g.count++);
  }
}

}  // namespace litscan::review
