#pragma once
// Collects the suppression comments of a file as the lexer reads its lines, and
// names the line each one covers: "ignore" in a "*>" comment on a line that holds
// code covers that line; "ignore-next-line" there, and either word on a line without
// code, covers the next line that holds code.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "review/lex/suppression.h"

namespace litscan::review {

class suppression_tracker {
 public:
  // Starts a file.
  void start() {
    found_.clear();
    first_waiting_ = 0;
  }
  // Reads the file's next line: the text of its comment that may hold a suppression
  // (none on a line without one, a debugging line or a directive line), whether it
  // holds code, and whether the comment stands in a procedure part.
  void read_line(std::uint32_t line, std::optional<std::string_view> comment, bool holds_code,
                 bool in_procedure_part) {
    if (holds_code) read_code_line(line);
    if (comment) read_comment(line, *comment, holds_code, in_procedure_part);
  }
  // Reads the file's next line when it holds code and no comment.
  void read_code_line(std::uint32_t line) {
    if (first_waiting_ != found_.size()) aim_waiting(line);
  }
  // Ends the file and hands over its suppressions, in order of their lines; those
  // still waiting for a line that holds code have no target.
  void finish(std::vector<suppression>& out) {
    out.swap(found_);
    found_.clear();
    first_waiting_ = 0;
  }

 private:
  void aim_waiting(std::uint32_t line);
  void read_comment(std::uint32_t line, std::string_view comment, bool holds_code,
                    bool in_procedure_part);

  std::vector<suppression> found_;
  // The suppressions from this place on wait for the next line that holds code.
  std::size_t first_waiting_ = 0;
};

}  // namespace litscan::review
