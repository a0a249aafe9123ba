#include "review/lex/fingerprint.h"

#include <charconv>

namespace litscan::review {
namespace {

constexpr std::string_view field_separator("\x1f", 1);

}  // namespace

std::uint64_t occurrence_fingerprint(std::uint64_t twin_key, std::uint64_t index) {
  char digits[24];
  const auto end = std::to_chars(digits, digits + sizeof digits, index).ptr;
  return fnv1a(twin_key, std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

void fingerprinter::start(std::string_view root_path) {
  const std::uint64_t root_path_hash = fnv1a(fnv1a(fnv1a_offset_basis, root_path), field_separator);
  for (const literal_kind kind : {literal_kind::string, literal_kind::number})
    for (const literal_context context :
         {literal_context::statement, literal_context::subscript, literal_context::exec}) {
      const std::uint64_t h = fnv1a(fnv1a(root_path_hash, kind_name(kind)), field_separator);
      prefix_hashes_[prefix_index(kind, context)] =
          fnv1a(fnv1a(h, context_name(context)), field_separator);
    }
  texts_.clear();
  finding_lines_.clear();
}

// The hash of a group's first finding up to the separator before the index. The
// findings of a line come one after the other: the text's hasher is set up when the
// text changes.
std::uint64_t fingerprinter::hash_before_index(const finding& f, text_number text) {
  if (!text_hashed_ || text != hashed_text_) {
    text_hash_.start(texts_.text(text));
    hashed_text_ = text;
    text_hashed_ = true;
  }
  std::uint64_t h = fnv1a(prefix_hashes_[prefix_index(f.kind, f.context)], f.value);
  h = text_hash_.after(fnv1a(h, field_separator));
  return fnv1a(h, field_separator);
}

void fingerprinter::assign(std::vector<finding>& findings, masked_lines& lines,
                           const line_texts& texts) {
  lines.mask_all(texts, texts_);
  std::size_t size = 64;
  while (size < findings.size() * 2) size *= 2;
  groups_.assign(size, group());
  const std::size_t mask = size - 1;
  text_hashed_ = false;
  for (std::uint32_t i = 0; i < findings.size(); ++i) {
    finding& f = findings[i];
    const text_number text = finding_lines_[i];
    // Equal literals have equal hashes; the fields are compared only when the
    // hashes are.
    const std::uint64_t hash = hash_before_index(f, text);
    std::size_t slot = hash & mask;
    for (; groups_[slot].first != none; slot = (slot + 1) & mask) {
      const group& g = groups_[slot];
      const finding& first = findings[g.first];
      if (g.hash_before_index == hash && first.kind == f.kind && first.context == f.context &&
          first.value == f.value && (g.text == text || texts_.text(g.text) == texts_.text(text)))
        break;
    }
    group& g = groups_[slot];
    if (g.first == none) g = {i, text, 0, hash};
    f.twin_key = hash;
    f.fingerprint = occurrence_fingerprint(hash, g.count++);
  }
}

}  // namespace litscan::review
