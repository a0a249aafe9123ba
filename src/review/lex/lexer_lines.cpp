#include <utility>

#include "review/lex/lexer.h"
#include "review/lex/lexer_state.h"
#include "review/lex/string_literal.h"

namespace litscan::review {

void lexer::state::start(std::string_view root_path, const lexer_options& lexing) {
  format = lexing.format;
  modes.start(lexing.decimal_comma);
  line_number = 0;
  part.start(lexing.whole_file);
  context.reset();
  names.reset();
  fingerprints.start(root_path);
  masks.clear();
  findings.clear();
  texts.clear();
  undecided = false;
  pending.active = false;
  kept.release_all();
  literal.reset();
  suppressions.start();
}

void lexer::state::read(const source_line& source) {
  ++line_number;
  line = &source;
  if (!pending.active && !undecided) kept.release_all();
  modes.next_line();
  // A pending MODE after DEBUGGING puts this line in debugging mode when it is not
  // continued, and a debugging line never continues it. The pending word is looked up
  // only after DEBUGGING: it is the last word of nearly every line.
  const bool debugging =
      modes.debugging_mode() ||
      (pending.active && modes.awaits_mode() && modes.completes_debugging(word_rule(pending.text)));
  layout = lay_out_line(source, format, debugging);
  columns.start(source);
  line_text_index = line_note = no_entry;
  std::size_t scan_from = layout.first_nonblank;
  bool line_start = true;
  if (literal.is_open() || pending.active) read_continuation(scan_from, line_start);
  std::size_t comment_begin = std::string_view::npos;
  if (layout.kind == source_line_kind::directive) {
    const std::string_view directive =
        source.text.substr(layout.directive_begin, layout.text_end - layout.directive_begin);
    if (const auto switched = source_directive(directive)) format = *switched;
  } else if (layout.kind != source_line_kind::comment && !literal.is_open() && !pending.active) {
    scan(scan_from, line_start);
    comment_begin = scanner.comment_begin();
  }
  // Suppressions stand only in comments. A code line without one matters only to
  // those that wait for a line that holds code; a directive line holds neither.
  if (layout.kind == source_line_kind::comment || comment_begin != std::string_view::npos)
    note_suppressions(comment_begin);
  else if (layout.kind != source_line_kind::directive && !layout.blank())
    suppressions.read_code_line(line_number);
  end_line();
}

// The line after an open literal or a pending word: it passes over them, continues
// them, or ends them.
void lexer::state::read_continuation(std::size_t& scan_from, bool& line_start) {
  if (passes_over()) {
    if (literal.is_open())
      literal.pass_over(line->text);
    else
      pass_over_pending_word();
    return;
  }
  const bool continuation = layout.kind == source_line_kind::continuation;
  if (literal.is_open()) {
    if (continuation && continue_literal(scan_from))
      line_start = false;
    else
      close_literal();
    return;
  }
  const bool joined = continuation && continue_word(scan_from);
  if (joined) {
    line_start = false;
    if (scan_from == layout.words_end) return;  // the word goes on to the next line
  }
  flush_pending_word();
  // A clause that a word of an earlier line completed takes effect on this one.
  if (!joined) modes.next_line();
}

void lexer::state::finish(file_findings& out) {
  if (literal.is_open()) close_literal();
  if (pending.active) flush_pending_word();
  if (undecided) settle_undecided(nullptr);
  fingerprints.assign(findings, masks, texts);
  out.clear();
  suppressions.finish(out.suppressions);
  out.findings.swap(findings);
  out.texts.swap(texts);
  out.found_procedure_part = part.found();
  findings.clear();
  texts.clear();
}

bool lexer::state::passes_over() const {
  return layout.kind == source_line_kind::comment || layout.kind == source_line_kind::directive ||
         layout.blank();
}

// Continues the open literal on this continuation line, after its first quote of
// the literal's kind; false, changing nothing, when the line has none. When the
// literal closes here, scan_from is set to the byte after it.
bool lexer::state::continue_literal(std::size_t& scan_from) {
  const std::string_view text = line->text;
  const std::size_t quote = text.find(literal.quote(), layout.text_begin);
  if (quote == std::string_view::npos || quote >= layout.text_end) return false;
  const std::size_t closing = find_closing_quote(text, quote + 1, layout.text_end, literal.quote());
  const bool closed = closing != std::string_view::npos;
  const std::size_t part_end_at = closed ? closing + 1 : layout.text_end;
  const part_end end{line_number, columns.characters_before(part_end_at)};
  literal.continue_on(text, text.substr(quote + 1, part_end_at - quote - 1), closed, end);
  if (literal.reported()) masks.add_part({line_number, quote, part_end_at});
  if (!closed) {
    literal.owe_fill(fill_spaces(), columns.characters_before(text.size()) + 1);
    return true;
  }
  scan_from = part_end_at;
  close_literal();
  return true;
}

// Ends the open literal where it has got to, and adds its finding when it is reported.
void lexer::state::close_literal() {
  finding found = literal.close();
  if (!literal.reported()) return;
  if (found.end_line != found.line) found.context_text_index = texts.add(literal.context_text());
  add(std::move(found), literal_note);
}

void lexer::state::end_line() {
  if (!undecided || undecided_line_kept || undecided_word.line != line_number) return;
  // The word's line is gone when its decision comes: keep what its finding needs.
  undecided_line_kept = true;
  undecided_kept = keep_current_line();
}

// The fill spaces a literal open at the end of this line gets if it is continued:
// one for each card column from the end of the line to column 72.
std::uint32_t lexer::state::fill_spaces() const {
  const std::uint32_t past_end = line->card_column(line->text.size());
  return past_end <= text_last_column ? text_last_column + 1 - past_end : 0;
}

lexer::lexer() : state_(std::make_unique<state>()) {}
lexer::~lexer() = default;

void lexer::start(std::string_view root_path, const lexer_options& options) {
  state_->start(root_path, options);
}

void lexer::read(const source_line& line) {
  state_->read(line);
}

void lexer::finish(file_findings& out) {
  state_->finish(out);
}

file_findings lex_lines(std::string_view root_path, std::span<const source_line> lines,
                        const lexer_options& options) {
  lexer lexing;
  lexing.start(root_path, options);
  for (const source_line& line : lines) lexing.read(line);
  file_findings out;
  lexing.finish(out);
  return out;
}

}  // namespace litscan::review
