#pragma once
// Which findings are reported: --skip leaves out contexts, --ignore leaves out values.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "review/lex/finding.h"

namespace litscan::review {

// A set of texts looked up by string_view, without a string made for the lookup.
struct text_hash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const {
    return std::hash<std::string_view>{}(text);
  }
};
using text_set = std::unordered_set<std::string, text_hash, std::equal_to<>>;

class finding_filter {
 public:
  // Adds the items of one --skip value (comma-separated, each "subscript" or "exec");
  // false, adding nothing, when an item is anything else, an empty one included.
  bool add_skip(std::string_view list);
  // Adds the entries of one --ignore value (comma-separated; an empty item stands for
  // the empty string).
  void add_ignore(std::string_view list);
  // Adds one entry, commas and all: a number, a quoted string or a string's contents.
  void add_ignore_entry(std::string_view entry);
  // True when the finding is to be reported.
  bool keeps(const finding& f) const;

 private:
  bool skip_subscript_ = false;
  bool skip_exec_ = false;
  // Sets, so that a long --ignore list costs one lookup per finding.
  text_set ignored_numbers_;  // normalised
  text_set ignored_strings_;  // contents
};

}  // namespace litscan::review
