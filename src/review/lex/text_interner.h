#pragma once
// Numbers the distinct normalised texts of a file's lines: equal texts get the same
// number, so that literals can be grouped by text with integer compares. The texts
// are kept one after the other in one buffer, and found through an open-addressing
// table of their hashes: nothing is allocated per text once the buffers have grown.
//
// A normalised text is a text area with its runs of spaces and TABs made one space,
// without leading and trailing ones. It may be written in pieces (the parts of a
// line between its literals, each literal a mark), normalised as one text.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace litscan::review {

class text_interner {
 public:
  using number = std::uint32_t;

  // Forgets every text, keeping the buffers.
  void clear();
  // The number of the normalised form of a text area.
  number add(std::string_view area) {
    start(area.size());
    append(area);
    return finish();
  }
  // Starts a text written in pieces, at most `most` bytes of them.
  void start(std::size_t most);
  // Appends a piece of text area, its blanks folded with those around it.
  void append(std::string_view area);
  // Appends a byte that is no blank.
  void append_mark(char mark) {
    if (space_owed_) *next_++ = ' ';
    space_owed_ = false;
    *next_++ = mark;
  }
  // The number of the text started.
  number finish();

  std::string_view text(number n) const {
    return std::string_view(texts_).substr(spans_[n].offset, spans_[n].size);
  }

 private:
  struct span {
    std::size_t offset;
    std::size_t size;
    std::size_t slot_index;  // where the table holds it
  };
  struct slot {
    std::uint64_t hash = 0;
    number n = empty;
  };
  static constexpr number empty = static_cast<number>(-1);

  void grow();

  // The texts, then the one being written from used_ to next_, then room for it:
  // texts_.size() is the buffer's size, used_ the bytes of its texts.
  std::string texts_;
  std::size_t used_ = 0;
  char* next_ = nullptr;
  bool space_owed_ = false;
  std::vector<span> spans_;
  std::vector<slot> slots_;  // a power of two in size, at most half full
};

}  // namespace litscan::review
