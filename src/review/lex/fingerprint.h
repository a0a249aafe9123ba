#pragma once
// Fingerprints of findings (literal/v2): FNV-1a 64 over the UTF-8 bytes of the file's
// root path, the kind, the context, the value, the masked text of the finding's line
// and its occurrence index, joined by the byte 1Fh. The occurrence index counts the
// earlier literals of the same file that have the same five fields, so a fingerprint
// survives lines being inserted, deleted or moved around it, and the masked text
// (masked_lines.h) lets it survive a change of another literal on its line.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "review/lex/finding.h"
#include "review/lex/fnv1a.h"
#include "review/lex/masked_lines.h"
#include "review/lex/normalised_texts.h"

namespace litscan::review {

// The fingerprint of the twin of occurrence index `index` in the group of twin_key.
std::uint64_t occurrence_fingerprint(std::uint64_t twin_key, std::uint64_t index);

// Collects a file's findings with the lines they stand on, then gives them all their
// fingerprints at once. Equal literals (all fields but the index) are counted in an
// open-addressing table keyed by the hash of those fields, which points at the
// first finding of each group, so nothing is copied or allocated per finding; and a
// long line's text is hashed at most 256 times however many distinct literals stand
// on it.
class fingerprinter {
 public:
  // Starts a file whose root path is root_path.
  void start(std::string_view root_path);
  // Notes the file's next finding, which stands on the line of that note of
  // masked_lines.
  void add_finding(std::uint32_t line_note) { finding_lines_.push_back(line_note); }
  // Sets the fingerprint of each finding, the findings being those noted, in order;
  // lines holds their lines and the parts of every literal found, texts their texts.
  void assign(std::vector<finding>& findings, masked_lines& lines, const line_texts& texts);

 private:
  using text_number = normalised_texts::number;

  // The hash up to the value of each kind and context, the separator after them.
  static std::size_t prefix_index(literal_kind kind, literal_context context) {
    return static_cast<std::size_t>(kind) * 3 + static_cast<std::size_t>(context);
  }
  std::array<std::uint64_t, 6> prefix_hashes_{};
  normalised_texts texts_;  // the masked text of each line note, numbered by it
  fnv1a_text text_hash_;
  // A group of equal literals: its first finding and the masked text of its line,
  // how many it has had so far, and the hash of its fields before the occurrence
  // index.
  struct group {
    std::uint32_t first = none;
    text_number text = 0;
    std::uint64_t count = 0;
    std::uint64_t hash_before_index = 0;
  };
  static constexpr std::uint32_t none = static_cast<std::uint32_t>(-1);

  std::uint64_t hash_before_index(const finding& f, text_number text);

  std::vector<std::uint32_t> finding_lines_;
  std::vector<group> groups_;  // a power of two in size, at most half full
  text_number hashed_text_ = 0;
  bool text_hashed_ = false;
};

}  // namespace litscan::review
