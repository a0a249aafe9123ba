#pragma once
// The texts that a file's findings point at (their lines' whole texts, and the lines
// of a continued literal joined by LF), one after the other in one buffer: a buffer
// reused from file to file allocates nothing per text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace litscan::review {

class line_texts {
 public:
  // Adds a text and returns its index.
  std::uint32_t add(std::string_view text) {
    spans_.push_back({bytes_.size(), text.size()});
    bytes_.append(text);
    return static_cast<std::uint32_t>(spans_.size() - 1);
  }
  std::string_view operator[](std::uint32_t index) const {
    return std::string_view(bytes_).substr(spans_[index].offset, spans_[index].size);
  }
  std::size_t size() const { return spans_.size(); }
  bool empty() const { return spans_.empty(); }
  // Forgets every text, keeping the buffers.
  void clear() {
    bytes_.clear();
    spans_.clear();
  }
  void swap(line_texts& other) noexcept {
    bytes_.swap(other.bytes_);
    spans_.swap(other.spans_);
  }

 private:
  struct span {
    std::size_t offset;
    std::size_t size;
  };
  std::string bytes_;
  std::vector<span> spans_;
};

}  // namespace litscan::review
