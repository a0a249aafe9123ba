#pragma once
// The entries of a baseline: the fingerprint of each finding an earlier output
// reported, with its line when the output gave one. Sorted once, then read by every
// scanning thread at once.

#include <cstdint>
#include <limits>
#include <vector>

namespace litscan::review {

class baseline_entries {
 public:
  // A line that an entry does not have.
  static constexpr std::int64_t no_line = std::numeric_limits<std::int64_t>::min();

  // Adds one entry; call finish() once all are added.
  void add(std::uint64_t fingerprint, std::int64_t line);
  // Sorts the entries by fingerprint, keeping the order of equal ones.
  void finish();
  // True when an entry has that fingerprint.
  bool contains(std::uint64_t fingerprint) const;
  // The line of the first entry with that fingerprint; no_line when there is none.
  std::int64_t line_of(std::uint64_t fingerprint) const;
  // True when every entry has a line.
  bool carries_lines() const { return carries_lines_; }
  bool empty() const { return entries_.empty(); }
  std::size_t size() const { return entries_.size(); }

 private:
  struct entry {
    std::uint64_t fingerprint;
    std::int64_t line;
  };
  const entry* find(std::uint64_t fingerprint) const;

  std::vector<entry> entries_;
  bool carries_lines_ = true;
};

}  // namespace litscan::review
