/*
 * Hashes a literal in two stages: path, kind, value and line text once for each distinct
 * combination, then the occurrence index for each literal. Call start before a file's first
 * literal, and text_number before next, which uses that number as an index into texts_.
 */
#include "review/fingerprint.h"

#include <charconv>

namespace litscan::review {
namespace {

constexpr std::string_view field_separator("\x1f", 1);

}  // namespace

void fingerprinter::start(std::string_view path) {
  path_hash_ = fnv1a(fnv1a(fnv1a_offset_basis, path), field_separator);
  text_numbers_.clear();
  texts_.clear();
  occurrences_.clear();
}

std::uint32_t fingerprinter::text_number(std::string_view normalised_text) {
  if (const auto found = text_numbers_.find(normalised_text); found != text_numbers_.end())
    return found->second;
  const auto number = static_cast<std::uint32_t>(texts_.size());
  // The map's keys keep their address when it rehashes, so the pointers hold until start clears
  // both.
  texts_.push_back(&text_numbers_.emplace(std::string(normalised_text), number).first->first);
  return number;
}

std::uint64_t fingerprinter::next(literal_kind kind, std::string_view value,
                                  std::uint32_t text_number) {
  auto [it, added] =
      occurrences_.try_emplace(occurrence_key{text_number, kind, std::string(value)});
  occurrences& seen = it->second;
  if (added) {
    std::uint64_t hash = fnv1a(path_hash_, kind_name(kind));
    hash = fnv1a(fnv1a(hash, field_separator), value);
    hash = fnv1a(fnv1a(hash, field_separator), *texts_[text_number]);
    seen.hash_before_index = fnv1a(hash, field_separator);
  }
  char digits[24];
  // The first literal of a combination hashes "0", the second "1".
  const auto end = std::to_chars(digits, digits + sizeof digits, seen.count++).ptr;
  return fnv1a(seen.hash_before_index,
               std::string_view(digits, static_cast<std::size_t>(end - digits)));
}

}  // namespace litscan::review
