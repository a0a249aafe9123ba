// Words continued over lines (fixed format): the last word of a line waits, and a
// continuation line whose text begins with a word character goes on with it, as if
// no line end stood between. "PROCEDURE" then "-    DIVISION" is one word.
#include "review/lex/lexer_state.h"
#include "review/lex/numeric_literal.h"

namespace litscan::review {

void lexer::state::hold_last_word(const scanned_token& token, bool line_start) {
  const std::string_view word(line->text.data() + token.begin, token.end - token.begin);
  pending.active = true;
  // Copied into the room the string has: assign() would take the slower way of a
  // replacement, and this is done for nearly every line.
  pending.text.clear();
  pending.text.append(word);
  pending.line = pending.end_line = line_number;
  // A number begins with a digit, a sign or a point, whatever is joined to it. Only a
  // word that may be a number can become a finding: only then is what it needs kept.
  pending.may_be_number = may_be_numeric_literal(word);
  if (!pending.may_be_number) return;
  pending.column = columns.column_at(token.begin);
  pending.end_column = columns.characters_before(token.end);
  pending.header_place = header_place(token.begin, line_start);
  pending.first_part_size = word.size();
  pending.parts.assign(1, {line_number, token.begin, token.end});
  pending.kept = keep_current_line();
  pending.context.assign(line->text);
  pending.context_end = pending.context.size();
}

bool lexer::state::continue_word(std::size_t& scan_from) {
  const std::size_t begin = layout.first_nonblank;
  scanner.start(line->text, begin, layout.words_end, modes.decimal_comma());
  scanned_token token;
  if (!scanner.next(token) || token.begin != begin) return false;
  // A word goes on with a word, or with the prefix of a string literal up to its
  // quote, which is a separator; a line that begins with a separator or a quote
  // continues nothing.
  const bool prefix = token.kind == token_kind::string && token.end > begin;
  if (token.kind != token_kind::word && !prefix) return false;
  pending.text.append(line->text.substr(begin, token.end - begin));
  pending.end_line = line_number;
  if (pending.may_be_number) {
    pending.end_column = columns.characters_before(token.end);
    pending.parts.push_back({line_number, begin, token.end});
    pending.context += '\n';
    pending.context += line->text;
    pending.context_end = pending.context.size();
  }
  scan_from = token.end;
  return true;
}

void lexer::state::pass_over_pending_word() {
  if (!pending.may_be_number) return;
  pending.context += '\n';
  pending.context += line->text;
}

}  // namespace litscan::review
