#pragma once
// A part that every line of one file's output repeats, such as its escaped paths:
// made once, at its first use, and copied from there for every later line.

#include <cstddef>
#include <string>

namespace litscan::review {

// Lives for one format_file call, and out only grows meanwhile.
class repeated_part {
 public:
  // Appends the part to out: made by make(out) the first time, copied after.
  template <typename Make>
  void append(std::string& out, const Make& make) {
    if (made_) {
      // append(str, pos, n) copies from out itself safely, also when out grows.
      out.append(out, at_, length_);
      return;
    }
    at_ = out.size();
    make(out);
    length_ = out.size() - at_;
    made_ = true;
  }

 private:
  std::size_t at_ = 0;
  std::size_t length_ = 0;
  bool made_ = false;
};

}  // namespace litscan::review
