#pragma once
// Fingerprints of findings: FNV-1a 64 over the UTF-8 bytes of the path, the kind, the
// value, the normalised text of the finding's line and its occurrence index, joined by
// the byte 1Fh. The occurrence index counts the earlier literals of the same file
// that have the same kind, value and normalised text, so a fingerprint survives lines
// being inserted, deleted or moved around it.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "review/lex/finding.h"
#include "review/lex/fnv1a.h"
#include "review/lex/text_interner.h"

namespace litscan::review {

// The fingerprint of the twin of occurrence index `index` in the group of twin_key.
std::uint64_t occurrence_fingerprint(std::uint64_t twin_key, std::uint64_t index);

// Collects a file's findings with the normalised texts of their lines, then gives
// them all their fingerprints at once. Equal literals (kind, value and text) are
// counted in an open-addressing table that points at the first finding of each
// group, so nothing is copied or allocated per finding; and a long line's text is
// hashed at most 256 times however many distinct literals stand on it.
class fingerprinter {
 public:
  using text_number = text_interner::number;

  // Starts a file shown as path.
  void start(std::string_view path);
  // The number of a text area's normalised text; equal texts get the same number.
  text_number add_text(std::string_view area) { return texts_.add(area); }
  // Notes the file's next finding, which stands on a line of that text.
  void add_finding(text_number text) { finding_texts_.push_back(text); }
  // Sets the fingerprint of each finding, the findings being those noted, in order.
  void assign(std::vector<finding>& findings);

 private:
  std::uint64_t path_hash_ = fnv1a_offset_basis;  // over the path and the separator after it
  text_interner texts_;
  fnv1a_text text_hash_;
  // A group of equal literals: its first finding, how many it has had so far, and
  // the hash of its fields before the occurrence index.
  struct group {
    std::uint32_t first = none;
    std::uint64_t count = 0;
    std::uint64_t hash_before_index = 0;
  };
  static constexpr std::uint32_t none = static_cast<std::uint32_t>(-1);

  std::vector<text_number> finding_texts_;
  std::vector<group> groups_;  // a power of two in size, at most half full
};

}  // namespace litscan::review
