#pragma once
// What a baseline takes from an earlier output: the fingerprint of every finding of
// litscan json, and partialFingerprints["literal/v1"] of every result of every run of
// a sarif log. Each handler refuses content of the right syntax but the wrong shape.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "review/baseline/fingerprint_set.h"
#include "review/baseline/json_reader.h"

namespace litscan::review {

// Reads a fingerprint as the formats write it: 16 hexadecimal digits.
bool parse_fingerprint(std::string_view text, std::uint64_t& fingerprint);

// The objects of litscan json, one a line: those of "type" "finding" give their
// "fingerprint"; the others (diagnostics, the summary) give nothing.
class json_lines_handler final : public json_handler {
 public:
  explicit json_lines_handler(fingerprint_set& out) : out_(out) {}
  bool start_object() override;
  bool member(std::string_view name) override;
  bool end_object() override;
  bool start_array() override;
  bool end_array() override;
  bool string_value(std::string_view text) override;
  bool other_value() override;
  // Why the handler stopped the reading.
  std::string_view problem() const { return problem_; }

 private:
  enum class wanted : std::uint8_t { other, type, fingerprint };
  // Notes that the value of a member of the line's object is not a string.
  void note_other_value();
  bool finish_line();
  bool refuse(const char* problem);

  fingerprint_set& out_;
  unsigned depth_ = 0;
  wanted member_ = wanted::other;  // the member of the line's object being read
  bool is_finding_ = false;
  bool has_fingerprint_ = false;
  bool fingerprint_valid_ = false;
  std::uint64_t fingerprint_ = 0;
  std::string problem_;
};

// A sarif log: runs, their results, and each result's "literal/v1" partial
// fingerprint. Results without one (another tool's) give nothing.
class sarif_handler final : public json_handler {
 public:
  explicit sarif_handler(fingerprint_set& out) : out_(out) {}
  bool start_object() override { return start(container::object); }
  bool member(std::string_view name) override;
  bool end_object() override;
  bool start_array() override { return start(container::array); }
  bool end_array() override;
  bool string_value(std::string_view text) override;
  bool other_value() override;
  // True once the log's "runs" was read.
  bool saw_runs() const { return saw_runs_; }
  std::string_view problem() const { return problem_; }

 private:
  // What a value stands for in the log; other marks everything not looked into.
  enum class role : std::uint8_t {
    other,
    log,
    runs,
    run,
    results,
    result,
    fingerprints,
    fingerprint
  };
  enum class container : std::uint8_t { object, array };
  struct open_container {
    role what;
    container kind;
  };
  bool start(container kind);
  // The role of the value that begins now.
  role next_value_role() const;
  bool refuse(role wrong);

  fingerprint_set& out_;
  std::vector<open_container> open_;  // outermost first
  role member_role_ = role::other;    // of the member whose value comes next
  bool saw_runs_ = false;
  std::string problem_;
};

}  // namespace litscan::review
