/*
 * Sorts the collected fingerprints so that lookups can use binary search.
 */
#include "review/baseline/fingerprint_set.h"

#include <algorithm>

namespace litscan::review {

void fingerprint_set::finish() {
  std::sort(fingerprints_.begin(), fingerprints_.end());
  // unique drops only neighbours, hence the sort before it: 5, 3, 5 becomes 3, 5, 5, then 3, 5.
  fingerprints_.erase(std::unique(fingerprints_.begin(), fingerprints_.end()), fingerprints_.end());
  fingerprints_.shrink_to_fit();
}

bool fingerprint_set::contains(std::uint64_t fingerprint) const {
  return std::binary_search(fingerprints_.begin(), fingerprints_.end(), fingerprint);
}

}  // namespace litscan::review
