#pragma once
// A suppression comment found in a file: "litscan: ignore" or
// "litscan: ignore-next-line" in a comment, with the line it names and its reason.

#include <cstdint>
#include <string>

namespace litscan::review {

struct suppression {
  // The line of the comment that holds it.
  std::uint32_t comment_line = 0;
  // The line whose findings it covers; 0 when no line that holds code follows.
  std::uint32_t target_line = 0;
  // False for a comment outside every procedure part: it covers nothing.
  bool in_procedure_part = false;
  // The text after its words, without leading and trailing blanks; may be empty.
  std::string reason;
};

}  // namespace litscan::review
