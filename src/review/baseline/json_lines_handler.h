#pragma once
// A baseline in litscan json: one object a line. Each finding gives an entry, its
// fingerprint with its line; the summary, which must be the last line, must count
// exactly the findings that the file holds.

#include <cstdint>
#include <string>
#include <string_view>

#include "review/baseline/baseline_entries.h"
#include "review/baseline/json_reader.h"

namespace litscan::review {

class json_lines_handler final : public json_handler {
 public:
  explicit json_lines_handler(baseline_entries& out) : out_(out) {}
  bool start_object() override;
  bool member(std::string_view name) override;
  bool end_object() override;
  bool start_array() override;
  bool end_array() override;
  bool string_value(std::string_view text) override;
  bool number_value(std::string_view text) override;
  bool other_value() override;
  // Why the handler stopped the reading.
  std::string_view problem() const { return problem_; }
  // Once the text is read: what makes it less than a whole output, or nothing.
  std::string missing_part() const;
  // Once the text is read: true when an older litscan wrote it, one that gave
  // findings their shown path but no root path.
  bool made_by_older_litscan() const { return older_finding_; }

 private:
  // The members of a line's object that the baseline looks at.
  enum class wanted : std::uint8_t { other, type, fingerprint, line, findings, path, root_path };
  enum class line_type : std::uint8_t { other, finding, summary };
  // Takes a value of the line's object that is not a string.
  void take_other_value();
  bool finish_line();
  bool refuse(const char* problem);

  baseline_entries& out_;
  unsigned depth_ = 0;
  wanted member_ = wanted::other;  // the member of the line's object being read
  // What the line read so far holds.
  line_type type_ = line_type::other;
  bool has_fingerprint_ = false;
  bool fingerprint_valid_ = false;
  std::uint64_t fingerprint_ = 0;
  std::int64_t line_ = baseline_entries::no_line;
  bool has_count_ = false;  // a summary's "findings" is a whole number
  std::int64_t count_ = 0;
  bool has_path_ = false;
  bool has_root_path_ = false;
  // What the lines read so far hold.
  std::uint64_t findings_ = 0;
  bool last_is_summary_ = false;
  bool last_has_count_ = false;
  std::int64_t last_count_ = 0;
  bool older_finding_ = false;
  std::string problem_;
};

}  // namespace litscan::review
