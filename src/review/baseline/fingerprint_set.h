#pragma once
// The fingerprints of a baseline: a sorted array, eight bytes a fingerprint, that
// every scanning thread reads at once.

#include <cstdint>
#include <vector>

namespace litscan::review {

class fingerprint_set {
 public:
  // Adds one; call finish() once all are added.
  void add(std::uint64_t fingerprint) { fingerprints_.push_back(fingerprint); }
  // Sorts the fingerprints and drops repeats.
  void finish();
  // True when the set holds fingerprint.
  bool contains(std::uint64_t fingerprint) const;

 private:
  std::vector<std::uint64_t> fingerprints_;
};

}  // namespace litscan::review
