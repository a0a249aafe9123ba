#pragma once
// The normalised texts of a file's lines, which fingerprints are made of, kept one
// after the other in one buffer: nothing is allocated per text once it has grown.
//
// A normalised text is a text area with its runs of spaces and TABs made one space,
// without leading and trailing ones. It may be written in pieces (the parts of a
// line between its literals, each literal a mark), normalised as one text.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace litscan::review {

class normalised_texts {
 public:
  using number = std::uint32_t;

  // Forgets every text, keeping the buffer.
  void clear();
  // Adds the normalised form of a text area, and returns its number (the texts are
  // numbered from 0 in the order they are added).
  number add(std::string_view area) {
    start(area.size());
    append(area);
    return finish();
  }
  // Starts a text written in pieces, at most `most` bytes of them.
  void start(std::size_t most);
  // Appends a piece of text area, its blanks folded with those around it.
  void append(std::string_view area);
  // Appends a piece of a text area that is_normalised() holds, as it is.
  void append_as_is(std::string_view piece) {
    std::memcpy(next_, piece.data(), piece.size());
    next_ += piece.size();
  }
  // Appends a byte that is no blank.
  void append_mark(char mark) {
    if (space_owed_) *next_++ = ' ';
    space_owed_ = false;
    *next_++ = mark;
  }
  // Ends the text started, and returns its number.
  number finish();

  // True when area is its own normalised form: no TAB, no two spaces in a row, and
  // no space at either end. So then is any text made of its pieces in order with a
  // mark between each two, since a mark parts the blanks around it. Some areas that
  // are normalised may give false.
  static bool is_normalised(std::string_view area);

  std::string_view text(number n) const {
    return std::string_view(texts_).substr(spans_[n].offset, spans_[n].size);
  }

 private:
  struct span {
    std::size_t offset;
    std::size_t size;
  };

  // The texts, then the one being written from used_ to next_, then room for it:
  // texts_.size() is the buffer's size, used_ the bytes of its texts.
  std::string texts_;
  std::size_t used_ = 0;
  char* next_ = nullptr;
  bool space_owed_ = false;
  std::vector<span> spans_;
};

}  // namespace litscan::review
