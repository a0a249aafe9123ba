// Suppression comments. They stand only in comments, so they are looked for only
// where a line's layout or its scan has found one, never in the token loop.
#include <optional>
#include <string_view>

#include "review/lex/lexer_state.h"

namespace litscan::review {

void lexer::state::note_suppressions(std::size_t comment_begin) {
  const std::string_view text = line->text;
  std::optional<std::string_view> comment;
  bool holds_code = false;
  if (layout.kind == source_line_kind::comment) {
    // Its text area in fixed format; after its "*>" in free format. A debugging line
    // read as a comment holds none. A comment line holds no code.
    const std::size_t begin =
        format == source_format::free ? layout.first_nonblank + 2 : layout.first_nonblank;
    if (!layout.debugging) comment = text.substr(begin, layout.words_end - begin);
  } else {
    holds_code = layout.first_nonblank < comment_begin;
    // The "*>" comment runs to the end of the text area.
    if (!layout.debugging)
      comment = text.substr(comment_begin + 2, layout.words_end - comment_begin - 2);
  }
  suppressions.read_line(line_number, comment, holds_code, part.inside());
}

}  // namespace litscan::review
