#pragma once
// A string literal that reached the end of its line unclosed in fixed format, while
// the next line that counts decides whether it is continued. Its first line's part
// runs to column 72; if it is continued, each card column missing before 72 is a
// fill space, and the continuation line's part begins after its first quote of the
// literal's kind. A part that is not closed may be continued again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "review/finding.h"

namespace litscan::review {

// Where a run of characters of the literal stands: its line and the reported column
// of its last character.
struct part_end {
  std::uint32_t line = 0;
  std::uint32_t column = 0;
};

class open_literal {
 public:
  // Opens the literal of finding (its value, content, snippet, start and end set from
  // its first line), or only notes its quote when it is not reported. first_text is
  // its first line's whole text; fill, the fill spaces that line owes if it is
  // continued, the first of them at reported column fill_column.
  void open(char quote, bool reported, finding&& first_part, std::string_view first_text,
            std::uint32_t fill, std::uint32_t fill_column);
  // Forgets any literal, keeping the buffers.
  void reset() { open_ = false; }
  bool is_open() const { return open_; }
  char quote() const { return quote_; }
  bool reported() const { return reported_; }

  // A comment, directive or blank line passed over before the literal is decided.
  void pass_over(std::string_view text);
  // The literal goes on at a continuation line, whose whole text is text: its fill
  // spaces are added, then the characters of this line's part as written
  // (characters, with the closing quote when there is one, kept out of content).
  void continue_on(std::string_view text, std::string_view characters, bool closed,
                   const part_end& end);
  // The line's part was not closed: the fill spaces its line owes if it is continued.
  void owe_fill(std::uint32_t fill, std::uint32_t fill_column);

  // Closes the literal and hands over its finding. context_text is then the text of
  // lines line to end_line joined by LF, when the literal spans lines.
  finding close();
  std::string_view context_text() const { return std::string_view(context_).substr(0, end_size_); }

 private:
  bool open_ = false;
  bool reported_ = false;
  char quote_ = '"';
  std::uint32_t fill_ = 0;
  std::uint32_t fill_column_ = 0;
  std::uint32_t counted_line_ = 0;  // the last line that counted for the literal
  finding finding_;
  // The lines from the first on, joined by LF; counted_size_ is its size up to the
  // last line that counted, end_size_ up to the line of the literal's last character.
  std::string context_;
  std::size_t counted_size_ = 0;
  std::size_t end_size_ = 0;
};

}  // namespace litscan::review
