#pragma once
// Which findings are reported: --skip leaves out contexts, --ignore leaves out values.

#include <string>
#include <string_view>
#include <vector>

#include "review/lex/finding.h"

namespace litscan::review {

class finding_filter {
 public:
  // Adds the items of one --skip value (comma-separated, each "subscript" or "exec");
  // false, adding nothing, when an item is anything else, an empty one included.
  bool add_skip(std::string_view list);
  // Adds the entries of one --ignore value (comma-separated; an empty item stands for
  // the empty string).
  void add_ignore(std::string_view list);
  // True when the finding is to be reported.
  bool keeps(const finding& f) const;

 private:
  bool skip_subscript_ = false;
  bool skip_exec_ = false;
  std::vector<std::string> ignored_numbers_;  // normalised
  std::vector<std::string> ignored_strings_;  // contents
};

}  // namespace litscan::review
