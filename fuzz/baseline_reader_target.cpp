// Fuzz target: the baseline reader gives the same verdict whatever blocks its text
// comes in: read whole, a byte at a time, and in random blocks, it must accept or
// refuse alike, with the same reason, and hold the same entries.
//
// The input is four seed bytes for the block lengths, then the baseline's text.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "block_splits.h"
#include "invariant.h"
#include "review/baseline/baseline_file.h"
#include "review/baseline/baseline_values.h"

namespace {

using fuzzing::require;

// The text in blocks of the lengths that next_length gives.
template <typename Lengths>
class split_text final : public litscan::review::byte_source {
 public:
  split_text(std::string_view text, Lengths lengths) : text_(text), lengths_(lengths) {}
  std::string_view next_block() override {
    const std::string_view block = text_.substr(0, lengths_());
    text_.remove_prefix(block.size());
    return block;
  }

 private:
  std::string_view text_;
  Lengths lengths_;
};

// What a reading concluded.
struct verdict {
  bool accepted = false;
  std::string reason;
  litscan::review::baseline_entries entries;
};

template <typename Lengths>
verdict read_in_blocks(std::string_view text, Lengths lengths) {
  split_text<Lengths> source(text, lengths);
  verdict result;
  result.accepted = litscan::review::read_baseline_text(source, result.entries, result.reason);
  return result;
}

// Every run of 16 hexadecimal digits in the text: the fingerprints it may hold.
std::vector<std::uint64_t> candidate_fingerprints(std::string_view text) {
  std::vector<std::uint64_t> found;
  for (std::size_t i = 0; i + 16 <= text.size(); ++i) {
    std::uint64_t fingerprint = 0;
    if (litscan::review::parse_fingerprint(text.substr(i, 16), fingerprint))
      found.push_back(fingerprint);
  }
  return found;
}

void require_same(const verdict& a, const verdict& b, std::string_view text) {
  require(a.accepted == b.accepted, "the same acceptance for any blocks");
  require(a.reason == b.reason, "the same reason for any blocks");
  require(a.entries.size() == b.entries.size(), "the same number of entries for any blocks");
  require(a.entries.carries_lines() == b.entries.carries_lines(), "lines alike for any blocks");
  for (const std::uint64_t fingerprint : candidate_fingerprints(text)) {
    require(a.entries.contains(fingerprint) == b.entries.contains(fingerprint),
            "the same fingerprints for any blocks");
    require(a.entries.line_of(fingerprint) == b.entries.line_of(fingerprint),
            "the same lines for any blocks");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  fuzzing::block_splits splits(text);
  const verdict whole = read_in_blocks(text, [] { return std::string_view::npos; });
  const verdict bytes = read_in_blocks(text, [] { return std::size_t{1}; });
  const verdict random = read_in_blocks(text, [&splits] { return splits.next(); });
  require_same(whole, bytes, text);
  require_same(whole, random, text);
  return 0;
}
