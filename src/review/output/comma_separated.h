#pragma once
// Items of a JSON array written as their files' turns come: each formatted with
// ",\n" before it, the first one written losing its comma.

#include <string_view>

namespace litscan::review {

class comma_separated {
 public:
  // The formatted bytes of one file's items, to be written as they are now.
  std::string_view next(std::string_view formatted) {
    if (!formatted.empty() && !wrote_any_) {
      formatted.remove_prefix(1);
      wrote_any_ = true;
    }
    return formatted;
  }
  // True once an item was written.
  bool wrote_any() const { return wrote_any_; }

 private:
  bool wrote_any_ = false;
};

}  // namespace litscan::review
