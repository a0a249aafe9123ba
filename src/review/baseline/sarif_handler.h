#pragma once
// A baseline in sarif: the results of each litscan run of the log (one whose
// tool.driver.name is "litscan") that are not suppressed give entries, their
// partial fingerprint with the start line of their first location. The results of
// other tools' runs give nothing.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "review/baseline/baseline_entries.h"
#include "review/baseline/json_reader.h"

namespace litscan::review {

class sarif_handler final : public json_handler {
 public:
  explicit sarif_handler(baseline_entries& out) : out_(out) {}
  bool start_object() override { return start(container::object); }
  bool member(std::string_view name) override;
  bool end_object() override { return end(); }
  bool start_array() override { return start(container::array); }
  bool end_array() override { return end(); }
  bool string_value(std::string_view text) override;
  bool number_value(std::string_view text) override;
  bool other_value() override;
  // True once the log's "runs" was read.
  bool saw_runs() const { return saw_runs_; }
  std::string_view problem() const { return problem_; }
  // Once the log is read: the number of litscan runs it holds.
  unsigned litscan_runs() const { return litscan_runs_; }
  // Once the log is read: true when an older litscan wrote it, whose results carry
  // only the older partial fingerprint.
  bool made_by_older_litscan() const { return !saw_current_ && saw_older_; }

 private:
  // What a value stands for in the log; other marks everything not looked into.
  enum class role : std::uint8_t {
    other,
    log,
    runs,
    run,
    tool,
    driver,
    driver_name,
    results,
    result,
    fingerprints,
    fingerprint,
    older_fingerprint,
    locations,
    location,
    physical_location,
    region,
    start_line,
    suppressions,
    suppression,
  };
  enum class container : std::uint8_t { object, array };
  struct open_container {
    role what;
    container kind;
    std::uint32_t elements = 0;  // of an array: the values begun in it so far
  };
  // What the run and the result being read hold.
  struct run_state {
    bool is_litscan = false;
    bool has_current = false;  // a result has the current fingerprint
    bool has_older = false;    // a result has the older one
    std::vector<std::pair<std::uint64_t, std::int64_t>> entries;
  };
  struct result_state {
    bool has_fingerprint = false;
    std::uint64_t fingerprint = 0;
    std::int64_t line = baseline_entries::no_line;
    bool suppressed = false;
  };

  bool start(container kind);
  bool end();
  // The role of the value that begins now; counts it in the array it is in.
  role begin_value();
  bool refuse(role wrong);
  // Takes a value that is no container and none the role reads as a string.
  bool other_value_as(role what);

  baseline_entries& out_;
  std::vector<open_container> open_;  // outermost first
  role member_role_ = role::other;    // of the member whose value comes next
  run_state run_;
  result_state result_;
  bool saw_runs_ = false;
  bool saw_current_ = false;
  bool saw_older_ = false;
  unsigned litscan_runs_ = 0;
  std::string problem_;
};

}  // namespace litscan::review
