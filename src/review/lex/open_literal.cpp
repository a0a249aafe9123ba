/*
 * Joins the parts of a literal that spans several lines into one finding. open() takes the first
 * part, pass_over() adds a line to the context alone, continue_on() adds a further part, and
 * close() moves the finding out. When the literal is not reported, only its open state and quote
 * are kept up.
 */
#include "review/lex/open_literal.h"

#include <utility>

#include "review/lex/string_literal.h"

namespace litscan::review {

void open_literal::open(char quote, bool reported, finding&& first_part,
                        std::string_view first_text, std::uint32_t fill,
                        std::uint32_t fill_column) {
  open_ = true;
  reported_ = reported;
  quote_ = quote;
  if (!reported) return;
  finding_ = std::move(first_part);
  counted_line_ = finding_.line;
  context_.assign(first_text);
  counted_size_ = end_size_ = context_.size();
  owe_fill(fill, fill_column);
}

void open_literal::pass_over(std::string_view text) {
  if (!reported_) return;
  context_ += '\n';
  context_ += text;
}

void open_literal::continue_on(std::string_view text, std::string_view characters, bool closed,
                               const part_end& end) {
  open_ = !closed;
  if (!reported_) return;
  // The blanks owed by the previous part count only now that another part follows. This must
  // precede the updates below, while counted_line_ and counted_size_ still describe that part: a
  // fill of 3 from column 70 ends at column 72.
  if (fill_ != 0) {
    finding_.value.append(fill_, ' ');
    finding_.string_content.append(fill_, ' ');
    finding_.end_line = counted_line_;
    finding_.end_column = fill_column_ + fill_ - 1;
    end_size_ = counted_size_;
  }
  context_ += '\n';
  context_ += text;
  counted_size_ = context_.size();
  counted_line_ = end.line;
  fill_ = 0;
  finding_.value += characters;
  append_undoubled(finding_.string_content,
                   characters.substr(0, characters.size() - (closed ? 1 : 0)), quote_);
  // A part without characters leaves the end where it was.
  if (!characters.empty()) {
    finding_.end_line = end.line;
    finding_.end_column = end.column;
    end_size_ = counted_size_;
  }
}

void open_literal::owe_fill(std::uint32_t fill, std::uint32_t fill_column) {
  fill_ = fill;
  fill_column_ = fill_column;
}

finding open_literal::close() {
  open_ = false;
  return std::move(finding_);
}

}  // namespace litscan::review
