#pragma once
// Fingerprints of findings: FNV-1a 64 over the UTF-8 bytes of the path, the kind, the
// value, the normalised text of the finding's line and its occurrence index, joined by
// the byte 1Fh. The occurrence index counts the earlier literals of the same file
// that have the same kind, value and normalised text, so a fingerprint survives lines
// being inserted, deleted or moved around it.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "review/finding.h"

namespace litscan::review {

inline constexpr std::uint64_t fnv1a_offset_basis = 0xcbf29ce484222325u;
inline constexpr std::uint64_t fnv1a_prime = 0x100000001b3u;

// Adds bytes to an FNV-1a 64 hash.
inline std::uint64_t fnv1a(std::uint64_t hash, std::string_view bytes) {
  for (const char c : bytes) hash = (hash ^ static_cast<unsigned char>(c)) * fnv1a_prime;
  return hash;
}

// Gives the findings of one file their fingerprints, in the order of the findings.
class fingerprinter {
 public:
  // Starts a file shown as path.
  void start(std::string_view path);
  // The number that stands for a normalised text; the same text gets the same number.
  std::uint32_t text_number(std::string_view normalised_text);
  // The fingerprint of the next literal of the file.
  std::uint64_t next(literal_kind kind, std::string_view value, std::uint32_t text_number);

 private:
  // A kind, value and normalised text, and how often it has occurred so far. The hash
  // up to the occurrence index is kept with it, so that a long line's text is hashed
  // once for each distinct literal on it, not once for each literal.
  struct occurrence_key {
    std::uint32_t text_number;
    literal_kind kind;
    std::string value;
    bool operator==(const occurrence_key&) const = default;
  };
  struct occurrence_key_hash {
    std::size_t operator()(const occurrence_key& key) const {
      return std::hash<std::string>()(key.value) ^ (std::size_t{key.text_number} << 1) ^
             static_cast<std::size_t>(key.kind);
    }
  };
  struct occurrences {
    std::uint64_t hash_before_index = 0;
    std::uint64_t count = 0;
  };

  std::uint64_t path_hash_ = fnv1a_offset_basis;  // over the path and the separator after it
  // Looked up by string_view, so that a text already numbered is not copied.
  struct text_hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>()(text);
    }
  };
  std::unordered_map<std::string, std::uint32_t, text_hash, std::equal_to<>> text_numbers_;
  std::vector<const std::string*> texts_;  // by number; the keys of text_numbers_
  std::unordered_map<occurrence_key, occurrences, occurrence_key_hash> occurrences_;
};

}  // namespace litscan::review
